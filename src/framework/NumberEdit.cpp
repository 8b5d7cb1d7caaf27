#include "framework/NumberEdit.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <vector>

#include "framework/BaseDialog.h"
#include "library/LocaleInfo.h"
#include "mfc/ScopedValue.h"
#include "resources/framework/NumberEditIds.h"

namespace {

constexpr wchar_t kExponentLetter = L'e';
constexpr wchar_t kMinusSign = L'-';
// Only in an exponent, where the box writes it itself.
constexpr wchar_t kPlusSign = L'+';
constexpr wchar_t kGroupSizeSeparator = L';';
constexpr UINT kSimpleBeep = 0xFFFFFFFF;

// Fixed notation serves the magnitudes between these two, and those that count as zero.
constexpr double kLargestFixed = 1e6;
constexpr double kSmallestFixed = 1e-6;
constexpr double kLargestZero = 1e-308;

// The steps by which a fallback moves inside an open or finely shown bound: from the last decimal that is shown.
constexpr double kFinestStep = 1e-8;
constexpr double kStepGrowth = 10;

/// The message box takes the focus from whichever box has it by then, and that one must not answer with another.
bool g_refusingEntry = false;

/// A locale that Windows does not know has none; the box then writes and reads the C library's point.
CString DecimalSeparator() {
  const CString separator = GetLocaleText(LOCALE_SDECIMAL);
  return separator.IsEmpty() ? CString(L".") : separator;
}

int RoundToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::floor(value + 0.5), INT_MIN, INT_MAX));
}

/// Up to eight decimals, without trailing zeros, in the C locale.
CString FormatReal(double value) {
  const double magnitude = std::abs(value);
  if (magnitude <= kLargestZero) return L"0";

  const bool fixed = magnitude >= kSmallestFixed && magnitude <= kLargestFixed;
  const CString text = CString::Formatted(fixed ? L"%.08f" : L"%.08e", value);
  const int mantissaLength = fixed ? text.GetLength() : text.Find(kExponentLetter);
  return text.Left(mantissaLength).TrimRight(L"0").TrimRight(L".") + text.Mid(mantissaLength);
}

}  // namespace

CNumberEdit::CNumberEdit()
    : m_thousandSeparator(GetLocaleText(LOCALE_STHOUSAND)),
      m_decimalSeparator(DecimalSeparator()),
      m_grouping(GetLocaleText(LOCALE_SGROUPING)) {}

const MessageMap& CNumberEdit::GetMessageMap() const {
  static const MessageMap map{CEdit::GetMessageMap(),
                              {
                                  on::Char(&CNumberEdit::OnChar),
                                  on::KillFocus(&CNumberEdit::OnLoseFocus),
                                  on::ReflectedControl(EN_KILLFOCUS, &CNumberEdit::OnKillFocus),
                              }};
  return map;
}

void CNumberEdit::SetRange(double minimum, double maximum, BOOL strict) {
  m_minimum = minimum;
  m_maximum = maximum;
  m_strict = strict;
}

void CNumberEdit::SetLowerLimit(BOOL enable, double limit) {
  m_useLowerLimit = enable;
  m_lowerLimit = limit;
}

void CNumberEdit::SetValue(double value) {
  m_value = value;
  SetWindowText(FormatValue(value));
}

double CNumberEdit::GetValue(BOOL* isEmpty) const {
  const CString text = GetWindowText();
  if (isEmpty) *isEmpty = text.IsEmpty();
  if (text.IsEmpty()) return 0;

  // Not std::clamp: the bounds come from the chart, which may have them the wrong way round.
  const double value = ParseText(text);
  return std::min(std::max(std::isnan(value) ? 0 : value, m_minimum), m_maximum);
}

double CNumberEdit::UpdateValue() {
  m_value = GetValue();
  return m_value;
}

BOOL CNumberEdit::IsValid() const {
  const CString text = GetWindowText();
  return CanRead(text.View()) && Accepts(ParseText(text));
}

