/*
 * Shows and changes the colour, dash style and thickness of the selected lines or borders. Both
 * lists are drawn by OnDrawItem, and an entry's index carries its meaning: it is either the stored
 * line pattern or a row of the thickness table. A choice is written to the graph for the whole
 * selection at once, and ShowChange then repaints the sample and the preview. The sample takes
 * style and thickness from the lists, so these must be set before it is painted.
 */
#include "format/FormatLineTab.h"

#include "engine/Drawenv.h"
#include "format/Dashes.h"
#include "framework/Desktop.h"
#include "mfc/DC.h"
#include "mfc/ScaleForDpi.h"
#include "resources/format/FormattingIds.h"

namespace {

struct Thickness {
  float points;
  int pen;  ///< pixels in the list and in the sample
};

// The points must ascend, because ShowThickness searches down from the thick end. The rows must
// also match the entries of the thickness list one for one, as the list's index is used here
// unchanged.
constexpr Thickness kThicknesses[] = {{0.25f, 1}, {0.5f, 1}, {0.75f, 1}, {1, 2},    {1.5f, 3}, {2, 4},    {2.25f, 4},
                                      {3, 5},     {3.5f, 5}, {4, 6},     {4.5f, 6}, {5, 7},    {5.5f, 8}, {6, 9}};

constexpr int kHundredthsPerPoint = 100;
/// A width that was stored in virtual units comes back a little short.
constexpr float kRoundingAllowance = 0.1f;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kStylePenWidth = 3;

// The entries of the two lists, in pixels at 96 dpi.
constexpr int kInset = 2;
/// Where a style's line begins, and a thickness's line ends, in insets.
constexpr int kLineIndentInsets = 4;
constexpr int kStyleLineLength = 130;
constexpr int kThicknessTextWidth = 49;

// Accepts -1, the index of a list without a selection, and answers it with 1.
int PenWidthOf(int entry) { return entry >= 0 && entry < std::ssize(kThicknesses) ? kThicknesses[entry].pen : 1; }

// Dashes are offsets from start.x, and each is drawn as a solid line of its own. The end cap
// lengthens every dash by half the pen width at both ends.
void DrawDashes(CDC& dc, CPoint start, std::span<const Dash> dashes, int width, COLORREF color, DWORD endCap) {
  const LOGBRUSH brush{BS_SOLID, color, 0};
  const CPen pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | endCap, width, &brush, 0, nullptr));
  const ScopedSelection selection(dc, pen);
  for (const Dash& dash : dashes) {
    dc.MoveTo(start.x + dash.from, start.y);
    dc.LineTo(start.x + dash.to, start.y);
  }
}

void DrawStyle(CDC& dc, const CRect& item, int style, COLORREF color) {
  const CPoint start(item.left + kLineIndentInsets * ScaleForDpi(kInset), item.CenterPoint().y);
  DrawDashes(dc, start, DashesOf(style, ScaleForDpi(kStyleLineLength), 0), kStylePenWidth, color, PS_ENDCAP_SQUARE);
}

}  // namespace

CFormatLineTab::CFormatLineTab(CWnd* host, CGraph* graph, CSelList* selection, CDrawEnv* env)
    : CFormatPage(host, env, graph, selection, FormatKind::Line), m_itemFont(GetNonClientMetrics().lfMenuFont) {
  Create(IDD_FORMAT_LINE, host);
}

const MessageMap& CFormatLineTab::GetMessageMap() const {
  static const MessageMap map{CFormatPage::GetMessageMap(),
                              {
                                  on::SelChange(IDC_DASH_STYLE, &CFormatLineTab::OnStyle),
                                  on::SelChange(IDC_LINE_THICKNESS, &CFormatLineTab::OnThickness),
                                  on::DrawItem(&CFormatLineTab::OnDrawItem),
                              }};
  return map;
}

void CFormatLineTab::DoDataExchange(CDataExchange* exchange) {
  CFormatPage::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_LINE_THICKNESS, m_thicknesses);
  DDX_Control(exchange, IDC_DASH_STYLE, m_styles);
}

BOOL CFormatLineTab::OnInitDialog() {
  CFormatPage::OnInitDialog();
  for (int style = 0; style < LINE_STYLE_COUNT; ++style) m_styles.AddString(nullptr);
  MakeTall(m_picker);
  MakeTall(m_styles);
  MakeTall(m_thicknesses);
  // The pattern dialog stores its patterns in the same attribute; they select no style.
  m_styles.SetCurSel(Graph().Read(Selection(), ATTR_LINE_PATTERN));
  ShowThickness();
  return TRUE;
}

Attr<short> CFormatLineTab::WidthAttribute() const {
  return Graph().Read(ATTR_SIZES_IN_POINTS) ? ATTR_LINE_WIDTH_POINTS : ATTR_LINE_WIDTH_VIRTUAL;
}

// In points mode the result is in hundredths, so 2.25 points become 225. Otherwise the conversion
// depends on the height of the graph's document, and the clamp keeps the result within a short.
short CFormatLineTab::WidthOf(float points) const {
  if (Graph().Read(ATTR_SIZES_IN_POINTS)) return static_cast<short>(points * kHundredthsPerPoint);
  Env()->PointsToVirtualF(&points, Graph().GetGraphDocSize().cy);
  return static_cast<short>(std::clamp<float>(points, 0, SHRT_MAX));
}

