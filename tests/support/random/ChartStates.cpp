/*
 * Rolls random but repeatable charts: their look, the size of their data, their scales, their
 * number formats and the custom formats kept in the registry. MakeChartState takes the longest
 * path: it gives the chart a LookState, then the Choose functions write attributes into it and add
 * lines of text that tell what they chose. The order of the rolls is part of the result, so
 * adding, dropping or moving one changes what a seed gives from there on. LookStates varies only
 * the look and puts a fixed set before the random states.
 */
#include "support/random/ChartStates.h"

#include <torvane/format.h>
#include <torvane/torvane.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cwchar>
#include <sstream>

#include "support/LookingOnly.h"
#include "support/Scales.h"
#include "support/ScopedLocale.h"
#include "support/Windows.h"
#include "support/random/Rounds.h"

namespace test {
namespace {

// ---- Number formats ----

struct FormatSlot {
  const char* name;
  Attr<NumberFormat> format;
};

constexpr FormatSlot kFormatSlots[] = {
    {"data", ATTR_DATA_FORMAT},
    {"slices", ATTR_SLICE_FORMAT},
    {"pie total", ATTR_PIE_TOTAL_FORMAT},
    {"gauge", ATTR_GAUGE_VALUE_FORMAT},
    {"Y1", ATTR_Y1_FORMAT},
    {"Y2", ATTR_Y2_FORMAT},
    {"X", ATTR_X_FORMAT},
    {"Z", ATTR_Z_FORMAT},
};

// The ids that a host gives an axis whose format it leaves unset.
constexpr std::pair<const char*, Attr<short>> kFormatIds[] = {
    {"Y1", ATTR_Y1_FORMAT_ID}, {"Y2", ATTR_Y2_FORMAT_ID}, {"X", ATTR_X_FORMAT_ID}};

// Kinds without a case in MakeFormat, such as NUMFMT_GENERAL or NUMFMT_ZIP, get only what is set
// for every kind.
constexpr NumberFormatKind kKinds[] = {
    NUMFMT_UNSET,           NUMFMT_GENERAL, NUMFMT_NUMBER, NUMFMT_SCIENTIFIC, NUMFMT_PERCENT, NUMFMT_FRACTION,
    NUMFMT_CURRENCY,        NUMFMT_DATE,    NUMFMT_TIME,   NUMFMT_DATE_TIME,  NUMFMT_ZIP,     NUMFMT_ZIP_PLUS_4,
    NUMFMT_SOCIAL_SECURITY, NUMFMT_PHONE,   NUMFMT_CUSTOM,
};

// The entries of the currency list that stand for their locale, or for none (the euro sign and the ISO codes), and
// locales that a host may name in their place.
struct Currency {
  LANGID locale;          // LANG_USER_DEFAULT: the locale that made it
  const wchar_t* symbol;  // for the neutral ones
};

// A null symbol makes MakeCurrency take the symbol of the locale it asks. The entries with a
// symbol have no locale, so their separators and grouping come from the making locale.
constexpr Currency kCurrencies[] = {
    {LANG_USER_DEFAULT, nullptr},
    {kLocales[0].language, nullptr},
    {kLocales[1].language, nullptr},
    {kLocales[2].language, nullptr},
    {kLocales[3].language, nullptr},
    {MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL), nullptr},
    {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), nullptr},
    {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS), nullptr},
    {NUMFMT_NEUTRAL_LOCALE, L"\u20AC "},
    {NUMFMT_NEUTRAL_LOCALE, L"USD "},
    {NUMFMT_NEUTRAL_LOCALE, L"JPY "},
};

// Single quotes make a separator literal text, so it stays as written whatever the locale's own
// separator is.
constexpr const wchar_t* kDatePatterns[] = {
    L"d MMM",          L"yyyy",           L"MMM yy",         L"MMM'-'yy",
    L"MM'/'dd'/'yyyy", L"dd'.'MM'.'yyyy", L"yyyy'/'MM'/'dd", L"MMMM d','yyyy",
};
constexpr const wchar_t* kTimePatterns[] = {L"H':'mm", L"h':'mm':'ss tt", L"HH':'mm':'ss"};
constexpr const wchar_t* kTimesAfterDates[] = {L" H':'mm", L" h':'mm tt"};

