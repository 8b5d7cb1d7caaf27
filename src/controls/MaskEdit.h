#pragma once

#include "mfc/Controls.h"

/// An edit box that overwrites, takes a character only where its mask allows it, and types fixed characters itself.
///
/// A mask has one character per position:
///   0  a digit that can stand there in a date or a time     9  a digit or a blank
///   #  a digit, a blank, k or m                              &  any printable character
///   L  a letter                                              ?  a letter or a blank
///   A  a letter or a digit                                   a  a letter, a digit or a blank
class CMaskEdit : public CEdit {
 public:
  /// In `literal`, which must be as long as the mask, an underscore is a position that the user fills.
  /// `validCharacters` are taken at every position. Without a mask the box is a plain edit box.
  void SetMask(const wchar_t* mask, const wchar_t* literal = nullptr, const wchar_t* validCharacters = nullptr);
  /// Types a character without checking it.
  void SendCharDirect(wchar_t character);

 protected:
  /// Whether the digits of the mask are those of day/month/year or of hours:minutes.
  enum class DigitRules { Date, Time };

  const MessageMap& GetMessageMap() const override;

  DigitRules m_digitRules = DigitRules::Date;

 private:
  int GetCaret() const;
  bool TypeLiteralAtCaret();
  bool CheckChar(wchar_t character);
  bool MaskAccepts(wchar_t character, int position) const;
  wchar_t HighestDigitAt(int position) const;

  void OnChar(UINT character, UINT repeatCount, UINT flags);
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);

  bool m_useMask = false;
  CString m_mask;
  CString m_literal;
  CString m_validCharacters;
  /// Set while the box types a character to itself.
  bool m_passThrough = false;
};