// A pasted text gets past the character filter, and the rest of it would be dropped unseen: "1.234,5" read as 1.234
// where the comma is the decimal separator.
bool CNumberEdit::CanRead(std::wstring_view text) const {
  if (text.empty()) return true;
  std::size_t at = 0;
  const auto take = [&](std::wstring_view expected) {
    if (expected.empty() || !text.substr(at).starts_with(expected)) return false;
    at += expected.size();
    return true;
  };
  const auto takeDigits = [&] {
    const std::size_t first = at;
    while (at < text.size() && text[at] >= L'0' && text[at] <= L'9') ++at;
    return at - first;
  };

  take({&kMinusSign, 1});
  const std::size_t integerStart = at;
  std::size_t digits = 0;
  for (;;) {
    if (const std::size_t run = takeDigits()) {
      digits += run;
    } else if (!take(m_thousandSeparator.View())) {
      break;
    }
  }
  if (!IsGroupedRightly(text.substr(integerStart, at - integerStart))) return false;
  if (m_realMode && take(m_decimalSeparator.View())) digits += takeDigits();
  if (digits == 0) return false;
  if (m_realMode && take({&kExponentLetter, 1})) {
    if (!take({&kMinusSign, 1})) take({&kPlusSign, 1});
    if (takeDigits() == 0) return false;
  }
  return at == text.size();
}

// The groups must have the sizes that the locale gives them, from the right; the leftmost may be shorter.
bool CNumberEdit::IsGroupedRightly(std::wstring_view integerPart) const {
  std::vector<std::size_t> groups;
  const std::wstring_view separator = m_thousandSeparator.View();
  for (std::size_t start = 0;;) {
    const std::size_t end = separator.empty() ? integerPart.npos : integerPart.find(separator, start);
    groups.push_back((end == integerPart.npos ? integerPart.size() : end) - start);
    if (end == integerPart.npos) break;
    start = end + separator.size();
  }
  if (groups.size() == 1) return true;

  std::vector<std::size_t> sizes;
  bool repeats = false;
  for (const wchar_t* size = m_grouping; *size;) {
    wchar_t* end = nullptr;
    const long value = std::wcstol(size, &end, 10);
    if (value > 0) sizes.push_back(static_cast<std::size_t>(value));
    repeats = value == 0 && !sizes.empty();
    if (*end != kGroupSizeSeparator) break;
    size = end + 1;
  }
  constexpr std::size_t kUngrouped = std::numeric_limits<std::size_t>::max();
  const auto sizeFromRight = [&](std::size_t index) {
    if (index < sizes.size()) return sizes[index];
    return repeats ? sizes.back() : kUngrouped;
  };
  if (sizes.empty()) return false;
  for (std::size_t index = 0; index + 1 < groups.size(); ++index) {
    if (groups[groups.size() - 1 - index] != sizeFromRight(index)) return false;
  }
  return groups.front() > 0 && groups.front() <= sizeFromRight(groups.size() - 1);
}

bool CNumberEdit::Accepts(double value) const {
  if (!std::isfinite(value)) return false;
  const double minimum = EffectiveMinimum();
  return m_strict ? value > minimum && value < m_maximum : value >= minimum && value <= m_maximum;
}

bool CNumberEdit::AcceptsShown(double value) const { return Accepts(ParseText(FormatValue(value))); }

// The range may have moved since the value was stored, so that the value itself would be refused again. A bound is
// not always accepted either: it may be open, or lose digits when shown, so the nearest value may lie a little inside.
double CNumberEdit::NearestAccepted(double value) const {
  const double minimum = EffectiveMinimum();
  const double nearest = std::isnan(value) ? minimum : std::min(std::max(value, minimum), m_maximum);
  if (AcceptsShown(nearest)) return nearest;
  if (!(minimum < m_maximum)) return value;

  const double inward = nearest < m_maximum ? 1 : -1;
  for (double step = kFinestStep; step < m_maximum - minimum; step *= kStepGrowth) {
    if (AcceptsShown(nearest + inward * step)) return nearest + inward * step;
  }
  const double middle = minimum / 2 + m_maximum / 2;
  return AcceptsShown(middle) ? middle : value;
}

CString CNumberEdit::FormatValue(double value) const {
  if (!m_realMode) return CString::Formatted(L"%d", RoundToInt(value));
  CString text = FormatReal(value);
  text.Replace(L".", m_decimalSeparator);
  return text;
}

