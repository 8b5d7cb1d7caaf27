// The names of days and months in the viewing locale, for the popup calendar.
// Where there is no such name, both functions answer FALSE and leave `name` alone.
#pragma once

#include "mfc/String.h"

/// `day` runs from 1, Sunday, to 7.
BOOL GetCalendarDayName(CString& name, int day, BOOL full);
/// `month` runs from 1 to 12.
BOOL GetCalendarMonthName(CString& name, int month, BOOL full);
