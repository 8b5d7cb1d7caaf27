#include "support/random/ChartStates.h"

#include <torvane/format.h>
#include <torvane/torvane.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <sstream>

#include "support/LookingOnly.h"
#include "support/ScopedLocale.h"
#include "support/Windows.h"

namespace test {
namespace {

struct Locale {
  const wchar_t* name;
  LANGID language;
};

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr LANGID kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
constexpr LANGID kFrench = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);
constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);

constexpr Locale kLocales[] = {{L"en-US", kEnglish}, {L"de-DE", kGerman}, {L"fr-FR", kFrench}, {L"ja-JP", kJapanese}};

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

constexpr NumberFormatKind kKinds[] = {
    NUMFMT_GENERAL, NUMFMT_NUMBER, NUMFMT_SCIENTIFIC, NUMFMT_PERCENT, NUMFMT_FRACTION,   NUMFMT_CURRENCY,
    NUMFMT_DATE,    NUMFMT_TIME,   NUMFMT_DATE_TIME,  NUMFMT_ZIP,     NUMFMT_ZIP_PLUS_4, NUMFMT_SOCIAL_SECURITY,
    NUMFMT_PHONE,   NUMFMT_CUSTOM,
};

// The entries of the currency list that stand for their locale, or for none (the euro sign and the ISO codes), and
// locales that a host may name in their place.
struct Currency {
  LANGID locale;          // LANG_USER_DEFAULT: the locale that made it
  const wchar_t* symbol;  // for the neutral ones
};

constexpr Currency kCurrencies[] = {
    {LANG_USER_DEFAULT, nullptr},
    {kEnglish, nullptr},
    {kGerman, nullptr},
    {kFrench, nullptr},
    {kJapanese, nullptr},
    {MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL), nullptr},
    {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), nullptr},
    {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS), nullptr},
    {NUMFMT_NEUTRAL_LOCALE, L"\u20AC "},
    {NUMFMT_NEUTRAL_LOCALE, L"USD "},
    {NUMFMT_NEUTRAL_LOCALE, L"JPY "},
};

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
    L"[Nonsense",
};

constexpr std::pair<double, const wchar_t*> kAbbreviations[] = {{1e3, L"K"}, {1e6, L"M"}, {1e9, L"B"}};
constexpr int kMostDecimals = 4;
constexpr int kMostFractionDigits = 3;
constexpr int kNegativeCurrencyForms = 16;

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

int LocaleNumber(LCID locale, LCTYPE setting) { return _wtoi(LocaleText(locale, setting).c_str()); }

void MakeCurrency(Dice& dice, const Locale& making, NumberFormat& format, std::ostringstream& said) {
  const Currency& currency = dice.Among(kCurrencies);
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
  said << " locale " << std::hex << currency.locale << std::dec << " '" << Narrow(format.currencySymbol)
       << "' negative form " << format.negativeCurrencyFormat << ", " << format.currencyDecimals << " places";
}

// A record as the number pages write it under the making locale, or as a host fills it in.
NumberFormat MakeFormat(Dice& dice, const Locale& making, std::ostringstream& said) {
  const ScopedLocale viewing(making.name);
  NumberFormat format{};
  GetAdvFormat(NUMFMT_ID_GENERAL, &format);
  format.kind = dice.Among(kKinds);
  said << "kind " << format.kind;
  switch (format.kind) {
    case NUMFMT_NUMBER:
    case NUMFMT_SCIENTIFIC:
    case NUMFMT_PERCENT:
      format.decimals = dice.Between(0, kMostDecimals);
      if (dice.OneIn(2)) Put(format.thousandSeparator, L"");
      if (format.kind == NUMFMT_PERCENT && dice.OneIn(4)) format.flags |= NUMFMT_NO_PERCENT_SIGN;
      if (format.kind == NUMFMT_SCIENTIFIC) Put(format.exponentLetter, L"e");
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
      Put(format.datePattern,
          dice.OneIn(3) ? LocaleText(making.language, LOCALE_SSHORTDATE) : dice.Among(kDatePatterns));
      said << ", date '" << Narrow(format.datePattern) << "'";
      if (format.kind == NUMFMT_DATE) break;
      Put(format.timePattern, dice.Among(kTimesAfterDates));
      said << ", time '" << Narrow(format.timePattern) << "'";
      break;
    case NUMFMT_TIME:
      Put(format.timePattern,
          dice.OneIn(3) ? LocaleText(making.language, LOCALE_STIMEFORMAT) : dice.Among(kTimePatterns));
      said << ", time '" << Narrow(format.timePattern) << "'";
      break;
    case NUMFMT_CUSTOM:
      Put(format.customFormat, dice.Among(kCustomFormats));
      said << ", '" << Narrow(format.customFormat) << "'";
      break;
    default: break;
  }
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
  for (const auto& [name, attribute] : kFormatIds) {
    if (!dice.OneIn(4)) continue;
    chart.Write(attribute, NUMFMT_ID_PERCENT);
    lines.push_back(std::string(name) + " format id " + std::to_string(NUMFMT_ID_PERCENT));
  }
}

