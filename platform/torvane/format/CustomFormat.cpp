#include "torvane/format/CustomFormat.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "torvane/format/Decimal.h"
#include "torvane/format/Notation.h"

namespace torvane {
namespace {

/// "[>=1000]": the outcomes of comparing a value with the limit that satisfy it.
struct Condition {
  bool below = false;
  bool equal = false;
  bool above = false;
  double limit = 0;

  bool Holds(double value) const { return value < limit ? below : value > limit ? above : equal; }
  bool OnlyHoldsBelowZero() const { return !above && (limit < 0 || (limit == 0 && !equal)); }
};

/// The digit places on one side of the point, and the literal text around them.
struct Places {
  std::wstring marks;                   // '0' or '#' for each place.
  std::vector<std::wstring> texts{{}};  // One before each place, and one after the last.

  int Count() const { return static_cast<int>(marks.size()); }
};

struct Section {
  std::vector<Condition> conditions;
  std::optional<COLORREF> color;
  Places whole;
  Places fraction;
  bool hasPoint = false;
  bool grouped = false;
  int power = 0;
  wchar_t exponentLetter = 0;
  bool exponentPlus = false;
  int exponentDigits = 0;
  std::wstring afterExponent;

  Places& OpenPlaces() { return hasPoint ? fraction : whole; }
  std::wstring& OpenText() { return exponentLetter ? afterExponent : OpenPlaces().texts.back(); }
};

bool StartsWithAny(std::wstring_view text, std::wstring_view characters) {
  return !text.empty() && characters.find(text.front()) != characters.npos;
}

/// Removes the longest run of the characters from the front of the text, and answers it.
std::wstring_view TakeRun(std::wstring_view& text, std::wstring_view characters) {
  const std::wstring_view run = text.substr(0, text.find_first_not_of(characters));
  text.remove_prefix(run.size());
  return run;
}

/// Removes the text up to and including the closing character, and answers what stood before that. Nothing, and the
/// text left alone, when the character never comes.
std::optional<std::wstring_view> TakeUntil(std::wstring_view& text, wchar_t closing) {
  const size_t end = text.find(closing);
  if (end == text.npos) return std::nullopt;
  const std::wstring_view inside = text.substr(0, end);
  text.remove_prefix(end + 1);
  return inside;
}

/// False when the bracket holds neither a colour nor a comparison with a number.
bool ParseBracket(std::wstring_view inside, Section& section) {
  const std::wstring_view relation = TakeRun(inside, L"<=>");
  if (relation.empty()) {
    section.color = NamedColor(inside);
    return section.color.has_value();
  }
  TakeRun(inside, L" +");
  const auto has = [relation](wchar_t sign) { return relation.find(sign) != relation.npos; };
  Condition condition{.below = has(L'<'), .equal = has(L'='), .above = has(L'>')};
  const std::string limit(inside.begin(), inside.end());
  const auto [end, error] = std::from_chars(limit.data(), limit.data() + limit.size(), condition.limit);
  if (error != std::errc{} || end != limit.data() + limit.size()) return false;
  section.conditions.push_back(condition);
  return true;
}

/// False when what follows the letter is no exponent; nothing when it is one that has no digits to belong to.
std::optional<bool> ParseExponent(wchar_t letter, std::wstring_view& pattern, Section& section) {
  std::wstring_view rest = pattern;
  const std::wstring_view sign = TakeRun(rest, L"+-");
  const std::wstring_view digits = TakeRun(rest, L"0#");
  if (digits.empty()) return false;
  if (section.whole.Count() + section.fraction.Count() == 0) return std::nullopt;
  section.exponentLetter = letter;
  section.exponentPlus = sign == L"+";
  section.exponentDigits = static_cast<int>(std::ranges::count(digits, L'0'));
  pattern = rest;
  return true;
}

/// False when the character is no part of the number; nothing when it cannot be read.
std::optional<bool> ParseNumberMark(wchar_t mark, std::wstring_view& pattern, Section& section) {
  if (section.exponentLetter) return false;
  switch (mark) {
    case L'0':
    case L'#':
      section.OpenPlaces().marks += mark;
      section.OpenPlaces().texts.emplace_back();
      return true;
    case L'.':
      if (section.hasPoint || !StartsWithAny(pattern, L"0#")) return false;
      return section.hasPoint = true;
    case L',':
      if (section.hasPoint || section.whole.marks.empty() || !StartsWithAny(pattern, L"0#")) return false;
      return section.grouped = true;
    case L'E':
    case L'e': return ParseExponent(mark, pattern, section);
    default: return false;
  }
}

/// Nothing for a text that is no format.
std::optional<std::vector<Section>> Parse(std::wstring_view pattern) {
  std::vector<Section> sections(1);
  while (!pattern.empty()) {
    Section& section = sections.back();
    const wchar_t mark = pattern.front();
    pattern.remove_prefix(1);
    if (mark == L';') {
      sections.emplace_back();
    } else if (mark == L'[') {
      const std::optional<std::wstring_view> inside = TakeUntil(pattern, L']');
      if (!inside || !ParseBracket(*inside, section)) return std::nullopt;
    } else if (mark == L'"' || mark == L'\'') {
      const std::optional<std::wstring_view> quoted = TakeUntil(pattern, mark);
      if (!quoted) return std::nullopt;
      section.OpenText() += *quoted;
    } else if (const std::optional<bool> isNumber = ParseNumberMark(mark, pattern, section); !isNumber) {
      return std::nullopt;
    } else if (!*isNumber) {
      if (mark == L'%') section.power += kPercentPower;
      section.OpenText() += mark;
    }
  }
  return sections;
}

/// Digits fill the places from the right; the first place takes those that are left over.
std::wstring WholeText(const Decimal& number, const Section& section) {
  const Places& places = section.whole;
  const int firstZero = static_cast<int>(std::min(places.marks.find(L'0'), places.marks.size()));
  const std::wstring digits = ZeroPadded(number.Whole(), places.Count() - firstZero);
  const std::wstring separator = section.grouped ? ThousandSeparator() : L"";
  const int length = static_cast<int>(digits.size());

  std::wstring text = places.texts.front();
  for (int rank = std::max(length, places.Count()) - 1; rank >= 0; --rank) {
    if (rank < length) {
      text += digits[length - 1 - rank];
      if (rank > 0 && rank % kThousandsGroup == 0) text += separator;
    }
    if (rank < places.Count()) text += places.texts[places.Count() - rank];
  }
  return text;
}

std::wstring FractionText(const Decimal& number, const Places& places) {
  const std::wstring digits = number.Fraction(static_cast<int>(places.marks.rfind(L'0') + 1));
  std::wstring text = digits.empty() ? L"" : DecimalSeparator();
  for (size_t place = 0; place < places.marks.size(); ++place) {
    if (place < digits.size()) text += digits[place];
    text += places.texts[place + 1];
  }
  return text;
}

NumberText Render(double value, const Section& section, bool showMinus) {
  if (section.whole.Count() + section.fraction.Count() == 0) return {section.whole.texts.front(), section.color};

  Decimal number(value);
  number.Shift(section.power);
  std::wstring exponent;
  if (section.exponentLetter) {
    const int power = number.Normalize(section.whole.Count(), section.fraction.Count());
    exponent = section.exponentLetter + ExponentText(power, section.exponentDigits, section.exponentPlus);
  } else {
    number.RoundToPlaces(section.fraction.Count());
  }
  const wchar_t* sign = showMinus && value < 0 && !number.IsZero() ? L"-" : L"";
  return {sign + WholeText(number, section) + FractionText(number, section.fraction) + exponent + section.afterExponent,
          section.color};
}

NumberText RenderBySign(double value, const std::vector<Section>& sections) {
  enum { kPositive, kNegative, kZero };
  const size_t own = value < 0 ? kNegative : value == 0 ? kZero : kPositive;
  return own < sections.size() ? Render(value, sections[own], false) : Render(value, sections[kPositive], true);
}

}  // namespace

std::optional<NumberText> FormatCustom(double value, std::wstring_view pattern) {
  if (pattern.empty()) return NumberText{GeneralText(value)};
  const std::optional<std::vector<Section>> parsed = Parse(pattern);
  if (!parsed) return std::nullopt;
  const std::vector<Section>& sections = *parsed;
  if (std::ranges::all_of(sections, [](const Section& section) { return section.conditions.empty(); })) {
    return RenderBySign(value, sections);
  }
  for (const Section& section : sections) {
    if (std::ranges::all_of(section.conditions, [value](const Condition& test) { return test.Holds(value); })) {
      // A section for negative numbers alone marks them in its own way.
      return Render(value, section, std::ranges::none_of(section.conditions, &Condition::OnlyHoldsBelowZero));
    }
  }
  return NumberText{GeneralText(value)};
}

bool IsCustomFormat(std::wstring_view pattern) { return pattern.empty() || Parse(pattern).has_value(); }

}  // namespace torvane
