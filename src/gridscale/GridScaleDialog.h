#pragma once

#include <vector>

#include "framework/TabbedDialog.h"
#include "framework/VerticalTab.h"

/// A tab of the grid and scale dialog. The values are part of the library's interface.
enum class GridScalePageKind {
  Layout = 1,
  Scales = 2,
  Gridlines = 4,
  Numbers = 5,
  Quadrants = 6,  ///< no axis lists it
};

/// Edits the layout, scale, number format and gridlines of one axis at a time.
class CGridScaleDialog final : public CTabbedDialog {
 public:
  /// Without the selector the dialog stays with `axis`, for which None then means that of the selection.
  CGridScaleDialog(CWnd* parent, CWnd* view, CGraph* hostGraph, CDrawEnv* env, CSelList* hostSelection, AxisKind axis,
                   GridScalePageKind initialPage, const char* caption, bool showAxisSelector);

 private:
  struct TabStruct {
    GridScalePageKind kind;
    UINT caption;
  };

  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  std::unique_ptr<CBasePageTab> CreatePage(int kind) override;

  bool HasAxis(AxisKind axis) const { return Graph().HasAxis(axis); }
  /// Leaves `title` alone for what is no axis.
  static void LoadAxisTitle(AxisKind axis, CString& title);
  void FillAxisSelector();
  void CoverAxisSelector();

  bool AxisShowsNumbers() const;
  std::vector<TabStruct> BuildTabList() const;
  void InitTabs(GridScalePageKind kind);

  std::unique_ptr<CBasePageTab> CreateLayoutPage();
  std::unique_ptr<CBasePageTab> CreateScalePage();
  std::unique_ptr<CBasePageTab> CreateGridlinePage();
  std::unique_ptr<CBasePageTab> CreateNumbersPage();

  void OnAxisSelChange(NMHDR*, LRESULT*);
  LRESULT OnGetCurrentAxis(WPARAM, LPARAM);

  CString m_caption;
  CVerticalTab m_axisSelector;
  AxisKind m_axis;
  GridScalePageKind m_initialPage;
  bool m_showAxisSelector;
};
