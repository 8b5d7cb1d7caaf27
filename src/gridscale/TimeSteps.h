// The rules for the steps and dates of a time scale.
#pragma once

#include <torvane/records.h>

#include "mfc/String.h"

/// Any value that is no TimeUnit counts as days.
TimeUnit ToTimeUnit(int stored);
/// The most units that a step may have.
short GetMaxCount(short unit);
/// The most minor units that are still shorter than the major step; 0 when even one is too long.
short GetMaxMinorCount(const TimeAxisInfo& scale);
/// Restates the minor step in another unit.
void ConvertMinorUnit(TimeAxisInfo& scale, short unit);
/// Makes the minor step shorter than the major one, down to one day.
void NormalizeMinorStep(TimeAxisInfo& scale);

struct CalendarDate {
  /// From and to the day serials of the engine.
  static CalendarDate FromSerial(double serial);
  double Serial() const;

  int day = 0;
  int month = 0;
  int year = 0;
};

constexpr int kLastShownYear = 2300;

/// Brings each field into its range by itself; the years begin with 1900.
CalendarDate ClampDate(CalendarDate date, int lastYear = kLastShownYear);
/// The month comes first, except in Italian.
CString FormatDate(const CalendarDate& date);
