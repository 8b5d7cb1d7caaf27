#include "controls/DateTimeEdits.h"

namespace {

/// The mask puts the day first whatever the user's locale does, so the text is read in a locale that agrees with it.
constexpr LCID kDayFirstLocale = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), SORT_DEFAULT);

CString FormatUnlessZero(const COleDateTime& value, const wchar_t* format) {
  return value.m_dt == 0 ? CString() : value.Format(format);
}

COleDateTime Parse(const CString& text, LCID locale) {
  COleDateTime value;
  value.ParseDateTime(text, 0, locale);
  return value;
}

}  // namespace

CDateEdit::CDateEdit() { SetMask(L"00/00/0000", L"__/__/____"); }

void CDateEdit::SetDate(const COleDateTime& date) { SetWindowText(FormatUnlessZero(date, L"%d/%m/%Y")); }

COleDateTime CDateEdit::GetDate() const { return Parse(GetWindowText(), kDayFirstLocale); }

CTimeEdit::CTimeEdit() {
  m_digitRules = DigitRules::Time;
  SetMask(L"00:00", L"__:__");
}

void CTimeEdit::SetTime(const COleDateTime& time) { SetWindowText(FormatUnlessZero(time, L"%H:%M")); }

COleDateTime CTimeEdit::GetTime() const { return Parse(GetWindowText(), LOCALE_USER_DEFAULT); }

void DDX_DateEdit(CDataExchange* exchange, int id, CDateEdit& edit, COleDateTime& date) {
  DDX_Control(exchange, id, edit);
  if (exchange->m_bSaveAndValidate) {
    date = edit.GetDate();
  } else {
    edit.SetDate(date);
  }
}
