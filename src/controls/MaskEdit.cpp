/*
 * Filters typed characters through a mask. OnChar passes a character to CheckChar, which first
 * types the fixed characters at the caret and then tests the position reached. An accepted
 * character replaces the one after the caret, and a fixed character that follows is typed at once.
 * The box types these through its own WM_CHAR handler, with m_passThrough set to skip the check.
 */
#include "controls/MaskEdit.h"

#include <cwctype>

#include "mfc/ScopedValue.h"

namespace {

constexpr wchar_t kUserPosition = L'_';
constexpr UINT kSimpleBeep = 0xFFFFFFFF;

/// A pair of digits in a date or a time, and the highest number that it can hold.
struct DigitPair {
  // Index of the tens digit in the mask; the units digit comes right after it.
  int position;
  wchar_t highestTens;
  /// Binds only after the highest tens.
  wchar_t highestUnits;
};

// In 00/00/0000 the day starts at 0 and the month at 3. The year's positions match no pair, so
// they take any digit.
constexpr DigitPair kDayAndMonth[] = {{0, L'3', L'1'}, {3, L'1', L'2'}};
constexpr DigitPair kHoursAndMinutes[] = {{0, L'2', L'3'}, {3, L'5', L'9'}};

}  // namespace

const MessageMap& CMaskEdit::GetMessageMap() const {
  static const MessageMap map{CEdit::GetMessageMap(),
                              {
                                  on::Char(&CMaskEdit::OnChar),
                                  on::KeyDown(&CMaskEdit::OnKeyDown),
                              }};
  return map;
}

void CMaskEdit::SetMask(const wchar_t* mask, const wchar_t* literal, const wchar_t* validCharacters) {
  m_useMask = mask && *mask;
  if (!m_useMask) return;
  m_mask = mask;
  if (literal) m_literal = literal;
  // A literal of another length cannot be matched to the mask by position, so it is dropped and no
  // fixed characters are typed.
  if (m_literal.GetLength() != m_mask.GetLength()) m_literal.Empty();
  m_validCharacters = validCharacters;
}

void CMaskEdit::SendCharDirect(wchar_t character) {
  // SendMessage returns after OnChar has run, so the flag covers just this character.
  const ScopedValue passThrough(m_passThrough, true);
  SendMessage(WM_CHAR, character, 1);
}

int CMaskEdit::GetCaret() const {
  int start = 0;
  int end = 0;
  GetSel(start, end);
  return start;
}

/// False when the position at the caret is the user's.
bool CMaskEdit::TypeLiteralAtCaret() {
  const int position = GetCaret();
  if (position >= m_literal.GetLength() || m_literal.GetAt(position) == kUserPosition) return false;
  SendCharDirect(m_literal.GetAt(position));
  // A box that is read-only or full stays where it is.
  return GetCaret() > position;
}

// With the mask 00/00/0000 and the caret at 2, this types the slash and then checks the character
// against position 3. The slash stays even if the character is refused.
bool CMaskEdit::CheckChar(wchar_t character) {
  SetSel(GetCaret(), GetCaret());
  while (TypeLiteralAtCaret()) {
  }
  const int position = GetCaret();
  return position < m_mask.GetLength() && (m_validCharacters.Find(character) >= 0 || MaskAccepts(character, position));
}

bool CMaskEdit::MaskAccepts(wchar_t character, int position) const {
  const bool digit = character >= L'0' && character <= L'9';
  const bool letter = IsCharAlphaW(character);
  const bool blank = character == L' ';
  switch (m_mask.GetAt(position)) {
    case L'#': return digit || blank || character == L'k' || character == L'm';
    case L'&': return true;
    case L'0': return digit && character <= HighestDigitAt(position);
    case L'9': return digit || blank;
    case L'?': return letter || blank;
    case L'A': return letter || digit;
    case L'L': return letter;
    case L'a': return letter || digit || blank;
    default: return false;
  }
}

// For a day, the first digit goes up to 3. After a 3 the second goes up to 1, after a 2 up to 9.
wchar_t CMaskEdit::HighestDigitAt(int position) const {
  for (const DigitPair& pair : m_digitRules == DigitRules::Date ? kDayAndMonth : kHoursAndMinutes) {
    if (position == pair.position) return pair.highestTens;
    if (position == pair.position + 1 && GetWindowText().GetAt(pair.position) == pair.highestTens) {
      return pair.highestUnits;
    }
  }
  return L'9';
}

void CMaskEdit::OnChar(UINT code, UINT, UINT) {
  const auto character = static_cast<wchar_t>(code);
  // Backspace would pull the later characters out of their mask positions; OnKeyDown holds back
  // Delete for the same reason.
  if (m_useMask && character == L'\b') return;
  // Control characters, such as the one for Ctrl+C, still reach the edit control.
  if (!m_useMask || std::iswcntrl(character)) {
    Default();
    return;
  }
  if (!m_passThrough && !CheckChar(character)) {
    MessageBeep(kSimpleBeep);
    return;
  }

  // Selecting and clearing one character makes typing overwrite. At the end of the text nothing is
  // selected, and the character is appended.
  SetSel(GetCaret(), GetCaret() + 1);
  Clear();
  Default();
  if (!m_passThrough) TypeLiteralAtCaret();
}

void CMaskEdit::OnKeyDown(UINT key, UINT, UINT) {
  if (!m_useMask || (key != VK_INSERT && key != VK_DELETE)) Default();
}
