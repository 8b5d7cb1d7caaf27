#include "format/number/CustomFormats.h"

#include "format/number/FormatRecord.h"
#include "library/LocaleInfo.h"
#include "library/NumberedProfileList.h"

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

// The count may be damaged, and a version that knows more formats may have stored some: the list is every value that is
// a format, and the others stay as they are stored.
CNumberedProfileList StoredFormats() { return CNumberedProfileList(kSection, kCountEntry); }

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
  return FormatValue(0, format).has_value();
}

std::vector<CString> LoadCustomFormats() { return StoredFormats().Load(IsCustomFormat); }

void SaveCustomFormats(std::span<const CString> formats) {
  CNumberedProfileList stored = StoredFormats();
  stored.Load(IsCustomFormat);
  stored.Save(formats);
}
