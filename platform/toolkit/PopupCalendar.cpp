#include "toolkit/PopupCalendar.h"

#include <algorithm>

#include "mfc/DC.h"

namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = 1900y / January / 1;
constexpr sys_days kLastDay = 3000y / December / 31;

constexpr int kColumns = 7;
constexpr int kTitleRow = 0;
constexpr int kDayNamesRow = 1;
constexpr int kFirstWeekRow = 2;
constexpr int kWeeks = 6;
constexpr int kRows = kFirstWeekRow + kWeeks;
constexpr int kDayBoxes = kWeeks * kColumns;
constexpr int kMonthsInYear = 12;

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

/// A cell of the title row that turns the page.
struct Arrow {
  int column;
  int months;
  const wchar_t* sign;
};

constexpr Arrow kArrows[] = {
    {0, -kMonthsInYear, L"<<"},
    {1, -1, L"<"},
    {kColumns - 2, 1, L">"},
    {kColumns - 1, kMonthsInYear, L">>"},
};

sys_days MakeDay(int yearNumber, unsigned monthNumber, unsigned dayNumber) {
  return year(yearNumber) / month(monthNumber) / day(dayNumber);
}

sys_days Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return MakeDay(now.wYear, now.wMonth, now.wDay);
}

year_month MonthOf(sys_days date) {
  const year_month_day fields = date;
  return fields.year() / fields.month();
}

int Number(auto dayOrMonth) { return static_cast<int>(unsigned{dayOrMonth}); }

CString NameOf(SECPopupCalendar::NameSource source, int number, bool full) {
  CString name = CString::Formatted(L"%d", number);
  source(name, number, full);
  return name;
}

void DrawCentred(CDC& dc, const CString& text, CRect area, int systemColor) {
  dc.SetTextColor(GetSysColor(systemColor));
  dc.DrawText(text, &area, kCentred);
}

/// The corner nearest to the anchor's from which a window of that size lies within the work area.
CPoint CornerOnScreen(const RECT& anchor, CSize size) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromRect(&anchor, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& area = monitor.rcWork;
  return {std::max(area.left, std::min(anchor.left, area.right - size.cx)),
          std::max(area.top, std::min(anchor.top, area.bottom - size.cy))};
}

}  // namespace

SECPopupCalendar::SECPopupCalendar(NameSource dayName, NameSource monthName)
    : m_dayName(dayName), m_monthName(monthName), m_selected(Today()) {}

const MessageMap& SECPopupCalendar::GetMessageMap() const {
  static const MessageMap map{CWnd::GetMessageMap(),
                              {
                                  on::Paint(&SECPopupCalendar::OnPaint),
                                  on::LButtonDown(&SECPopupCalendar::OnLButtonDown),
                                  on::LButtonUp(&SECPopupCalendar::OnLButtonUp),
                                  on::KeyDown(&SECPopupCalendar::OnKeyDown),
                                  on::Close(&SECPopupCalendar::OnCancel),
                                  on::Message(WM_ACTIVATE, &SECPopupCalendar::OnActivate),
                              }};
  return map;
}

BOOL SECPopupCalendar::Create(DWORD style, const RECT& anchor, CWnd* notify) {
  m_notify = notify->m_hWnd;
  m_font = notify->GetFont();

  CRect frame(CPoint(), GetNaturalSize());
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
  const CString windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW));
  return CreateEx(WS_EX_TOOLWINDOW, windowClass, L"", style, CRect(CornerOnScreen(anchor, frame.Size()), frame.Size()),
                  notify);
}

// ---- The selection ----

BOOL SECPopupCalendar::SelectDate(const COleDateTime& date) {
  return date.GetStatus() == COleDateTime::valid && Select(MakeDay(date.GetYear(), date.GetMonth(), date.GetDay()));
}

std::optional<COleDateTime> SECPopupCalendar::GetSelectedDate() const {
  if (m_outcome == kCancelled) return std::nullopt;
  const year_month_day date = m_selected;
  return COleDateTime(int{date.year()}, Number(date.month()), Number(date.day()), 0, 0, 0);
}

bool SECPopupCalendar::Select(Day day) {
  if (m_outcome || day < kFirstDay || day > kLastDay) return false;
  m_selected = day;
  Invalidate(FALSE);
  return true;
}

void SECPopupCalendar::TurnMonths(int count) {
  const year_month turned = MonthOf(m_selected) + months(count);
  Select(turned / std::min(year_month_day(m_selected).day(), (turned / last).day()));
}