double CNumberEdit::ParseText(CString text) const {
  text.Replace(m_thousandSeparator, L"");
  text.Replace(m_decimalSeparator, L".");
  return ParseDouble(text.View());
}

BOOL CNumberEdit::IsCharAllowed(UINT character) const {
  const auto typed = static_cast<wchar_t>(character);
  if (!std::iswprint(typed) || (typed >= L'0' && typed <= L'9')) return TRUE;
  if (typed == kMinusSign || m_thousandSeparator.Find(typed) >= 0) return TRUE;
  return m_realMode && (typed == kExponentLetter || m_decimalSeparator.Find(typed) >= 0);
}

void CNumberEdit::SendCharDirect(UINT character) {
  const ScopedValue passThrough(m_passThrough, true);
  SendMessage(WM_CHAR, character, 1);
}

void CNumberEdit::OnChar(UINT character, UINT, UINT) {
  if (m_passThrough || IsCharAllowed(character)) {
    Default();
  } else {
    MessageBeep(kSimpleBeep);
  }
}

void CNumberEdit::OnLoseFocus(CWnd* next) {
  // The edit control tells its parent, and so this box, while it handles the message.
  const ScopedValue heading(m_nextFocus, next ? next->m_hWnd : nullptr);
  Default();
}

void CNumberEdit::OnKillFocus() {
  // A box that is no longer shown loses the focus because its dialog or page is closing.
  if (g_refusingEntry || !IsWindowVisible()) return;
  // An entry that is accepted is the one that a later refused entry falls back to.
  if (IsValid()) {
    UpdateValue();
    return;
  }
  // Whatever the box holds, Cancel is to end the dialog at the first click.
  if (IsCancelButton(m_nextFocus)) {
    SetValue(NearestAccepted(m_value));
    return;
  }
  RefuseEntry(!IsLeftForSlider());
}

// A value that was set may lie outside the range, as a light dragged beyond the end of its slider does.
BOOL CNumberEdit::CheckEntry() {
  if (!IsWindowVisible() || !IsWindowEnabled() || !GetModify() || IsValid()) return TRUE;
  // While a box says what it takes, its message box has the focus, and the others wait.
  if (!g_refusingEntry) RefuseEntry(true);
  return FALSE;
}

BOOL CNumberEdit::CheckEntriesIn(const CWnd& window) {
  const auto boxOf = [](HWND control) { return dynamic_cast<CNumberEdit*>(FromHandlePermanent(control)); };
  CNumberEdit* focused = boxOf(::GetFocus());
  if (focused && ::IsChild(window.m_hWnd, focused->m_hWnd) && !focused->CheckEntry()) return FALSE;

  // Gathered first: a box that refuses runs a message box, while which windows may come and go.
  std::vector<HWND> controls;
  EnumChildWindows(
      window.m_hWnd,
      [](HWND control, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(control);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&controls));
  return std::ranges::all_of(controls, [&](HWND control) {
    CNumberEdit* box = ::IsWindow(control) ? boxOf(control) : nullptr;
    return !box || box->CheckEntry();
  });
}

void CNumberEdit::RefuseEntry(bool tell) {
  const double fallback = NearestAccepted(m_value);
  const ScopedValue refusing(g_refusingEntry, true);
  if (tell) {
    MessageBox(CString::Formatted(IDS_NUMBER_OUT_OF_RANGE, FormatValue(EffectiveMinimum()), FormatValue(m_maximum)),
               CString::FromResource(IDS_NUMBER_ERROR_CAPTION));
  }
  SetValue(fallback);
  SetFocus();
  SetSel(0, GetWindowTextLength());
}

bool CNumberEdit::IsCancelButton(HWND window) const {
  return window && ::GetDlgCtrlID(window) == IDCANCEL && GetAncestor(window, GA_ROOT) == GetAncestor(m_hWnd, GA_ROOT);
}

double CNumberEdit::EffectiveMinimum() const { return m_useLowerLimit ? std::max(m_minimum, m_lowerLimit) : m_minimum; }

bool CNumberEdit::IsLeftForSlider() const {
  CPoint cursor;
  return m_ownerDialog && GetCursorPos(&cursor) && m_ownerDialog->IsPointOnSlider(cursor);
}
