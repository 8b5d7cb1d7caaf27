/*
 * Reads a setting of a Windows locale as text, or as a number parsed from that text.
 */
#include "library/LocaleInfo.h"

#include <qmlocale/qmlocale.h>

#include <cstdlib>

CString GetLocaleText(LCTYPE setting, LCID locale) {
  if (locale == LANG_USER_DEFAULT || locale == LANG_SYSTEM_DEFAULT) locale = GetPreferredViewingLocale();
  CString text;
  // This size includes the closing null; it is 0 when the call fails.
  const int size = GetLocaleInfoW(locale, setting, nullptr, 0);
  GetLocaleInfoW(locale, setting, text.GetBuffer(size), size);
  text.ReleaseBuffer();
  return text;
}

int GetLocaleNumber(LCTYPE setting, LCID locale) { return _wtoi(GetLocaleText(setting, locale)); }