float CFormatLineTab::PointsOf(short width) const {
  float size = width;
  if (Graph().Read(ATTR_SIZES_IN_POINTS)) return size / kHundredthsPerPoint;
  Env()->VirtualToPointsF(&size, Graph().GetGraphDocSize().cy);
  return size;
}

/// Selects the thickest entry that the width reaches. A line thinner than all of them is raised to the first.
void CFormatLineTab::ShowThickness() {
  const short width = Graph().Read(Selection(), WidthAttribute());
  // The allowance is less than the smallest step in the table, 0.25, so it never lifts an exact
  // width to the next entry. A width of 2.2 counts as 2.3 and selects 2.25, while 2 counts as 2.1
  // and stays at 2.
  const float points = PointsOf(width) + kRoundingAllowance;
  int entry = std::ssize(kThicknesses) - 1;
  while (entry > 0 && points < kThicknesses[entry].points) --entry;
  m_thicknesses.SetCurSel(entry);

  // In points mode the limit is 25. A width of 10 is therefore written back as 25 while the page
  // initialises, before the user has chosen anything.
  const short thinnest = WidthOf(kThicknesses[0].points);
  if (width < thinnest) Graph().SetAttrSL(Selection(), WidthAttribute(), thinnest);
}

void CFormatLineTab::OnThickness() {
  // Without a selection, -1 turns into a huge unsigned number, so the one comparison below rejects
  // it too.
  const std::size_t entry = m_thicknesses.GetCurSel();
  if (entry < std::size(kThicknesses))
    Graph().SetAttrSL(Selection(), WidthAttribute(), WidthOf(kThicknesses[entry].points));
  ShowChange();
}

void CFormatLineTab::OnStyle() {
  if (const int style = m_styles.GetCurSel(); style >= 0) Graph().SetAttrSL(Selection(), ATTR_LINE_PATTERN, style);
  ShowChange();
}

void CFormatLineTab::DrawSample(CDC& dc, const CRect& area, COLORREF color) {
  const int pen = PenWidthOf(m_thicknesses.GetCurSel());
  DrawDashes(dc, {area.left, area.CenterPoint().y}, DashesOf(m_styles.GetCurSel(), area.Width(), pen), pen, color,
             PS_ENDCAP_ROUND);
}

void CFormatLineTab::OnDrawItem(int id, DRAWITEMSTRUCT* item) {
  if (id == IDC_FORMAT_COLOR) {
    m_picker.DrawItem(item);
    return;
  }

  CDC dc(item->hDC);
  const ScopedDCState state(dc);
  // The closed field can be reported as selected as well. It keeps the window colours and shows a
  // focus rectangle instead of the highlight.
  const bool inField = item->itemState & ODS_COMBOBOXEDIT;
  const bool highlighted = (item->itemState & ODS_SELECTED) && !inField;
  const COLORREF color = highlighted ? GetSysColor(COLOR_BTNHIGHLIGHT) : kBlack;
  dc.FillSolidRect(&item->rcItem, GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (inField && (item->itemState & ODS_FOCUS)) dc.DrawFocusRect(&item->rcItem);

  const int entry = static_cast<int>(item->itemID);
  // An empty field comes with an itemID of -1 and gets just its background.
  if (entry < 0) return;
  if (id == IDC_DASH_STYLE) {
    DrawStyle(dc, item->rcItem, entry, color);
  } else {
    DrawThickness(dc, *item, color);
  }
}

void CFormatLineTab::DrawThickness(CDC& dc, const DRAWITEMSTRUCT& item, COLORREF textColor) {
  CRect column = item.rcItem;
  column.left += 2 * ScaleForDpi(kInset);
  column.right = column.left + ScaleForDpi(kThicknessTextWidth);

  // What a translation puts after a tab stands at the right.
  const CString text = m_thicknesses.GetLBText(item.itemID);
  const int tab = text.Find(L'\t');
  // The old font is not selected back here. The ScopedDCState in OnDrawItem undoes this, so
  // another caller would need one too.
  dc.SelectObject(m_itemFont);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(textColor);
  dc.DrawText(tab < 0 ? text : text.Left(tab), column, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  if (tab >= 0) dc.DrawText(text.Mid(tab + 1), column, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);

  const CPoint start(column.right, column.CenterPoint().y);
  // The dash is relative to the column's right edge. At 96 dpi, in an item from 0 to 180, the
  // column ends at 53 and the line at 172, giving a dash from 0 to 119.
  const Dash line[] = {{0, static_cast<int>(item.rcItem.right - kLineIndentInsets * ScaleForDpi(kInset) - start.x)}};
  const int pen = PenWidthOf(item.itemID);
  const bool grayed = item.itemState & ODS_GRAYED;
  if (grayed) DrawDashes(dc, start + CSize(1, 1), line, pen, GetSysColor(COLOR_BTNHIGHLIGHT), PS_ENDCAP_SQUARE);
  DrawDashes(dc, start, line, pen, grayed ? GetSysColor(COLOR_GRAYTEXT) : kBlack, PS_ENDCAP_SQUARE);
}
