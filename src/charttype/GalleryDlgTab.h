#pragma once

#include <map>
#include <memory>

#include "charttype/ChartTypeDlgTab.h"
#include "framework/BasePageTab.h"
#include "framework/PageHost.h"

/// The "Gallery" tab: the chart families, a preview of the host's chart as the chosen one, and that family's options.
///
/// Every family has a candidate graph of its own, so its options survive a look at another family.
class CGalleryDlgTab final : public CChartTypeDlgTab {
 public:
  CGalleryDlgTab(CChartTypeDialog* dialog, CGraph* hostGraph, BOOL newGraphMode);

  std::shared_ptr<const CGraph> GetResultGraph() override { return m_current; }
  int GetHelpID() const override;
  BOOL DestroyWindow() override;

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void OnFamilyChange();
  void OnOrientation(UINT id);
  void OnPaint();
  CRect PreviewArea() const override;
  LRESULT OnUpdatePreview(WPARAM now, LPARAM);

  /// Lists the family, unless its template does not load.
  void AddFamily(UINT templateId, UINT nameId);
  std::unique_ptr<CGraph> MakeCandidate(std::unique_ptr<CGraph> family) const;
  void SelectInitialFamily();
  /// The key of the selected family's candidate. A host's chart of an unlisted type has the key of no selection.
  DWORD_PTR SelectedFamily() const;
  void LayOutPreview();
  void CreateFamilyPage();

  CListBox m_families;
  CRect m_frameRect;                                          ///< the room for the preview
  CRect m_previewRect;                                        ///< the part of it that has the chart's proportions
  std::map<DWORD_PTR, std::shared_ptr<CGraph>> m_candidates;  ///< by the id of their template
  std::shared_ptr<CGraph> m_current;
  CPageHost<CBasePageTab> m_familyPage;
};
