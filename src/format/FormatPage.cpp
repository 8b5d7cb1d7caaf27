/*
 * Keeps a colour picker, a painted sample and the sample's tooltip in step with one colour of the
 * selection. The page holds no copy of that colour: ReadColor fetches it from the graph for each
 * repaint and tooltip, so a picked colour must be in the graph before ShowChange asks for
 * repainting. Derived pages draw the sample's content and may replace its description.
 */
#include "format/FormatPage.h"

#include "controls/Frames.h"
#include "engine/EngineColors.h"
#include "mfc/ScaleForDpi.h"
#include "resources/format/FormattingIds.h"

namespace {

constexpr int kTallItemHeight = 20;
constexpr int kMaxSampleTipLength = 79;

CString DescribeTwoColors(UINT format, COLORREF first, COLORREF second) {
  return CString::Formatted(format, GetRValue(first), GetGValue(first), GetBValue(first), GetRValue(second),
                            GetGValue(second), GetBValue(second));
}

}  // namespace

CFormatPage::CFormatPage(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection, FormatKind kind)
    : CBasePageTab(host, env, graph, selection), m_kind(kind) {}

const MessageMap& CFormatPage::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::Message(WM_PICKER_COLORCHANGED, &CFormatPage::OnColorChanged),
                                  on::Paint(&CFormatPage::OnPaint),
                              }};
  return map;
}

void CFormatPage::DoDataExchange(CDataExchange* exchange) { DDX_Control(exchange, IDC_FORMAT_COLOR, m_picker); }

BOOL CFormatPage::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  ShowColor();
  AddPlaceholderToolTip(IDC_FORMAT_SAMPLE);
  return TRUE;
}

void CFormatPage::MakeTall(CComboBox& list) {
  constexpr int kSelectionField = -1;
  constexpr int kEveryEntry = 0;
  // Windows takes -1 as the selection field. Index 0 stands for all entries, unless the list was
  // created with entries of varying height.
  for (const int part : {kSelectionField, kEveryEntry}) list.SetItemHeight(part, ScaleForDpi(kTallItemHeight));
}

PickerColorStruct CFormatPage::ReadColor() const {
  PickerColorStruct color;
  Graph().GetFormatColor(m_kind, Selection(), &color.transparent, &color.colour);
  return color;
}

void CFormatPage::ShowColor() { m_picker.SetColour(ReadColor()); }

void CFormatPage::ShowChange() {
  // The background need not be erased, since OnPaint fills the whole inside of the frame with
  // white.
  InvalidateRect(GetDlgItemRect(IDC_FORMAT_SAMPLE), FALSE);
  UpdatePreview(FALSE);
}

LRESULT CFormatPage::OnColorChanged(WPARAM color, LPARAM) {
  const PickerColorStruct& picked = PickerColorStruct::From(color);
  Graph().SetFormatColor(m_kind, Selection(), picked.transparent, picked.colour);
  ShowChange();
  return TRUE;
}

void CFormatPage::OnPaint() {
  CPaintDC dc(this);
  const CRect frame = GetDlgItemRect(IDC_FORMAT_SAMPLE);
  const CRect area = frame.Deflated(kDeepSunkenFrameWidth, kDeepSunkenFrameWidth);
  DrawDeepSunkenFrame(dc, frame);
  dc.FillRect(area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

  if (const PickerColorStruct color = ReadColor(); !color.transparent) {
    const ScopedDCState state(dc);
    // A thick line or large text could otherwise run over the frame. The saved state lifts the
    // clipping again after the sample.
    dc.IntersectClipRect(area);
    DrawSample(dc, area, color.colour);
  }
}

CString CFormatPage::GetToolTipText(int controlId) const {
  if (controlId != IDC_FORMAT_SAMPLE) return CBasePageTab::GetToolTipText(controlId);
  const PickerColorStruct color = ReadColor();
  const CString text = color.transparent ? CString::FromResource(IDS_SAMPLE_TRANSPARENT) : DescribeSample(color.colour);
  return text.Left(kMaxSampleTipLength);
}

CString CFormatPage::DescribeSample(COLORREF color) const {
  return CString::Formatted(IDS_SAMPLE_COLOR, GetRValue(color), GetGValue(color), GetBValue(color));
}

// An effect takes precedence over a pattern, and a pattern over the plain colour. A gradient is
// described by its two end colours, any other effect by a general text without colours.
CString CFormatPage::DescribePaint(COLORREF color, Attr<SfxRecord> effect, Attr<short> pattern,
                                   Attr<EngineColor> patternBackground) const {
  const SfxRecord record = Graph().Read(Selection(), effect);
  if (record.type == SFX_WASH) {
    return DescribeTwoColors(IDS_SAMPLE_GRADIENT, FromShiftedColor(record.wash.startColor),
                             FromShiftedColor(record.wash.endColor));
  }
  if (record.type != SFX_NONE) return CString::FromResource(IDS_SAMPLE_EFFECT);
  // The qualified call matters: a page whose DescribeSample override calls DescribePaint would
  // otherwise be called back from here without end.
  if (Graph().Read(Selection(), pattern) <= PATTERN_SOLID) return CFormatPage::DescribeSample(color);
  return DescribeTwoColors(IDS_SAMPLE_PATTERN, color, FromShiftedColor(Graph().Read(Selection(), patternBackground)));
}