// ---- Scales ----

struct NumericAxis {
  const char* name;
  Attr<ScaleInfo> scale;
  Attr<ScaleRange> range;
  Attr<MajorIntervalInfo> interval;
};

constexpr NumericAxis kNumericAxes[] = {
    {"Y1", ATTR_Y1_SCALE, ATTR_Y1_RANGE, ATTR_Y1_INTERVAL},
    {"Y2", ATTR_Y2_SCALE, ATTR_Y2_RANGE, ATTR_Y2_INTERVAL},
    {"X", ATTR_X_SCALE, ATTR_X_RANGE, ATTR_X_INTERVAL},
    {"Z", ATTR_Z_SCALE, ATTR_Z_RANGE, ATTR_Z_INTERVAL},
};

constexpr RangeMode kRangeModes[] = {RANGE_AUTOMATIC, RANGE_MANUAL, RANGE_MANUAL_MINIMUM, RANGE_MANUAL_MAXIMUM};
// Most of them off the grid of any step that the engine would choose.
constexpr double kLowBounds[] = {-100, -86, -20, -5, 0, 0, 3, 10, 75, 0.5, 1e-3};
constexpr double kSpans[] = {1, 5, 7.5, 11, 22, 75, 94, 160, 1000, 1e6};
constexpr double kLogLowBounds[] = {0.1, 1, 10, 100};
constexpr double kLogFactors[] = {10, 100, 1000, 3e4};
constexpr double kSteps[] = {0.5, 1, 2, 2.5, 5, 7, 10, 18.75, 25, 100, 500};
constexpr short kMinorSteps[] = {1, 2, 4, 5, 10, MAX_MINOR_STEPS, MAX_MINOR_STEPS + 5};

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

constexpr int kFirstYear = 2024;
constexpr int kLastYear = 2026;
constexpr int kMostMonthDay = 28;
constexpr int kMonths = 12;
constexpr double kTimeSpans[] = {10, 45, 200, 365, 800, 3000};
constexpr short kTimeUnits[] = {UNIT_DAY, UNIT_MONTH, UNIT_YEAR};
constexpr int kMostMajorCount = 6;
constexpr int kMostMinorCount = 12;

// The longest of each unit.
constexpr int kDaysOfUnit[] = {1, 31, 365};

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

constexpr ChartMinor kPieMinors[] = {
    MINOR_PIE,
    MINOR_RING,
    MINOR_MULTIPLE_PIES,
    MINOR_PROPORTIONAL_PIES,
    MINOR_MULTIPLE_RINGS,
    MINOR_PROPORTIONAL_RINGS,
    MINOR_PIE_WITH_BAR,
    MINOR_RING_WITH_BAR,
};

constexpr LegendPlacement kLegendPlacements[] = {LEGEND_FREE, LEGEND_RIGHT, LEGEND_LEFT, LEGEND_BELOW, LEGEND_ABOVE};

constexpr double kScales[] = {1e-26, 1e-9, 1e9, -1};
constexpr double kUserLineValue = 30;

void Rescale(TvGraph* graph, double factor) {
  short lastRow = 0;
  short lastColumn = 0;
  GetVDMHighWaterMark(graph, &lastRow, &lastColumn);
  for (short row = TV_FIRST_DATA_ROW; row <= lastRow; ++row) {
    for (short column = TV_FIRST_DATA_COLUMN; column <= lastColumn; ++column) {
      double value = 0;
      if (!GetVDMReal(graph, row, column, &value)) continue;
      value *= factor;
      SetVDMReal(graph, row, column, &value);
    }
  }
}

