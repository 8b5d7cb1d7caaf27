#pragma once

#include <chrono>
#include <optional>

#include "mfc/OleDateTime.h"
#include "mfc/Wnd.h"

class CDC;

/// A popup that shows one month, for picking a day from 1900 to 3000.
///
/// A click chooses a day. The arrow keys, Home and End move the selection, Page Up and Page Down turn the month (with
/// Ctrl the year), Enter and the space bar confirm, and Escape or leaving the popup cancels. The popup then posts one
/// message to its notification window, with its own handle as wParam, and waits to be destroyed.
class SECPopupCalendar : public CWnd {
 public:
  static constexpr UINT kDayChosen = 0x600;
  static constexpr UINT kConfirmed = 0x602;
  static constexpr UINT kCancelled = 0x603;

  /// Gives the full or the short name of a day (1 is Sunday) or of a month.
  using NameSource = BOOL (*)(CString& name, int number, BOOL full);

  /// Today is selected.
  SECPopupCalendar(NameSource dayName, NameSource monthName);

  /// Opens at the corner of a rectangle of the screen, as large as a month needs and in the font of `notify`.
  BOOL Create(DWORD style, const RECT& anchor, CWnd* notify);

  /// Refuses a date that is invalid or out of range.
  BOOL SelectDate(const COleDateTime& date);
  /// None once the popup is cancelled.
  std::optional<COleDateTime> GetSelectedDate() const;

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  using Day = std::chrono::sys_days;

  CSize GetNaturalSize() const;
  /// The client area is a grid with a row for the title, one for the names of the days and six for the weeks.
  CRect GetCell(int row, int column) const;
  CRect GetDayBox(int index) const;
  Day GetFirstShownDay() const;
  std::optional<Day> DayAt(CPoint point) const;

  bool Select(Day day);
  void TurnMonths(int count);
  void Finish(UINT message);

  void DrawTitle(CDC& dc) const;
  void DrawDayNames(CDC& dc) const;
  void DrawDays(CDC& dc) const;

  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
  void OnCancel();
  LRESULT OnActivate(WPARAM state, LPARAM);

  NameSource m_dayName;
  NameSource m_monthName;
  HWND m_notify = nullptr;
  HFONT m_font = nullptr;
  Day m_selected;
  /// The day on which the mouse button went down.
  std::optional<Day> m_pressed;
  /// The message that was posted, or 0.
  UINT m_outcome = 0;
};