// Formats that users keep, with colours that a format may name and one that is no format.
constexpr const wchar_t* kCustomFormats[] = {
    L"0 \"kg\"",
    L"0 \"m\"",
    L"0 \"s\"",
    L"[Yellow]#,##0",
    L"[Cyan]0.00",
    L"[Color12]0",
    L"[Magenta]0.0;[Red]-0.0",
    L"[White]0;[Black]-0",
    L"#,##0.0 \"t\"",
    L"[>=1000][Blue]#,###;[<0][Red]#,###;#,###",
    L"[Cyan]0.00;[Magenta]-0.00",
    L"[Color12]0.0",
    L"#,##0.00 \"m\"",
    L"0 [Purple]",
    L"[Blue]0%",
    L"[>=100][Red]0;0",
    L"0.00E+00",
    L"[Nonsense",
    L"0[>",
};

constexpr std::pair<double, const wchar_t*> kAbbreviations[] = {{1e3, L"K"}, {1e6, L"M"}, {1e9, L"B"}};
constexpr int kMostDecimals = 9;
constexpr int kMostFractionDigits = 3;
constexpr int kNegativeCurrencyForms = 16;

// Copies the text into a fixed field and cuts it to leave room for the terminating zero: a field
// of 8 keeps at most 7 characters. The whole field is cleared first, or the rest of a longer
// earlier text would stay behind the new one and show up when records are compared byte by byte.
template <size_t kSize>
void Put(wchar_t (&field)[kSize], std::wstring_view text) {
  std::wmemset(field, L'\0', kSize);
  text.substr(0, kSize - 1).copy(field, kSize - 1);
}

