/*
 * Edits the offsets and colour of a drop shadow, with a preview of a letter and its shadow. Each
 * handler writes its control's value straight into the caller's record through m_shadow and
 * invalidates the preview, and OnPaint draws from that record alone. The record has no on/off
 * field: two zero offsets stand for no shadow, and the check box is worked out from them when the
 * dialog opens.
 */
#include "format/DropShadowDialog.h"

#include "controls/Frames.h"
#include "engine/EngineColors.h"
#include "framework/DialogFontSettings.h"
#include "mfc/ScaleForDpi.h"
#include "resources/format/DropShadowIds.h"

// The record belongs to the caller, so both sides must agree on its layout. The build stops if its
// size or the place of `red` changes.
static_assert(sizeof(DropShadowRecord) == 10 && offsetof(DropShadowRecord, red) == 4);

namespace {

constexpr int kMaxOffset = 700;
constexpr short kDefaultOffset = 150;
// An offset of 150 moves the preview's shadow by 6 pixels at 96 dpi, and the largest, 700, by 28.
// Offsets under 25 do not show there.
constexpr int kOffsetPerPreviewPixel = 25;

constexpr wchar_t kSampleText[] = L"T";
constexpr wchar_t kSampleFace[] = L"Arial";
constexpr int kSamplePoints = 60;
constexpr COLORREF kSampleColor = RGB(255, 0, 0);

constexpr int kShadowControls[] = {IDC_SHADOW_OFFSET_X_LABEL, IDC_SHADOW_OFFSET_X,    IDC_SHADOW_OFFSET_Y_LABEL,
                                   IDC_SHADOW_OFFSET_Y,       IDC_SHADOW_COLOR_LABEL, IDC_SHADOW_COLOR};

constexpr ToolTip kToolTips[] = {
    {IDC_SHADOW_PREVIEW, IDS_TIP_SHADOW_PREVIEW},   {IDC_SHADOW_ON, IDS_TIP_SHADOW_ON},
    {IDC_SHADOW_OFFSET_X, IDS_TIP_SHADOW_OFFSET_X}, {IDC_SHADOW_OFFSET_Y, IDS_TIP_SHADOW_OFFSET_Y},
    {IDC_SHADOW_COLOR, IDS_TIP_SHADOW_COLOR},
};

CFont MakeSampleFont() {
  LOGFONTW description{};
  description.lfHeight = PointsToFontHeight(kSamplePoints);
  description.lfWeight = FW_BOLD;
  description.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(description.lfFaceName, kSampleFace, LF_FACESIZE);
  return CFont(description);
}

void DrawSample(CDC& dc, CRect rect, COLORREF color) {
  dc.SetTextColor(color);
  dc.DrawText(kSampleText, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

// m_shadow is a reference, so the record must outlive the dialog.
CDropShadowDialog::CDropShadowDialog(CWnd* parent, CWnd*, DropShadowRecord* shadow)
    : CBaseDialog(IDD_DROP_SHADOW, parent), m_shadow(*shadow) {}

const MessageMap& CDropShadowDialog::GetMessageMap() const {
  static const MessageMap map{CBaseDialog::GetMessageMap(),
                              {
                                  on::Clicked(IDC_SHADOW_ON, &CDropShadowDialog::OnShadowSwitched),
                                  on::HScroll(&CDropShadowDialog::OnHScroll),
                                  on::Message(WM_PICKER_SELCHANGE, &CDropShadowDialog::OnColorChosen),
                                  on::Paint(&CDropShadowDialog::OnPaint),
                              }};
  return map;
}

std::span<const ToolTip> CDropShadowDialog::ToolTips() const { return kToolTips; }

void CDropShadowDialog::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_SHADOW_OFFSET_X, m_offsetX);
  DDX_Control(exchange, IDC_SHADOW_OFFSET_Y, m_offsetY);
}

// The base call comes first, as the controls must be attached before they are used.
BOOL CDropShadowDialog::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_color.AutoLoad(IDC_SHADOW_COLOR, this);
  m_color.SetColour(GetShadowColor());
  m_previewRect = GetDlgItemRect(IDC_SHADOW_PREVIEW).Deflated(1, 1);
  m_previewFont = MakeSampleFont();
  AddAreaToolTip(m_previewRect, IDS_TIP_SHADOW_PREVIEW);

  // The ranges are set before ShowOffsets moves the sliders, because a slider holds its position
  // within its current range and would cut off larger or negative offsets.
  m_offsetX.SetRange(-kMaxOffset, kMaxOffset);
  m_offsetY.SetRange(-kMaxOffset, kMaxOffset);
  // ShowOffsets reads this tick to enable the controls, so it has to be set first.
  Tick(IDC_SHADOW_ON, m_shadow.offsetX != 0 || m_shadow.offsetY != 0);
  ShowOffsets();
  return TRUE;
}

void CDropShadowDialog::ShowOffsets() {
  Enable(kShadowControls, IsTicked(IDC_SHADOW_ON));
  m_offsetX.SetPos(m_shadow.offsetX);
  m_offsetY.SetPos(m_shadow.offsetY);
}

COLORREF CDropShadowDialog::GetShadowColor() const {
  return FromScaledColor({m_shadow.red, m_shadow.green, m_shadow.blue});
}

// Switching on starts from the default offsets in both directions; switching off zeroes them, so
// earlier offsets are not kept. The colour stays as it was.
void CDropShadowDialog::OnShadowSwitched() {
  m_shadow.offsetX = m_shadow.offsetY = IsTicked(IDC_SHADOW_ON) ? kDefaultOffset : 0;
  ShowOffsets();
  InvalidateRect(m_previewRect, FALSE);
}

// The position is read from the slider itself, because the message carries one only for the thumb
// codes. The end of a scroll brings no new value and is just passed on.
void CDropShadowDialog::OnHScroll(UINT code, UINT position, CWnd* sender) {
  if (code != SB_ENDSCROLL) {
    if (sender == &m_offsetX) m_shadow.offsetX = static_cast<short>(m_offsetX.GetPos());
    if (sender == &m_offsetY) m_shadow.offsetY = static_cast<short>(m_offsetY.GetPos());
    InvalidateRect(m_previewRect, FALSE);
  }
  CBaseDialog::OnHScroll(code, position, sender);
}

LRESULT CDropShadowDialog::OnColorChosen(WPARAM, LPARAM) {
  const EngineColor color = ToScaledColor(m_color.GetColour());
  m_shadow.red = color.red;
  m_shadow.green = color.green;
  m_shadow.blue = color.blue;
  InvalidateRect(m_previewRect, FALSE);
  return TRUE;
}

// The shadow is drawn first so that the sample letter covers it where they overlap.
void CDropShadowDialog::OnPaint() {
  CPaintDC dc(this);
  // Declared after the DC, so the clip region and the old font are restored before painting ends.
  const ScopedDCState state(dc);
  DrawSunkenFrame(dc, m_previewRect);
  const CRect paper = m_previewRect.Deflated(1, 1);
  // Keeps a shadow with a large offset from being drawn over the frame and the rest of the dialog.
  dc.IntersectClipRect(paper);
  dc.FillRect(paper, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

  dc.SelectObject(m_previewFont);
  dc.SetBkMode(TRANSPARENT);
  const CSize offset = ScaleForDpi(CSize(m_shadow.offsetX, m_shadow.offsetY));
  DrawSample(dc, paper.Moved(offset.cx / kOffsetPerPreviewPixel, offset.cy / kOffsetPerPreviewPixel), GetShadowColor());
  DrawSample(dc, paper, kSampleColor);
}
