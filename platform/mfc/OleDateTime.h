#pragma once

#include <windows.h>

#include <wtypes.h>

#include "mfc/String.h"

/// A moment as days since 30 December 1899, with the time of day as the fraction.
class COleDateTime {
 public:
  enum Status { valid, invalid };

  COleDateTime() = default;
  COleDateTime(DATE days) : m_dt(days) {}
  /// Invalid when there is no such day or time.
  COleDateTime(int year, int month, int day, int hour, int minute, int second);

  Status GetStatus() const { return m_status; }

  /// The calendar fields are 0 when the moment is invalid.
  int GetYear() const { return Fields().wYear; }
  int GetMonth() const { return Fields().wMonth; }
  int GetDay() const { return Fields().wDay; }
  int GetHour() const { return Fields().wHour; }
  int GetMinute() const { return Fields().wMinute; }

  /// Fills in %d, %m, %Y, %y, %H, %M and %S. Empty when the moment is invalid.
  CString Format(const wchar_t* pattern) const;
  /// Reads a date, a time or both as `locale` writes them; `flags` are VAR_ values. Failing makes the moment invalid.
  bool ParseDateTime(const wchar_t* text, DWORD flags = 0, LCID locale = LOCALE_USER_DEFAULT);

  DATE m_dt = 0;

 private:
  SYSTEMTIME Fields() const;

  Status m_status = valid;
};
