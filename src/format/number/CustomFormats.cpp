#include "format/number/CustomFormats.h"

#include <torvane/format.h>

#include "format/number/FormatRecord.h"
#include "library/LocaleInfo.h"
#include "library/TolvaDialogsDLL.h"

namespace {

constexpr wchar_t kSection[] = L"NumberFormat\\Custom";
constexpr wchar_t kCountEntry[] = L"Nb of Custom Formats";

constexpr const wchar_t* kBuiltInFormats[] = {
    L"0",
    L"0.00",
    L"#,###",
    L"#,###.00",
    L"#,###;[Red]#,###",
    L"$#,##0;($#,##0)",
    L"$#,##0;[Red]($#,##0)",
    L"$#,##0.00;($#,##0.00)",
    L"$#,##0.00;[Red]($#,##0.00)",
    L"[>1000]#,###",
    L"[>=1000][Blue]#,###;[<0][Red]#,###;#,###",
    L"[>=1000][<=2000][Green]#,###;#,###",
    L"0%",
    L"0.00%",
    L"0.00E00",
    L"0.00E+00",
    L"0.00E+000",
};

constexpr std::pair<const wchar_t*, LCTYPE> kLocalSymbols[] = {
    {L"/", LOCALE_SDATE}, {L":", LOCALE_STIME}, {L"$", LOCALE_SCURRENCY}};

// Room for every digit and text that a format of the largest size can ask for.
constexpr int kShownCapacity = 4 * NUMFMT_CUSTOM_SIZE;

CString EntryName(int index) { return CString::Formatted(L"%d", index); }

}  // namespace

std::vector<CString> BuiltInCustomFormats() {
  std::vector<CString> formats;
  for (const wchar_t* format : kBuiltInFormats) formats.push_back(CustomFormatForViewingLocale(format));
  return formats;
}

CString CustomFormatForViewingLocale(CString format) {
  for (const auto& [symbol, setting] : kLocalSymbols) {
    const CString local = GetLocaleText(setting);
    if (local != symbol) format.Replace(CString::Formatted(L"'%s'", symbol), local);
  }
  return format;
}

bool IsCustomFormat(const CString& text) {
  NumberFormat format{};
  format.kind = NUMFMT_CUSTOM;
  SetFieldText(format.customFormat, text);
  wchar_t shown[kShownCapacity];
  return StdFormat(0, &format, 0, shown, kShownCapacity) != 0;
}

// The count may be damaged, so the formats are the values that follow one another from the first, and an empty value
// is none. Saving removes what lies beyond them.
std::vector<CString> LoadCustomFormats() {
  std::vector<CString> formats;
  for (int index = 0; theApp.HasProfileValue(kSection, EntryName(index)); ++index) {
    const CString format = theApp.GetProfileString(kSection, EntryName(index));
    if (!format.IsEmpty() && IsCustomFormat(format)) formats.push_back(format);
  }
  return formats;
}

void SaveCustomFormats(std::span<const CString> formats) {
  int count = 0;
  for (const CString& format : formats) theApp.WriteProfileString(kSection, EntryName(count++), format);
  theApp.WriteProfileInt(kSection, kCountEntry, count);
  while (theApp.DeleteProfileValue(kSection, EntryName(count))) ++count;
}