void ChooseLook(Dice& dice, TestChart& chart, std::vector<std::string>& lines) {
  ChartType type = chart.Read(ATTR_CHART_TYPE);
  if (type.major == MAJOR_PIE) {
    type.minor = dice.Among(kPieMinors);
    chart.Write(ATTR_CHART_TYPE, type);
    lines.push_back("pie minor " + std::to_string(type.minor));
  }
  // Dates keep their scale.
  if (dice.OneIn(6) && !chart.Read(ATTR_TIME_AXIS).on) {
    const double factor = dice.Among(kScales);
    Rescale(chart.graph, factor);
    std::ostringstream said;
    said << "values times " << factor;
    lines.push_back(said.str());
  }
  const short legendShown = !dice.OneIn(4);
  const short placement = dice.Among(kLegendPlacements);
  chart.Write(ATTR_LEGEND_SHOWN, legendShown);
  chart.Write(ATTR_3D_LEGEND_SHOWN, legendShown);
  chart.Write(ATTR_LEGEND_PLACEMENT, placement);
  lines.push_back("legend shown " + std::to_string(legendShown) + ", placement " + std::to_string(placement));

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
    chart.Write(OBJ_Y1_CUSTOM_LINE, ID_NONE, ID_NONE, ATTR_CUSTOM_LINE_SHOWN, TRUE);
    chart.Write(OBJ_Y1_CUSTOM_LINE, ID_NONE, ID_NONE, ATTR_CUSTOM_LINE_VALUE, kUserLineValue);
    shown += " user line";
  }
  if (dice.OneIn(2)) {
    chart.Write(ATTR_GROUP_DISPLAY, chart.Read(ATTR_GROUP_DISPLAY) | AXIS_SHOW_MAJOR_GRID);
    shown += " group gridlines";
  }
  lines.push_back(shown);
}

// ---- The profile ----

constexpr int kMostStoredFormats = 6;

void ChooseStoredFormats(Dice& dice, const Sandbox& sandbox, std::vector<std::string>& lines) {
  const std::wstring section = CustomFormatSection(sandbox);
  RegDeleteTreeW(HKEY_CURRENT_USER, section.c_str());
  if (dice.OneIn(2)) return;
  std::string said = "stored custom formats:";
  const int slots = dice.Between(1, kMostStoredFormats);
  for (int slot = 0; slot < slots; ++slot) {
    if (dice.OneIn(4)) continue;
    const std::wstring text = dice.Among(kCustomFormats);
    const std::wstring name = std::to_wstring(slot);
    RegSetKeyValueW(HKEY_CURRENT_USER, section.c_str(), name.c_str(), REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    said += " " + std::to_string(slot) + " = '" + Narrow(text) + "'";
  }
  if (!dice.OneIn(3)) {
    const DWORD count = dice.Between(0, slots);
    RegSetKeyValueW(HKEY_CURRENT_USER, section.c_str(), kCustomFormatCount, REG_DWORD, &count, sizeof count);
    said += ", count " + std::to_string(count);
  }
  lines.push_back(said);
}

}  // namespace

std::string ChartState::Description() const {
  std::string text = "made under " + Narrow(makingLocale) + ", viewed under " + Narrow(viewingLocale);
  for (const std::string& line : lines) text += "\n    " + line;
  return text;
}

ChartState MakeChartState(Dice& dice, TestChart& chart, const Sandbox& sandbox) {
  const demo::SampleChart& sample = dice.Among(demo::SampleCharts());
  const Locale& making = dice.Among(kLocales);
  ChartState state{.viewingLocale = dice.Among(kLocales).name, .makingLocale = making.name, .lines = {}};
  chart.Load(sample.name);
  state.lines.push_back("chart " + Narrow(sample.name));
  ChooseLook(dice, chart, state.lines);
  for (const NumericAxis& axis : kNumericAxes) {
    if (dice.OneIn(3)) ChooseScale(dice, chart, axis, state.lines);
  }
  ChooseTimeScale(dice, chart, state.lines);
  ChooseFormats(dice, chart, making, state.lines);
  ChooseStoredFormats(dice, sandbox, state.lines);
  chart.Draw();
  return state;
}

}  // namespace test
