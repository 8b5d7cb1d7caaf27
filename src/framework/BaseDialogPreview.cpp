// Drawing and placing previews.

#include "framework/BaseDialog.h"

#include "engine/Graph.h"
#include "mfc/DC.h"

namespace {

// Tells the user that there are too many points, in place of a chart. The state that this sets in
// `dc` is scoped, so the caller gets its own font and background mode back.
void DrawTooManyPoints(CDC& dc, const CRect& area, HFONT font) {
  constexpr int kMargin = 10;
  constexpr UINT kFormat = DT_WORDBREAK | DT_CENTER;
  const CString notice = CString::FromResource(IDS_TOO_MANY_POINTS);
  const ScopedDCState state(dc);
  dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);
  dc.FillRect(area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

  CRect text = area.Deflated(kMargin, 0);
  CRect measured = text;
  // `DT_VCENTER` works for single lines only, so the wrapped text is measured first and then moved
  // down by half of the spare height: 40 pixels of text in an area of 100 start 30 down.
  // `DT_CALCRECT` draws nothing but changes its rectangle, hence the separate `measured`.
  text.top += (area.Height() - dc.DrawText(notice, measured, kFormat | DT_CALCRECT)) / 2;
  dc.DrawText(notice, text, kFormat);
}

}  // namespace

LRESULT CBaseDialog::UpdatePreview(BOOL) { return 0; }

// Windows erases all that waits to be painted as soon as any part of it asks for that, as a page does when it goes.
BOOL CBaseDialog::OnEraseBackground(CDC* dc) {
  const ScopedDCState state(*dc);
  const CRect preview = PreviewArea();
  // The default handling erases through this same DC, so it has to run while the clip is in place.
  // The empty rectangle of a dialog without a preview excludes nothing.
  ExcludeClipRect(*dc, preview.left, preview.top, preview.right, preview.bottom);
  return Default() != 0;
}

int CBaseDialog::DrawGraphPreview(CDC* dc, CDrawEnv*, int pass, CGraph* graph, const CRect& rect, CSelList* selection,
                                  BOOL drawSelection) {
  const CRect area = rect.Deflated(1, 1);
  // TRUE here as well, though nothing was drawn and `PreviewDraws` stays as it was.
  if (area.IsRectEmpty() || !RectVisible(*dc, area)) return TRUE;

  // A graph with exactly 400 points is still drawn; 401 bring the notice.
  if (graph->GetDataPointCount() > kMaxPreviewPoints) {
    DrawTooManyPoints(*dc, area, GetFont());
  } else {
    ++m_previewDraws;
    m_previewBuffer.Show(*dc, area, [&](CDC& memory, const CRect& whole) {
      graph->DrawOnto(&memory, pass, whole.Size(), selection, FALSE, drawSelection);
    });
  }
  return TRUE;
}

void CBaseDialog::FitRectToGraphAspect(CGraph* graph, CRect& rect) {
  const SIZE document = graph->GetGraphDocSize();
  if (document.cx <= 0 || document.cy <= 0 || rect.IsRectEmpty()) return;

  const double aspect = static_cast<double>(document.cx) / document.cy;
  // With a document of 400 x 200 the aspect is 2. A rectangle of 300 x 100 is too wide, since 300
  // / 2 > 100, and becomes 200 wide with its left edge 50 further in. One of 100 x 100 keeps its
  // width and becomes 50 high, 25 further down. The near edge must move first, because the far one
  // is derived from it.
  if (rect.Width() / aspect > rect.Height()) {
    const int width = static_cast<int>(rect.Height() * aspect);
    rect.left += (rect.Width() - width) / 2;
    rect.right = rect.left + width;
  } else {
    const int height = static_cast<int>(rect.Width() / aspect);
    rect.top += (rect.Height() - height) / 2;
    rect.bottom = rect.top + height;
  }
}

void CBaseDialog::MoveChildDlu(CWnd* child, int x, int y) {
  CRect place(x, y, 0, 0);
  // Only the position is converted from dialog units; the child keeps its size in pixels.
  MapDialogRect(&place);
  child->MoveWindow(CRect(place.TopLeft(), child->GetWindowRect().Size()));
}