std::wstring LocaleText(LCID locale, LCTYPE setting) {
  std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> text{};
  GetLocaleInfoW(locale, setting, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// _wtoi stops at the first character that is no digit, so a grouping of "3;2;0" gives 3, and an
// empty text gives 0.
int LocaleNumber(LCID locale, LCTYPE setting) { return _wtoi(LocaleText(locale, setting).c_str()); }

void MakeCurrency(Dice& dice, const Locale& making, NumberFormat& format, std::ostringstream& said) {
  const Currency& currency = dice.Among(kCurrencies);
  // LANG_USER_DEFAULT and NUMFMT_NEUTRAL_LOCALE are markers here, so the making locale supplies
  // the conventions for them. The record still stores the marker: the entry for USD can carry
  // German separators and yet a neutral locale.
  const bool ownsLocale = currency.locale != LANG_USER_DEFAULT && currency.locale != NUMFMT_NEUTRAL_LOCALE;
  const LCID conventions = ownsLocale ? currency.locale : making.language;
  format.leadingZero = LocaleNumber(conventions, LOCALE_ILZERO);
  format.positiveCurrencyFormat = LocaleNumber(conventions, LOCALE_ICURRENCY);
  format.negativeCurrencyFormat =
      dice.OneIn(4) ? dice.Below(kNegativeCurrencyForms) : LocaleNumber(conventions, LOCALE_INEGCURR);
  format.currencyGrouping = LocaleNumber(conventions, LOCALE_SMONGROUPING);
  format.currencyDecimals =
      dice.OneIn(3) ? dice.Between(0, kMostDecimals) : LocaleNumber(conventions, LOCALE_ICURRDIGITS);
  Put(format.currencyDecimalSeparator, LocaleText(conventions, LOCALE_SMONDECIMALSEP));
  Put(format.currencyThousandSeparator, LocaleText(conventions, LOCALE_SMONTHOUSANDSEP));
  Put(format.currencySymbol, currency.symbol ? currency.symbol : LocaleText(conventions, LOCALE_SCURRENCY));
  format.currencyLocale = currency.locale;
  // The four styles of negative amounts that the page offers: a minus sign or the locale's form, either red or not.
  constexpr std::pair<int, int> kMinusForms[] = {{0, 2}, {4, 5}, {14, 12}, {15, 8}};
  if (dice.OneIn(2)) {
    // Turns parentheses into a minus sign in the same layout: 0, ($1.1), becomes 2, $-1.1, and 15,
    // (1.1 $), becomes 8, -1.1 $. No result is the first of another pair, so a form changes at
    // most once.
    for (const auto& [parentheses, minus] : kMinusForms) {
      if (format.negativeCurrencyFormat == parentheses) format.negativeCurrencyFormat = minus;
    }
  }
  // Without std::dec the stream would stay hexadecimal and print negative form 12 as c.
  said << " locale " << std::hex << currency.locale << std::dec << " '" << Narrow(format.currencySymbol)
       << "' negative form " << format.negativeCurrencyFormat << ", " << format.currencyDecimals << " places";
}

// A record as the number pages write it under the making locale, or as a host fills it in.
// A date or a time in the making locale's own separators, or in one of the patterns that the engine chooses.
std::wstring MakePattern(Dice& dice, const Locale& making, NumberFormatKind kind) {
  // The two rolls share the cases equally among three sources: the locale's complete pattern, a
  // fixed one, and one built around the locale's separator.
  if (dice.OneIn(3)) return LocaleText(making.language, kind == NUMFMT_TIME ? LOCALE_STIMEFORMAT : LOCALE_SSHORTDATE);
  if (dice.OneIn(2)) return kind == NUMFMT_TIME ? dice.Among(kTimePatterns) : dice.Among(kDatePatterns);
  if (kind == NUMFMT_TIME) {
    const std::wstring time = L"'" + LocaleText(making.language, LOCALE_STIME) + L"'";
    const std::wstring times[] = {L"H" + time + L"mm", L"h" + time + L"mm" + time + L"ss tt"};
    return dice.Among(times);
  }
  const std::wstring date = L"'" + LocaleText(making.language, LOCALE_SDATE) + L"'";
  const std::wstring dates[] = {L"M" + date + L"d", L"dd" + date + L"MM" + date + L"yyyy"};
  return dice.Among(dates);
}

// A record as the number pages write it under the making locale, or as a host fills it in. The fields that a kind
// does not use keep what the engine filled in, or what another kind left there.
NumberFormat MakeFormat(Dice& dice, const Locale& making, std::ostringstream& said) {
  // Has to stand before GetAdvFormat, so that the engine fills in the general format with the
  // making locale as the viewing one. The earlier value comes back when the function returns.
  const ScopedLocale viewing(making.name);
  NumberFormat format{};
  GetAdvFormat(NUMFMT_ID_GENERAL, &format);
  format.kind = dice.Among(kKinds);
  format.decimals = dice.Between(0, kMostDecimals);
  said << "kind " << format.kind;
  switch (format.kind) {
    case NUMFMT_NUMBER:
    case NUMFMT_SCIENTIFIC:
    case NUMFMT_PERCENT:
      if (dice.OneIn(2)) Put(format.thousandSeparator, L"");
      if (format.kind == NUMFMT_PERCENT && dice.OneIn(4)) format.flags |= NUMFMT_NO_PERCENT_SIGN;
      // A host may give the letter as a capital.
      if (format.kind == NUMFMT_SCIENTIFIC) Put(format.exponentLetter, dice.OneIn(2) ? L"e" : L"E");
      if (format.kind == NUMFMT_NUMBER && dice.OneIn(3)) {
        const auto& [divisor, suffix] = dice.Among(kAbbreviations);
        format.abbreviationDivisor = divisor;
        Put(format.abbreviationSuffix, suffix);
      }
      said << ", " << format.decimals << " places, grouping '" << Narrow(format.thousandSeparator) << "', suffix '"
           << Narrow(format.abbreviationSuffix) << "'";
      break;
    case NUMFMT_FRACTION:
      format.decimals = dice.Between(1, kMostFractionDigits);
      said << ", " << format.decimals << " digits";
      break;
    case NUMFMT_CURRENCY: MakeCurrency(dice, making, format, said); break;
    case NUMFMT_DATE:
    case NUMFMT_DATE_TIME:
      Put(format.datePattern, MakePattern(dice, making, NUMFMT_DATE));
      said << ", date '" << Narrow(format.datePattern) << "'";
      if (format.kind == NUMFMT_DATE) break;
      Put(format.timePattern, dice.Among(kTimesAfterDates));
      said << ", time '" << Narrow(format.timePattern) << "'";
      break;
    case NUMFMT_TIME:
      Put(format.timePattern, MakePattern(dice, making, NUMFMT_TIME));
      said << ", time '" << Narrow(format.timePattern) << "'";
      break;
    case NUMFMT_CUSTOM:
      Put(format.customFormat, dice.Among(kCustomFormats));
      said << ", '" << Narrow(format.customFormat) << "'";
      break;
    default: break;
  }
  // Rolled for any kind, even one whose negatives already have a form or a colour of their own.
  if (dice.OneIn(4)) {
    Put(format.negativeColor, L"RED");
    format.negativeStyle = dice.Below(2);
    said << ", red negatives of style " << format.negativeStyle;
  }
  return format;
}

void ChooseFormats(Dice& dice, TestChart& chart, const Locale& making, std::vector<std::string>& lines) {
  for (const auto& [name, attribute] : kFormatSlots) {
    if (!dice.OneIn(2)) continue;
    std::ostringstream said;
    said << name << " format: ";
    chart.Write(attribute, MakeFormat(dice, making, said));
    lines.push_back(said.str());
  }
  // Rolled apart from the formats above, so an axis can get both a format and an id.
  for (const auto& [name, attribute] : kFormatIds) {
    if (!dice.OneIn(4)) continue;
    chart.Write(attribute, NUMFMT_ID_PERCENT);
    lines.push_back(std::string(name) + " format id " + std::to_string(NUMFMT_ID_PERCENT));
  }
}

// ---- Scales ----

constexpr RangeMode kRangeModes[] = {RANGE_AUTOMATIC, RANGE_MANUAL, RANGE_MANUAL_MINIMUM, RANGE_MANUAL_MAXIMUM};
// Most of them off the grid of any step that the engine would choose.
constexpr double kLowBounds[] = {-100, -86, -20, -5, 0, 0, 3, 10, 75, 0.5, 1e-3};
// Added to the low bound, so each has to be above zero: 3 and 7.5 give a range from 3 to 10.5.
constexpr double kSpans[] = {1, 5, 7.5, 11, 22, 75, 94, 160, 1000, 1e6};
// All positive, as a logarithmic axis has no place for zero or less. The factors exceed 1 and so
// keep the maximum above the minimum: 0.1 times 100 gives 0.1 to 10.
constexpr double kLogLowBounds[] = {0.1, 1, 10, 100};
constexpr double kLogFactors[] = {10, 100, 1000, 3e4};
constexpr double kSteps[] = {0.5, 1, 2, 2.5, 5, 7, 10, 18.75, 25, 100, 500};
// The last entry lies past MAX_MINOR_STEPS, so ChooseScale can store a count that MakeAxisScale
// does not roll.
constexpr short kMinorSteps[] = {1, 2, 4, 5, 10, MAX_MINOR_STEPS, MAX_MINOR_STEPS + 5};

// Takes bounds and steps from the tables without asking how the axis is drawn, as MakeAxisScale
// does. The records are read first, so fields that are not rolled keep their values. Both bounds
// are stored in every range mode, also where the mode is automatic.
void ChooseScale(Dice& dice, TestChart& chart, const NumericAxis& axis, std::vector<std::string>& lines) {
  ScaleInfo scale = chart.Read(axis.scale);
  ScaleRange range = chart.Read(axis.range);
  MajorIntervalInfo interval = chart.Read(axis.interval);
  scale.logarithmic = dice.OneIn(5);
  range.mode = dice.Among(kRangeModes);
  range.minimum = scale.logarithmic ? dice.Among(kLogLowBounds) : dice.Among(kLowBounds);
  range.maximum = scale.logarithmic ? range.minimum * dice.Among(kLogFactors) : range.minimum + dice.Among(kSpans);
  interval.manual = dice.OneIn(2);
  if (interval.manual || dice.OneIn(2)) interval.interval = dice.Among(kSteps);
  // Two records hold this choice, so both are set from the one roll.
  scale.automaticInterval = !interval.manual;
  scale.minorSteps = dice.Among(kMinorSteps);
  chart.Write(axis.scale, scale);
  chart.Write(axis.range, range);
  chart.Write(axis.interval, interval);

  std::ostringstream said;
  said << axis.name << " scale: " << (scale.logarithmic ? "logarithmic" : "linear") << ", range mode " << range.mode
       << " from " << range.minimum << " to " << range.maximum << ", interval "
       << (interval.manual ? "manual " : "automatic ") << interval.interval << ", minor steps " << scale.minorSteps;
  lines.push_back(said.str());
}

// Of a step, where a bound is put off the grid.
constexpr double kOffGrid[] = {0, 0, 0.3, 0.75};
// Of the span, for a manual interval; the page takes from a thirtieth of the span to the span.
constexpr double kIntervalShares[] = {1.0 / 30, 0.13, 0.2, 1.0 / 3.7, 0.5, 1};

}  // namespace

// Puts the bounds and the interval close to what the engine draws. The order matters: the scale is
// written before the engine is first asked, and the range before it is asked again, so that each
// answer takes in what was just written.
std::string MakeAxisScale(Dice& dice, TestChart& chart, const NumericAxis& axis) {
  std::ostringstream said;
  said << axis.name << " scale near the drawn one:";
  if (dice.OneIn(2)) {
    chart.Write(axis.zeroOptional, 1);
    said << " zero optional,";
  }
  ScaleInfo scale = chart.Read(axis.scale);
  scale.minorSteps = static_cast<short>(dice.Between(MIN_MINOR_STEPS, MAX_MINOR_STEPS));
  scale.logarithmic = dice.OneIn(6);
  chart.Write(axis.scale, scale);
  said << " minor steps " << scale.minorSteps << (scale.logarithmic ? ", logarithmic" : "");

  const DrawnScale automatic = DrawnScale::Of(chart.graph, axis.engineAxis);
  const auto mode = static_cast<RangeMode>(dice.Between(RANGE_AUTOMATIC, RANGE_MANUAL_MAXIMUM));
  // With a drawn scale of 0 to 100 in steps of 20, rolls of 1 and 0.3 give a low of 0 + 0.7 * 20 =
  // 14, and rolls of 2 and 0.75 give a high of 100 - 1.25 * 20 = 75. A roll of 0 with an offset
  // puts the bound outside the drawn range.
  const double low = automatic.minimum + (dice.Between(0, 2) - dice.Among(kOffGrid)) * automatic.step;
  double high = automatic.maximum - (dice.Between(0, 2) - dice.Among(kOffGrid)) * automatic.step;
  // On a short axis the bounds can meet or cross: 0 to 20 in steps of 20, moved in by two steps on
  // each side, gives 40 and -20. The high then goes at least one step above the low, here to 60 or
  // more.
  if (!(high > low)) high = low + dice.Between(1, 4) * automatic.step;
  // The maximum comes before the minimum in this record.
  chart.Write(axis.range, {mode, {}, high, low});
  said << ", range mode " << mode << " from " << low << " to " << high;

  if (dice.OneIn(2)) {
    const DrawnScale bounded = DrawnScale::Of(chart.graph, axis.engineAxis);
    // A share of the span as drawn with the new bounds: 0 to 60 and a share of 0.2 give 12.
    const double interval = (bounded.maximum - bounded.minimum) * dice.Among(kIntervalShares);
    chart.Write(axis.interval, {TRUE, {}, interval});
    // As a page leaves it beside a manual interval.
    scale.automaticInterval = FALSE;
    chart.Write(axis.scale, scale);
    said << ", interval " << interval;
  }
  return said.str();
}

namespace {

constexpr int kFirstYear = 2024;
constexpr int kLastYear = 2026;
// Every month has a 28th, so any day, month and year rolled together make a real date.
constexpr int kMostMonthDay = 28;
constexpr int kMonths = 12;
constexpr double kTimeSpans[] = {10, 45, 200, 365, 800, 3000};
constexpr short kTimeUnits[] = {UNIT_DAY, UNIT_MONTH, UNIT_YEAR};
constexpr int kMostMajorCount = 6;
constexpr int kMostMinorCount = 12;

// The longest of each unit.
constexpr int kDaysOfUnit[] = {1, 31, 365};

// The largest count of minor units that stays shorter than the major step; the 1 taken off rules
// out equal length. One year allows (365 - 1) / 31 = 11 steps of a month, and one month allows 30
// / 31 = 0 steps of a month. The units serve as indexes into kDaysOfUnit.
int MostMinorSteps(const TimeAxisInfo& time) {
  return (time.majorCount * kDaysOfUnit[time.majorUnit] - 1) / kDaysOfUnit[time.minorUnit];
}

void ChooseTimeScale(Dice& dice, TestChart& chart, std::vector<std::string>& lines) {
  TimeAxisInfo time = chart.Read(ATTR_TIME_AXIS);
  if (!time.on) return;
  const auto automatic = [&dice] { return static_cast<short>(dice.OneIn(2)); };
  time.autoMinimum = automatic();
  time.autoMaximum = automatic();
  time.autoBaseUnit = automatic();
  time.autoMajor = automatic();
  // The page fits a manual minor step to the major step that the engine chooses, as it should.
  time.autoMinor = time.autoMajor || automatic();
  time.minimum =
      Make1900Date(dice.Between(1, kMostMonthDay), dice.Between(1, kMonths), dice.Between(kFirstYear, kLastYear));
  time.maximum = time.minimum + dice.Among(kTimeSpans);
  time.baseUnit = dice.Among(kTimeUnits);
  time.majorUnit = dice.Among(kTimeUnits);
  // Whole days have no minor steps.
  time.majorCount = static_cast<short>(dice.Between(time.majorUnit == UNIT_DAY ? 2 : 1, kMostMajorCount));
  // A minor step that the page can show: shorter than the major step, in a unit no larger.
  time.minorUnit = static_cast<short>(dice.Between(UNIT_DAY, time.majorUnit));
  while (MostMinorSteps(time) < 1) --time.minorUnit;
  // The loop above has made the upper limit at least 1. A major step of 2 days leaves just 1 day,
  // while one of a month would allow 30 days and is held to 12.
  time.minorCount = static_cast<short>(dice.Between(1, std::min(MostMinorSteps(time), kMostMinorCount)));
  chart.Write(ATTR_TIME_AXIS, time);

  std::ostringstream said;
  said << "time scale: automatic (minimum, maximum, base, major, minor) " << time.autoMinimum << time.autoMaximum
       << time.autoBaseUnit << time.autoMajor << time.autoMinor << ", from " << time.minimum << " to " << time.maximum
       << ", base unit " << time.baseUnit << ", major " << time.majorCount << " of unit " << time.majorUnit
       << ", minor " << time.minorCount << " of unit " << time.minorUnit;
  lines.push_back(said.str());
}

// ---- The rest of the chart ----

// Tiny, huge and negative values; the engine rounds its steps at every magnitude that a double holds.
constexpr double kDataFactors[] = {1e-26, 1e-200, 1e-9, 1e9, 1e250, -1};
constexpr double kUserLineValue = 30;

void ChooseLook(Dice& dice, TestChart& chart, std::vector<std::string>& lines) {
  // Dates keep their scale.
  if (dice.OneIn(6) && !chart.Read(ATTR_TIME_AXIS).on) lines.push_back(ScaleDataAtRandom(dice, chart));
  std::string shown = "shown:";
  if (dice.OneIn(2)) {
    chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
    chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, LABEL_VALUE | LABEL_TEXT});
    shown += " data labels";
  }
  if (dice.OneIn(4)) {
    chart.Write(ATTR_TREND_LINEAR, TRUE);
    shown += " trend line";
  }
  if (dice.OneIn(4)) {
    // The Write that names an object does not mark the off-screen drawing as stale, unlike the one
    // for the whole graph. MakeChartState draws the chart after these.
    chart.Write(OBJ_Y1_CUSTOM_LINE, ID_NONE, ID_NONE, ATTR_CUSTOM_LINE_SHOWN, TRUE);
    chart.Write(OBJ_Y1_CUSTOM_LINE, ID_NONE, ID_NONE, ATTR_CUSTOM_LINE_VALUE, kUserLineValue);
    shown += " user line";
  }
  if (dice.OneIn(2)) {
    // Combined with the value read, so that the other display bits are kept.
    chart.Write(ATTR_GROUP_DISPLAY, chart.Read(ATTR_GROUP_DISPLAY) | AXIS_SHOW_MAJOR_GRID);
    shown += " group gridlines";
  }
  lines.push_back(shown);
}

