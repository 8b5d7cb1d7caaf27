#include "mfc/OleDateTime.h"

#include <oleauto.h>

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME fields{};
  fields.wYear = static_cast<WORD>(year);
  fields.wMonth = static_cast<WORD>(month);
  fields.wDay = static_cast<WORD>(day);
  fields.wHour = static_cast<WORD>(hour);
  fields.wMinute = static_cast<WORD>(minute);
  fields.wSecond = static_cast<WORD>(second);
  // The conversion rolls 30 February over into March.
  if (!SystemTimeToVariantTime(&fields, &m_dt) || GetDay() != day || GetMonth() != month || GetMinute() != minute) {
    m_dt = 0;
    m_status = invalid;
  }
}

CString COleDateTime::Format(const wchar_t* pattern) const {
  constexpr int kCentury = 100;
  const SYSTEMTIME fields = Fields();
  if (fields.wDay == 0) return {};

  const std::pair<const wchar_t*, int> twoDigitFields[] = {
      {L"%d", fields.wDay},  {L"%m", fields.wMonth},  {L"%y", fields.wYear % kCentury},
      {L"%H", fields.wHour}, {L"%M", fields.wMinute}, {L"%S", fields.wSecond},
  };
  CString text = pattern;
  for (const auto& [code, value] : twoDigitFields) text.Replace(code, CString::Formatted(L"%02d", value));
  text.Replace(L"%Y", CString::Formatted(L"%04d", fields.wYear));
  return text;
}

bool COleDateTime::ParseDateTime(const wchar_t* text, DWORD flags, LCID locale) {
  const bool parsed = SUCCEEDED(VarDateFromStr(CString(text).GetBuffer(), locale, flags, &m_dt));
  if (!parsed) m_dt = 0;
  m_status = parsed ? valid : invalid;
  return parsed;
}

SYSTEMTIME COleDateTime::Fields() const {
  SYSTEMTIME fields{};
  return m_status == valid && VariantTimeToSystemTime(m_dt, &fields) ? fields : SYSTEMTIME{};
}
