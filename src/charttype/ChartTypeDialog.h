#pragma once

#include <memory>

#include "charttype/ChartTypeDlgTab.h"
#include "framework/PageHost.h"
#include "mfc/TabCtrl.h"

/// The item data of the dialog's tabs.
enum class ChartTypeTabKind { None = 0, Gallery = 2, Custom = 3 };

/// Where the applied chart came from.
enum class ChartSource : int { None = 0, Gallery = 1, UserTemplate = 2 };

/// Lets the user give the host's chart another type, from the gallery or from a template file. In new-graph mode the
/// choice replaces the whole chart, data included. A host without a graph gets one in either mode.
class CChartTypeDialog final : public CBaseDialog {
 public:
  /// Holds the wrapper of the host's graph. An empty slot is filled when a chart is applied.
  using GraphSlot = std::unique_ptr<CGraph>;

  /// `view`, `extra` and `caption` may be null.
  CChartTypeDialog(CWnd* parent, CWnd* view, GraphSlot* slot, BOOL newGraphMode, void* extra, const char* caption,
                   BOOL showGallery);
  /// A dialog without tabs.
  CChartTypeDialog(CWnd* parent, CWnd* view, GraphSlot* slot, void* extra, BOOL newGraphMode, const char* caption);

  bool IsApplied() const { return m_source != ChartSource::None; }
  ChartSource GetAppliedSource() const { return m_source; }
  ChartTypeTabKind GetCurrentTabKind() const;
  int GetHelpID() const override;

  /// The pages say with this whether they have something to propose.
  void EnableOK(BOOL enable);

 private:
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnApply();
  void OnTabSelChange(NMHDR*, LRESULT*);

  void AddTab(ChartTypeTabKind kind, UINT captionId);
  void ShowCurrentPage();
  CRect PageArea() const;
  std::unique_ptr<CChartTypeDlgTab> CreateCurrentPage();

  /// Null while the host has no graph.
  CGraph* HostGraph() const;
  bool Apply();
  bool ReplaceHostGraph(const CGraph& proposal);
  bool RestyleHostGraph(const CGraph& proposal);

  CWnd* m_parent;
  CWnd* m_view;
  void* m_extra;  ///< the host's own; never read
  GraphSlot* m_slot;
  bool m_newGraphMode;
  bool m_showGallery;
  bool m_noTabs = false;
  CString m_caption;
  ChartSource m_source = ChartSource::None;

  CTabCtrl m_tabs;
  CPageHost<CChartTypeDlgTab> m_page{*this, IDC_TABS};
};