// ---- The profile ----

constexpr int kMostStoredFormats = 6;

}  // namespace

// Replaces the stored list, so nothing is carried over from an earlier round. An empty result
// means that no list is stored. The values are named by slot number, and skipped slots leave gaps
// such as 0, 1, 3.
std::string StoreCustomFormats(Dice& dice, const Sandbox& sandbox) {
  const std::wstring section = CustomFormatSection(sandbox);
  RegDeleteTreeW(HKEY_CURRENT_USER, section.c_str());
  if (dice.OneIn(2)) return {};
  std::string said = "stored custom formats:";
  const int slots = dice.Between(1, kMostStoredFormats);
  for (int slot = 0; slot < slots; ++slot) {
    if (dice.OneIn(4)) continue;
    const std::wstring text = dice.Among(kCustomFormats);
    const std::wstring name = std::to_wstring(slot);
    // The size is in bytes and takes in the terminating zero: the 8 characters of [Blue]0% need
    // 18.
    RegSetKeyValueW(HKEY_CURRENT_USER, section.c_str(), name.c_str(), REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    said += " " + std::to_string(slot) + " = '" + Narrow(text) + "'";
  }
  if (!dice.OneIn(3)) {
    // The count may fall short of the numbers in use, or go beyond them.
    const DWORD count = dice.Between(0, slots + 1);
    RegSetKeyValueW(HKEY_CURRENT_USER, section.c_str(), kCustomFormatCount, REG_DWORD, &count, sizeof count);
    said += ", count " + std::to_string(count);
  }
  return said;
}

std::string ScaleDataAtRandom(Dice& dice, TestChart& chart) {
  const double factor = dice.Among(kDataFactors);
  ScaleData(chart, factor);
  std::ostringstream said;
  said << "values times " << factor;
  return said.str();
}

// Initializers in braces are evaluated from left to right, so a seed gives the same three channels
// each time.
EngineColor MakeEngineColor(Dice& dice) {
  constexpr int kMostChannel = 0xFFFF;
  const auto channel = [&dice] { return static_cast<unsigned short>(dice.Between(0, kMostChannel)); };
  return {channel(), channel(), channel()};
}

// Mostly an index from PATTERN_SOLID to PATTERN_LAST_BITMAP. The others are the first value after
// that range and values around PATTERN_FIRST_MODEL, where one kind of index gives way to another.
short MakePatternIndex(Dice& dice) {
  constexpr short kPastTheCells[] = {PATTERN_LAST_BITMAP + 1, PATTERN_FIRST_MODEL - 1, PATTERN_FIRST_MODEL,
                                     PATTERN_FIRST_MODEL + 3};
  return dice.OneIn(4) ? dice.Among(kPastTheCells)
                       : static_cast<short>(dice.Between(PATTERN_SOLID, PATTERN_LAST_BITMAP));
}

// The table holds the limits of the reach, 700 either way, the first values beyond them, and the
// extremes of a short. SHRT_MIN, -32768, has no positive counterpart in a short, which matters to
// code that turns the sign round.
short MakeShadowOffset(Dice& dice) {
  constexpr short kReach = 700;
  constexpr short kOffsets[] = {0, 1, -24, 25, 150, -kReach, kReach, kReach + 1, -kReach - 1, SHRT_MAX, SHRT_MIN};
  return dice.OneIn(3) ? static_cast<short>(dice.Between(-kReach, kReach)) : dice.Among(kOffsets);
}

NumberFormat MakeNumberFormat(Dice& dice, const Locale& making, std::string* said) {
  std::ostringstream chosen;
  const NumberFormat format = MakeFormat(dice, making, chosen);
  if (said) *said = chosen.str();
  return format;
}

// Loading comes first because it brings in another sample, over which the rest is written. The pie
// kind has to be set before the chart type is read back, since a 3D chart shows its legend by an
// attribute of its own.
void LookState::Give(TestChart& chart) const {
  chart.Load(sample);
  if (pie) chart.Write(ATTR_CHART_TYPE, {MAJOR_PIE, *pie});
  chart.Write(ATTR_LEGEND_PLACEMENT, legend);
  chart.Write(chart.Read(ATTR_CHART_TYPE).major == MAJOR_3D ? ATTR_3D_LEGEND_SHOWN : ATTR_LEGEND_SHOWN, legendShown);
  chart.Write(ATTR_SUBTITLE_SHOWN, subtitleShown);
  chart.Draw();
}

std::string LookState::Name() const {
  return Narrow(sample) + (pie ? " as pie " + std::to_string(*pie) : "") + ", legend at " + std::to_string(legend) +
         (legendShown ? "" : " hidden") + (subtitleShown ? "" : ", no subtitle");
}

namespace {

// A sample in a look of its own; the rest as the chart comes.
LookState Look(const wchar_t* sample, LegendPlacement legend, std::optional<ChartMinor> pie = {}) {
  LookState made;
  made.sample = sample;
  made.legend = legend;
  made.pie = pie;
  return made;
}

}  // namespace

LookState MakeLookState(Dice& dice) {
  LookState made = Look(dice.Among(demo::SampleCharts()).name, dice.Among(kLegendPlacements));
  if (made.sample == L"pie" || made.sample == L"ring") made.pie = dice.Among(kSinglePieKinds);
  // Replaces the sample just chosen but keeps its legend placement; the multiple pies are made
  // from the column sample.
  if (dice.OneIn(4)) made = Look(L"column", made.legend, dice.Among(kMultiplePieKinds));
  made.legendShown = !dice.OneIn(4);
  made.subtitleShown = !dice.OneIn(3);
  return made;
}

// Covers every sample, legend placement and pie kind at least once, whatever the seed, and then
// adds the random rounds. Each of these has its own Dice, so a start of 40 and three rounds use
// the seeds 40, 41 and 42, and any one of them can be repeated alone.
std::vector<LookState> LookStates(int rounds) {
  rounds = NumberFromEnvironment("TOLVA_ROUNDS", rounds);
  std::vector<LookState> states;
  for (const demo::SampleChart& sample : demo::SampleCharts()) {
    // The position comes from the address, so the loop has to take each sample by reference. The
    // remainder deals the placements out in turn: if there were four, index 5 would get the
    // second, as 5 % 4 = 1.
    const auto index = &sample - demo::SampleCharts().data();
    states.push_back(Look(sample.name, kLegendPlacements[index % std::size(kLegendPlacements)]));
  }
  for (const LegendPlacement legend : kLegendPlacements) states.push_back(Look(L"column", legend));
  for (const ChartMinor minor : kSinglePieKinds) states.push_back(Look(L"pie", LEGEND_RIGHT, minor));
  for (const ChartMinor minor : kMultiplePieKinds) states.push_back(Look(L"column", LEGEND_RIGHT, minor));
  const int first = NumberFromEnvironment("TOLVA_SEED", 0);
  for (int seed = first; seed < first + rounds; ++seed) {
    Dice dice(seed);
    states.push_back(MakeLookState(dice));
  }
  return states;
}

std::string ChartState::Description() const {
  std::string text = "made under " + Narrow(makingLocale) + ", viewed under " + Narrow(viewingLocale);
  for (const std::string& line : lines) text += "\n    " + line;
  return text;
}

// Changes the chart and the stored custom formats, but only returns the name of the viewing
// locale; applying it is up to the caller. The two locales are rolled separately, so a chart may
// be viewed under another locale than it was made under, or the same.
ChartState MakeChartState(Dice& dice, TestChart& chart, const Sandbox& sandbox) {
  const LookState look = MakeLookState(dice);
  const Locale& making = dice.Among(kLocales);
  ChartState state{.viewingLocale = dice.Among(kLocales).name, .makingLocale = making.name, .lines = {}};
  look.Give(chart);
  state.lines.push_back("chart " + look.Name());
  // Comes before the scales, because it may multiply the data, and MakeAxisScale starts from the
  // scale drawn for that data.
  ChooseLook(dice, chart, state.lines);
  for (const NumericAxis& axis : kNumericAxes) {
    if (!dice.OneIn(3)) continue;
    if (dice.OneIn(2)) {
      ChooseScale(dice, chart, axis, state.lines);
    } else {
      state.lines.push_back(MakeAxisScale(dice, chart, axis));
    }
  }
  ChooseTimeScale(dice, chart, state.lines);
  ChooseFormats(dice, chart, making, state.lines);
  if (std::string stored = StoreCustomFormats(dice, sandbox); !stored.empty()) state.lines.push_back(stored);
  chart.Draw();
  return state;
}

}  // namespace test
