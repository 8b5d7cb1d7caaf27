/*
 * Lets the user choose a pattern and its two colours for the selected fills, texts or lines. The
 * target kind picks a row of attributes: OnInitDialog fills the controls from it, and OnApply
 * writes the controls back to it. Until then a choice lives in the controls alone and the graph is
 * unchanged. OK goes through OnApply before it closes the dialog, so both buttons store the same
 * values.
 */
#include "format/PatternDialog.h"

#include <algorithm>

#include "controls/Frames.h"
#include "engine/EngineColors.h"
#include "engine/Graph.h"
#include "framework/HostView.h"
#include "resources/format/PatternIds.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr ToolTip kToolTips[] = {
    {IDC_PATTERN_GRID, IDS_TIP_PATTERN_GRID},
    {IDC_PATTERN_NAME, IDS_TIP_PATTERN_NAME},
    {IDC_PATTERN_FOREGROUND, IDS_TIP_PATTERN_FOREGROUND},
    {IDC_PATTERN_BACKGROUND, IDS_TIP_PATTERN_BACKGROUND},
    {IDC_PATTERN_PREVIEW, IDS_TIP_PATTERN_PREVIEW},
};

/// Where one kind of target keeps its pattern.
struct PatternAttributes {
  PresetTargetKind target;
  Attr<short> mode;
  Attr<short> pattern;
  Attr<EngineColor> background;
  Attr<EngineColor> foreground;
};

constexpr PatternAttributes kAttributes[] = {
    {PRESET_PATTERN_FILL, ATTR_FILL_MODE, ATTR_FILL_PATTERN, ATTR_PATTERN_BACKGROUND, ATTR_FILL_COLOR},
    {PRESET_PATTERN_TEXT, ATTR_TEXT_MODE, ATTR_TEXT_PATTERN, ATTR_TEXT_PATTERN_BACKGROUND, ATTR_TEXT_COLOR},
    {PRESET_PATTERN_LINE, ATTR_LINE_MODE, ATTR_LINE_PATTERN, ATTR_PATTERN_BACKGROUND, ATTR_LINE_COLOR},
};

/// An unknown target gets those of texts.
const PatternAttributes& AttributesOf(PresetTargetKind target) {
  const auto found = std::ranges::find(kAttributes, target, &PatternAttributes::target);
  // The fallback calls this function again, which ends because the table has a row for texts.
  // Without that row an unknown target would recurse forever.
  return found != std::end(kAttributes) ? *found : AttributesOf(PRESET_PATTERN_TEXT);
}

}  // namespace

CPatternDialog::CPatternDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection, PresetTargetKind target,
                               BOOL showApply)
    : CBaseDialog(IDD_PATTERN, parent),
      m_view(view),
      m_graph(graph),
      m_selection(selection),
      m_target(target),
      m_showApply(showApply) {}

const MessageMap& CPatternDialog::GetMessageMap() const {
  static const MessageMap map{CBaseDialog::GetMessageMap(),
                              {
                                  on::Paint(&CPatternDialog::OnPaint),
                                  on::Clicked(IDC_APPLY, &CPatternDialog::OnApply),
                                  on::Message(WM_PICKER_SELCHANGE, &CPatternDialog::OnColorChosen),
                              }};
  return map;
}

std::span<const ToolTip> CPatternDialog::ToolTips() const { return kToolTips; }

void CPatternDialog::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_PATTERN_NAME, m_name);
  DDX_Control(exchange, IDC_PATTERN_GRID, m_patterns);
}

BOOL CPatternDialog::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_foreground.AutoLoad(IDC_PATTERN_FOREGROUND, this);
  m_background.AutoLoad(IDC_PATTERN_BACKGROUND, this);
  m_previewRect = GetDlgItemRect(IDC_PATTERN_PREVIEW).Deflated(1, 1);
  AddAreaToolTip(m_previewRect, IDS_TIP_PATTERN_PREVIEW);

  const PatternAttributes& attributes = AttributesOf(m_target);
  const bool isFilled = m_graph->Read(m_selection, ATTR_FILL_MODE) == PAINT_COLOR;
  // The graph keeps these colours in a shifted form. They are converted on reading here and
  // converted back in OnApply.
  m_foreground.SetColour(FromShiftedColor(m_graph->Read(m_selection, attributes.foreground)));
  m_background.SetColour(isFilled ? FromShiftedColor(m_graph->Read(m_selection, attributes.background)) : kWhite);
  m_patterns.Initialise(this);
  m_patterns.SetSelection(m_graph->Read(m_selection, attributes.pattern));

  Show(IDC_APPLY, m_showApply);
  return TRUE;
}

void CPatternDialog::OnApply() {
  // AttributesOf answers an unknown target with the row for texts. That is enough to fill the
  // controls, but writing to it would change text attributes, so nothing is stored unless the row
  // really belongs to the target.
  if (const PatternAttributes& attributes = AttributesOf(m_target); attributes.target == m_target) {
    m_graph->SetAttrSL(m_selection, attributes.mode, PAINT_COLOR);
    m_graph->SetAttrSL(m_selection, attributes.pattern, m_patterns.GetSelection());
    m_graph->SetAttrSL(m_selection, attributes.background, ToShiftedColor(GetBackground()));
    m_graph->SetAttrSL(m_selection, attributes.foreground, ToShiftedColor(GetForeground()));
  }
  m_applied = TRUE;
  RedrawHostView(m_pParentWnd, m_view);
  m_graph->DirtyOffscreenFlag();
}

void CPatternDialog::OnOK() {
  OnApply();
  CBaseDialog::OnOK();
}

void CPatternDialog::OnPaint() {
  CPaintDC dc(this);
  DrawSunkenFrame(dc, m_previewRect);
  // The rectangle was already deflated by 1 in OnInitDialog. A control of 100 by 60 pixels thus
  // has its frame at 98 by 58 and its pattern at 96 by 56, inside the frame.
  m_patterns.DrawPattern(dc, m_previewRect.Deflated(1, 1), m_patterns.GetSelection());
}

// Repaints the grid and the preview in the new colours without touching the graph.
LRESULT CPatternDialog::OnColorChosen(WPARAM, LPARAM) {
  m_patterns.Invalidate(FALSE);
  InvalidatePreview();
  return TRUE;
}
