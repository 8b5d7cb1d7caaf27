#include "format/number/FormatTypes.h"

#include <algorithm>

#include "library/LocaleInfo.h"
#include "resources/number/NumberFormatIds.h"

namespace {

constexpr FormatType Date(const wchar_t* date) { return {.kind = NUMFMT_DATE, .datePattern = date}; }
constexpr FormatType Time(const wchar_t* time) { return {.kind = NUMFMT_TIME, .timePattern = time}; }
constexpr FormatType DateAndTime(const wchar_t* date, const wchar_t* time) {
  return {.kind = NUMFMT_DATE_TIME, .datePattern = date, .timePattern = time};
}

constexpr wchar_t k12Hours[] = L" h':'mm tt";
constexpr wchar_t k24Hours[] = L" H':'mm";

constexpr FormatType kMonthDayYear[] = {
    Date(L"MM'/'dd'/'yyyy"),
    Date(L"M'/'d"),
    Date(L"M'/'d'/'yy"),
    Date(L"MM'/'dd'/'yy"),
    Date(L"MMM'-'yy"),
    Date(L"MMMM'-'yy"),
    Date(L"MMMM d','yyyy"),
    DateAndTime(L"M'/'d'/'yy", k12Hours),
    DateAndTime(L"M'/'d'/'yy", k24Hours),
};

constexpr FormatType kDayMonthYear[] = {
    Date(L"dd'/'MM'/'yyyy"),
    Date(L"d'/'M"),
    Date(L"d'/'M'/'yy"),
    Date(L"dd'/'MM'/'yy"),
    Date(L"MMM'-'yy"),
    Date(L"MMMM'-'yy"),
    Date(L"d MMMM ','yyyy"),
    DateAndTime(L"d'/'M'/'yy", k12Hours),
    DateAndTime(L"d'/'M'/'yy", k24Hours),
};

constexpr FormatType kYearMonthDay[] = {
    Date(L"yyyy'/'MM'/'dd"),
    Date(L"M'/'d"),
    Date(L"yy'/'M'/'d"),
    Date(L"yy'/'MM'/'dd"),
    Date(L"yy'-'MMM"),
    Date(L"yy'-'MMMM"),
    Date(L"yyyy','MMMM d"),
    DateAndTime(L"yy'/'M'/'d", k12Hours),
    DateAndTime(L"yy'/'M'/'d", k24Hours),
};

// By LOCALE_ILDATE.
constexpr std::span<const FormatType> kDates[] = {kMonthDayYear, kDayMonthYear, kYearMonthDay};

constexpr FormatType kTimes[] = {
    Time(L"H':'mm"),
    Time(L"h':'mm':'ss tt"),
    Time(L"H':'mm':'ss"),
    DateAndTime(L"M'/'d'/'yy", k12Hours),
    DateAndTime(L"M'/'d'/'yy", k24Hours),
};

constexpr FormatType kFractions[] = {
    {.kind = NUMFMT_FRACTION, .name = IDS_FRACTION_ONE_DIGIT, .fractionDigits = 1},
    {.kind = NUMFMT_FRACTION, .name = IDS_FRACTION_TWO_DIGITS, .fractionDigits = 2},
    {.kind = NUMFMT_FRACTION, .name = IDS_FRACTION_THREE_DIGITS, .fractionDigits = 3},
    {.kind = NUMFMT_FRACTION, .name = IDS_FRACTION_HALVES, .fractionDenominator = 2},
    {.kind = NUMFMT_FRACTION, .name = IDS_FRACTION_QUARTERS, .fractionDenominator = 4},
    {.kind = NUMFMT_FRACTION, .name = IDS_FRACTION_EIGHTHS, .fractionDenominator = 8},
    {.kind = NUMFMT_FRACTION, .name = IDS_FRACTION_TENTHS, .fractionDenominator = 10},
    {.kind = NUMFMT_FRACTION, .name = IDS_FRACTION_HUNDREDTHS, .fractionDenominator = 100},
};

constexpr FormatType kSpecials[] = {
    {NUMFMT_ZIP, IDS_SPECIAL_ZIP},
    {NUMFMT_ZIP_PLUS_4, IDS_SPECIAL_ZIP_PLUS_4},
    {NUMFMT_PHONE, IDS_SPECIAL_PHONE},
    {NUMFMT_SOCIAL_SECURITY, IDS_SPECIAL_SOCIAL_SECURITY},
};

// Stores the pattern, or keeps the field's own when there is none.
void SetPattern(std::span<wchar_t> field, const wchar_t* pattern) {
  SetFieldText(field, PatternForViewingLocale(pattern ? CString(pattern) : FieldText(field)));
}

bool HoldsPattern(std::span<const wchar_t> field, const wchar_t* pattern) {
  return !pattern || FieldText(field) == PatternForViewingLocale(pattern);
}

}  // namespace

void FormatType::ApplyTo(NumberFormat& format) const {
  format.kind = kind;
  SetPattern(format.datePattern, datePattern);
  SetPattern(format.timePattern, timePattern);
  if (fractionDigits != 0) format.decimals = fractionDigits;
  if (kind == NUMFMT_FRACTION) format.fractionDenominator = fractionDenominator;
  ClearAbbreviation(format);
}

bool FormatType::Matches(const NumberFormat& format) const {
  if (format.kind != kind) return false;
  if (kind == NUMFMT_FRACTION) {
    return format.fractionDenominator == fractionDenominator &&
           (fractionDigits == 0 || format.decimals == fractionDigits);
  }
  return HoldsPattern(format.datePattern, datePattern) && HoldsPattern(format.timePattern, timePattern);
}

CString FormatType::GetText() const {
  if (name != 0) return CString::FromResource(name);
  NumberFormat format{};
  ApplyTo(format);
  return FormatSample(SampleValue(format), format);
}

std::span<const FormatType> FormatTypesOf(NumberCategory category) {
  if (category == NumberCategory::Fraction) return kFractions;
  if (category == NumberCategory::Special) return kSpecials;
  const int order = GetLocaleNumber(LOCALE_ILDATE);
  if (order < 0 || order >= std::ssize(kDates)) return {};
  return category == NumberCategory::Date ? kDates[order] : kTimes;
}

std::optional<int> FindFormatType(std::span<const FormatType> types, const NumberFormat& format) {
  const auto found = std::ranges::find_if(types, [&format](const FormatType& type) { return type.Matches(format); });
  if (found == types.end()) return std::nullopt;
  return static_cast<int>(found - types.begin());
}

NumberCategory CategoryToOpenOn(const NumberFormat& format) {
  const auto lists = [&format](NumberCategory category) { return FindFormatType(FormatTypesOf(category), format); };
  return lists(NumberCategory::Time) && !lists(NumberCategory::Date) ? NumberCategory::Time : CategoryOf(format);
}

CString PatternForViewingLocale(CString pattern) {
  pattern.Replace(L"'/'", L"'" + GetLocaleText(LOCALE_SDATE) + L"'");
  pattern.Replace(L"':'", L"'" + GetLocaleText(LOCALE_STIME) + L"'");
  return pattern;
}