void SECPopupCalendar::Finish(UINT message) {
  if (m_outcome) return;
  m_outcome = message;
  ::PostMessageW(m_notify, message, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

// ---- Layout ----

CSize SECPopupCalendar::GetNaturalSize() const {
  CClientDC dc(nullptr);
  const ScopedSelection font(dc, m_font);
  // Wide enough for the longest title over three cells.
  const CSize text = dc.GetTextExtent(L"000000");
  return {kColumns * text.cx, kRows * (text.cy + text.cy / 2)};
}

CRect SECPopupCalendar::GetCell(int row, int column) const {
  const CSize size = GetClientRect().Size();
  return {size.cx * column / kColumns, size.cy * row / kRows, size.cx * (column + 1) / kColumns,
          size.cy * (row + 1) / kRows};
}

CRect SECPopupCalendar::GetDayBox(int index) const {
  return GetCell(kFirstWeekRow + index / kColumns, index % kColumns);
}

SECPopupCalendar::Day SECPopupCalendar::GetFirstShownDay() const {
  const Day first = MonthOf(m_selected) / 1;
  return first - (weekday(first) - Sunday);
}

std::optional<SECPopupCalendar::Day> SECPopupCalendar::DayAt(CPoint point) const {
  for (int index = 0; index < kDayBoxes; ++index) {
    if (GetDayBox(index).PtInRect(point)) return GetFirstShownDay() + days(index);
  }
  return std::nullopt;
}

// ---- Painting ----

void SECPopupCalendar::OnPaint() {
  CPaintDC dc(this);
  const ScopedSelection font(dc, m_font);
  dc.SetBkMode(TRANSPARENT);
  DrawTitle(dc);
  DrawDayNames(dc);
  DrawDays(dc);
}

void SECPopupCalendar::DrawTitle(CDC& dc) const {
  const CRect row(GetCell(kTitleRow, 0).TopLeft(), GetCell(kTitleRow, kColumns - 1).BottomRight());
  dc.FillSolidRect(&row, GetSysColor(COLOR_BTNFACE));
  const year_month shown = MonthOf(m_selected);
  const CString title =
      CString::Formatted(L"%s %d", NameOf(m_monthName, Number(shown.month()), true), int{shown.year()});
  DrawCentred(dc, title, row, COLOR_BTNTEXT);
  for (const Arrow& arrow : kArrows) DrawCentred(dc, arrow.sign, GetCell(kTitleRow, arrow.column), COLOR_BTNTEXT);
}

void SECPopupCalendar::DrawDayNames(CDC& dc) const {
  for (int column = 0; column < kColumns; ++column) {
    const CRect cell = GetCell(kDayNamesRow, column);
    dc.FillSolidRect(&cell, GetSysColor(COLOR_WINDOW));
    DrawCentred(dc, NameOf(m_dayName, column + 1, false), cell, COLOR_WINDOWTEXT);
    dc.FillSolidRect(cell.left, cell.bottom - 1, cell.Width(), 1, GetSysColor(COLOR_BTNSHADOW));
  }
}

void SECPopupCalendar::DrawDays(CDC& dc) const {
  for (int index = 0; index < kDayBoxes; ++index) {
    const Day day = GetFirstShownDay() + days(index);
    const CRect box = GetDayBox(index);
    const bool selected = day == m_selected;
    const int plainColor = MonthOf(day) == MonthOf(m_selected) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    dc.FillSolidRect(&box, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    DrawCentred(dc, CString::Formatted(L"%d", Number(year_month_day(day).day())), box,
                selected ? COLOR_HIGHLIGHTTEXT : plainColor);
  }
}

// ---- Input ----

void SECPopupCalendar::OnLButtonDown(UINT, CPoint point) {
  m_pressed = DayAt(point);
  for (const Arrow& arrow : kArrows) {
    if (GetCell(kTitleRow, arrow.column).PtInRect(point)) TurnMonths(arrow.months);
  }
}

// On release, so that no half of the click falls on what lies beneath the popup.
void SECPopupCalendar::OnLButtonUp(UINT, CPoint point) {
  const std::optional<Day> pressed = std::exchange(m_pressed, std::nullopt);
  if (pressed && pressed == DayAt(point) && Select(*pressed)) Finish(kDayChosen);
}

void SECPopupCalendar::OnKeyDown(UINT key, UINT, UINT) {
  const int page = GetKeyState(VK_CONTROL) < 0 ? kMonthsInYear : 1;
  switch (key) {
    case VK_LEFT: Select(m_selected - days(1)); break;
    case VK_RIGHT: Select(m_selected + days(1)); break;
    case VK_UP: Select(m_selected - weeks(1)); break;
    case VK_DOWN: Select(m_selected + weeks(1)); break;
    case VK_HOME: Select(MonthOf(m_selected) / 1); break;
    case VK_END: Select(MonthOf(m_selected) / last); break;
    case VK_PRIOR: TurnMonths(-page); break;
    case VK_NEXT: TurnMonths(page); break;
    case VK_RETURN:
    case VK_SPACE: Finish(kConfirmed); break;
    case VK_ESCAPE: OnCancel(); break;
  }
}

void SECPopupCalendar::OnCancel() { Finish(kCancelled); }

LRESULT SECPopupCalendar::OnActivate(WPARAM state, LPARAM) {
  if (LOWORD(state) == WA_INACTIVE) OnCancel();
  return Default();
}
