#include "framework/NumberEdit.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "framework/BaseDialog.h"
#include "library/LocaleInfo.h"
#include "mfc/ScopedValue.h"
#include "resources/framework/NumberEditIds.h"

namespace {

constexpr wchar_t kExponentLetter = L'e';
constexpr wchar_t kMinusSign = L'-';
constexpr UINT kSimpleBeep = 0xFFFFFFFF;

// Fixed notation serves the magnitudes between these two, and those that count as zero.
constexpr double kLargestFixed = 1e6;
constexpr double kSmallestFixed = 1e-6;
constexpr double kLargestZero = 1e-308;

/// The message box takes the focus from whichever box has it by then, and that one must not answer with another.
bool g_refusingEntry = false;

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
    : m_thousandSeparator(GetLocaleText(LOCALE_STHOUSAND)), m_decimalSeparator(GetLocaleText(LOCALE_SDECIMAL)) {}

const MessageMap& CNumberEdit::GetMessageMap() const {
  static const MessageMap map{CEdit::GetMessageMap(),
                              {
                                  on::Char(&CNumberEdit::OnChar),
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
  const double value = ParseText(GetWindowText());
  if (!std::isfinite(value)) return FALSE;
  const double minimum = EffectiveMinimum();
  return m_strict ? value > minimum && value < m_maximum : value >= minimum && value <= m_maximum;
}

CString CNumberEdit::FormatValue(double value) const {
  if (!m_realMode) return CString::Formatted(L"%d", RoundToInt(value));
  CString text = FormatReal(value);
  if (!m_decimalSeparator.IsEmpty()) text.Replace(L".", m_decimalSeparator);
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

void CNumberEdit::OnKillFocus() {
  // A box that is no longer shown loses the focus because its dialog or page is closing.
  if (g_refusingEntry || !IsWindowVisible() || IsValid()) return;
  const ScopedValue refusing(g_refusingEntry, true);

  if (!IsLeftForSlider()) {
    MessageBox(CString::Formatted(IDS_NUMBER_OUT_OF_RANGE, FormatValue(EffectiveMinimum()), FormatValue(m_maximum)),
               CString::FromResource(IDS_NUMBER_ERROR_CAPTION));
  }
  SetValue(m_value);
  SetFocus();
  SetSel(0, GetWindowTextLength());
}

double CNumberEdit::EffectiveMinimum() const { return m_useLowerLimit ? std::max(m_minimum, m_lowerLimit) : m_minimum; }

bool CNumberEdit::IsLeftForSlider() const {
  CPoint cursor;
  return m_ownerDialog && GetCursorPos(&cursor) && m_ownerDialog->IsPointOnSlider(cursor);
}
