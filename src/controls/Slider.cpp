#include "controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "controls/Frames.h"

namespace {

constexpr CSize kThumbSize(8, 12);
constexpr CSize kMarkSize(4, 10);
constexpr int kTrackInset = 7;
constexpr int kTrackHeight = 4;
constexpr UINT kRepaintNow = RDW_INVALIDATE | RDW_UPDATENOW;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLightGrey = RGB(0xDF, 0xDF, 0xDF);
constexpr COLORREF kMarkColor = RGB(0xFF, 0, 0);

COLORREF Lightened(COLORREF color) {
  constexpr int kDarkest = 150;
  const auto lighten = [](int channel) { return kDarkest + channel * (MAXBYTE - kDarkest) / MAXBYTE; };
  return RGB(lighten(GetRValue(color)), lighten(GetGValue(color)), lighten(GetBValue(color)));
}

}  // namespace

const MessageMap& CSlider::GetMessageMap() const {
  static const MessageMap map{CWnd::GetMessageMap(),
                              {
                                  on::Paint(&CSlider::OnPaint),
                                  on::LButtonDown(&CSlider::OnLButtonDown),
                                  on::MouseMove(&CSlider::OnMouseMove),
                                  on::LButtonUp(&CSlider::OnLButtonUp),
                                  on::KeyDown(&CSlider::OnKeyDown),
                                  on::GetDlgCode(&CSlider::OnGetDlgCode),
                                  on::SetFocus(&CSlider::OnFocusChanged),
                                  on::KillFocus(&CSlider::OnFocusChanged),
                              }};
  return map;
}

void CSlider::SetRange(int minimum, int maximum) {
  m_minimum = minimum;
  m_maximum = std::max(minimum, maximum);
  Invalidate(FALSE);
}

void CSlider::SetPos(int position) {
  m_position = position;
  RedrawWindow(nullptr, nullptr, kRepaintNow);
}

void CSlider::SetLowerMark(int value) {
  m_lowerMark = value;
  RedrawWindow(nullptr, nullptr, kRepaintNow);
}

void CSlider::SetUpperMark(int value) {
  m_upperMark = value;
  RedrawWindow(nullptr, nullptr, kRepaintNow);
}

void CSlider::Enable(BOOL enable) {
  Invalidate(FALSE);
  EnableWindow(enable);
}

int CSlider::XOf(int value) const {
  if (m_maximum == m_minimum) return kTrackInset;
  const long long length = GetClientRect().Width() - 2 * kTrackInset;
  const long long minimum = m_minimum;
  const long long distance = std::clamp(value, m_minimum, m_maximum) - minimum;
  return kTrackInset + static_cast<int>(length * distance / (m_maximum - minimum));
}

long long CSlider::ValueAt(int x) const {
  // A pixel may stand for several values; the thumb keeps its own until it is really moved.
  if (x == XOf(m_position)) return m_position;
  const double length = std::max(1, GetClientRect().Width() - 2 * kTrackInset);
  return std::llround(std::lerp(m_minimum, m_maximum, (x - kTrackInset) / length));
}

CRect CSlider::CentredOn(int value, CSize size) const {
  return {CPoint(XOf(value) - size.cx / 2, GetClientRect().Height() / 2 - size.cy / 2), size};
}

void CSlider::MoveThumbTo(long long position) {
  int allowed = static_cast<int>(std::clamp<long long>(position, m_minimum, m_maximum));
  if (m_lowerMark) allowed = std::max(allowed, *m_lowerMark);
  if (m_upperMark) allowed = std::min(allowed, *m_upperMark);
  SetPos(allowed);
  if (const CWnd* parent = GetParent()) parent->SendPointer(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, allowed), m_hWnd);
}

void CSlider::OnPaint() {
  CPaintDC window(this);
  m_buffer.Show(window, GetClientRect(), [this](CDC& dc, const CRect& client) {
    dc.FillSolidRect(client, GetSysColor(COLOR_3DFACE));
    DrawTrack(dc);
    DrawThumb(dc);
    for (const std::optional<int>& mark : {m_lowerMark, m_upperMark}) {
      if (mark) DrawMark(dc, *mark);
    }
    if (HasFocus()) dc.DrawFocusRect(client.Deflated(1, 1));
  });
}

void CSlider::DrawTrack(CDC& dc) const {
  const CRect client = GetClientRect();
  const int top = client.Height() / 2 - 1;
  const CRect track(kTrackInset - 1, top, client.right - kTrackInset + 2, top + kTrackHeight);
  DrawSunkenFrame(dc, track);
  dc.Draw3dRect(track.Deflated(1, 1), kBlack, kLightGrey);
}

void CSlider::DrawThumb(CDC& dc) const {
  const CRect thumb = CentredOn(m_position, kThumbSize);
  dc.FillSolidRect(thumb, IsWindowEnabled() ? GetSysColor(COLOR_3DFACE) : kLightGrey);
  dc.Draw3dRect(thumb, GetSysColor(COLOR_3DHILIGHT), kBlack);
  dc.Draw3dRect(thumb.Deflated(1, 1), kLightGrey, GetSysColor(COLOR_3DSHADOW));
}

void CSlider::DrawMark(CDC& dc, int value) const {
  const CRect mark = CentredOn(value, kMarkSize).Moved(0, 1);
  if (std::abs(XOf(value) - XOf(m_position)) > kThumbSize.cx / 2) {
    dc.FillSolidRect(mark, kMarkColor);
    return;
  }
  // The thumb shows through.
  for (int y = mark.top; y < mark.bottom; ++y) {
    for (int x = mark.left; x < mark.right; ++x) dc.SetPixel(x, y, Lightened(dc.GetPixel(x, y)));
  }
}

void CSlider::OnLButtonDown(UINT, CPoint point) {
  if (CentredOn(m_position, kThumbSize).PtInRect(point)) {
    SetCapture();
    m_dragOffset = point.x - XOf(m_position);
  }
  SetFocus();
}

void CSlider::OnMouseMove(UINT, CPoint point) {
  if (HasCapture()) MoveThumbTo(ValueAt(point.x - m_dragOffset));
}

void CSlider::OnLButtonUp(UINT, CPoint) {
  if (HasCapture()) ReleaseCapture();
}

void CSlider::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_LEFT || key == VK_UP) {
    MoveThumbTo(m_position - 1LL);
  } else if (key == VK_RIGHT || key == VK_DOWN) {
    MoveThumbTo(m_position + 1LL);
  } else {
    Default();
  }
}
