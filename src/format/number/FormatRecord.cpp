#include "format/number/FormatRecord.h"

#include <torvane/format.h>

#include <algorithm>
#include <cwchar>

#include "resources/number/NumberFormatIds.h"

namespace {

constexpr double kSampleNumber = 12345;
constexpr double kSampleFraction = 123.45;
constexpr double kSampleMoment = 37294.51;
// Room for every digit and text that a format of the largest size makes of such values, as the chart draws them all.
constexpr int kSampleCapacity = 4 * NUMFMT_CUSTOM_SIZE;

struct Abbreviation {
  double divisor;
  UINT suffix;  // 0 for none
};

constexpr Abbreviation kAbbreviations[] = {
    {0, 0}, {1e3, IDS_SUFFIX_THOUSANDS}, {1e6, IDS_SUFFIX_MILLIONS}, {1e9, IDS_SUFFIX_BILLIONS}};

constexpr std::pair<const wchar_t*, COLORREF> kNamedColors[] = {
    {L"RED", RGB(255, 0, 0)}, {L"GREEN", RGB(0, 255, 0)}, {L"BLUE", RGB(0, 0, 255)}};

}  // namespace

NumberCategory CategoryOf(const NumberFormat& format) {
  switch (format.kind) {
    case NUMFMT_NUMBER: return NumberCategory::Number;
    case NUMFMT_SCIENTIFIC: return NumberCategory::Scientific;
    case NUMFMT_PERCENT: return NumberCategory::Percent;
    case NUMFMT_FRACTION: return NumberCategory::Fraction;
    case NUMFMT_CURRENCY: return NumberCategory::Currency;
    case NUMFMT_DATE:
    case NUMFMT_DATE_TIME: return NumberCategory::Date;
    case NUMFMT_TIME: return NumberCategory::Time;
    case NUMFMT_ZIP:
    case NUMFMT_ZIP_PLUS_4:
    case NUMFMT_SOCIAL_SECURITY:
    case NUMFMT_PHONE: return NumberCategory::Special;
    case NUMFMT_CUSTOM: return NumberCategory::Custom;
    default: return NumberCategory::General;
  }
}

CString FieldText(std::span<const wchar_t> field) {
  return CString(field.data(), static_cast<int>(wcsnlen(field.data(), field.size())));
}

void SetFieldText(std::span<wchar_t> field, const CString& text) {
  std::ranges::fill(field, L'\0');
  text.View().copy(field.data(), field.size() - 1);
}

double SampleValue(const NumberFormat& format) {
  switch (CategoryOf(format)) {
    case NumberCategory::Date:
    case NumberCategory::Time: return kSampleMoment;
    case NumberCategory::Fraction: return kSampleFraction;
    default: return kSampleNumber;
  }
}

std::optional<CString> FormatValue(double value, const NumberFormat& format) {
  wchar_t text[kSampleCapacity];
  if (!StdFormat(value, &format, 0, text, kSampleCapacity)) return std::nullopt;
  return CString(text);
}

CString FormatSample(double value, const NumberFormat& format) {
  return FormatValue(value, format).value_or(L"SdtFormat Failed!!");
}

int AbbreviationOf(const NumberFormat& format) {
  const auto* row = std::ranges::find(kAbbreviations, format.abbreviationDivisor, &Abbreviation::divisor);
  return row == std::end(kAbbreviations) ? 0 : static_cast<int>(row - kAbbreviations);
}

void SetAbbreviation(NumberFormat& format, int entry) {
  if (entry < 0 || entry >= std::ssize(kAbbreviations)) return;
  const auto [divisor, suffix] = kAbbreviations[entry];
  format.abbreviationDivisor = divisor;
  SetFieldText(format.abbreviationSuffix, suffix ? CString::FromResource(suffix) : CString());
}

void ClearAbbreviation(NumberFormat& format) { SetAbbreviation(format, 0); }

BOOL ColorFromName(CString name, COLORREF* color) {
  name.MakeUpper();
  for (const auto& [known, value] : kNamedColors) {
    if (name != known) continue;
    *color = value;
    return TRUE;
  }
  return FALSE;
}
