#pragma once

#include "controls/ColorWellButton.h"
#include "format/PatternList.h"
#include "framework/BaseDialog.h"
#include "framework/PresetTargetKind.h"

/// "Choose a Pattern": gives the selected areas, texts or lines a pattern in two colours.
/// The graph changes only on Apply and OK.
class CPatternDialog final : public CBaseDialog {
 public:
  /// `view` shows the chart; without one, `parent` does.
  CPatternDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection, PresetTargetKind target, BOOL showApply);

  BOOL IsApplied() const { return m_applied; }

  COLORREF GetForeground() const { return m_foreground.GetColour(); }
  COLORREF GetBackground() const { return m_background.GetColour(); }
  void InvalidatePreview() { InvalidateRect(m_previewRect, FALSE); }

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnApply();
  void OnPaint();
  LRESULT OnColorChosen(WPARAM, LPARAM);

  CWnd* m_view;
  CGraph* m_graph;
  CSelList* m_selection;
  PresetTargetKind m_target;
  BOOL m_showApply;
  BOOL m_applied = FALSE;

  CRect m_previewRect;
  CStatic m_name;
  CPatternList m_patterns;
  CColorWellButton m_foreground;
  CColorWellButton m_background;
};
