#pragma once

#include "mfc/Controls.h"

class CBaseDialog;

/// An edit box for one number, written as the viewing locale writes it. It takes only characters that can form a
/// number, and does not let the focus go while its entry is unreadable or out of range, unless to the dialog's Cancel
/// button.
class CNumberEdit : public CEdit {
 public:
  /// The range of a new box runs from minus this to this.
  static constexpr double kWidestBound = 9.99999999e307;

  CNumberEdit();

  /// With `strict` the bounds themselves are invalid.
  void SetRange(double minimum, double maximum, BOOL strict = FALSE);
  /// A further lower bound, which counts for `IsValid` and the range message but not for `GetValue`.
  void SetLowerLimit(BOOL enable, double limit);
  /// FALSE makes it a box for whole numbers.
  void SetRealMode(BOOL real) { m_realMode = real; }
  /// The box keeps quiet about a bad entry when it is left for one of that dialog's sliders.
  void SetOwnerDialog(CBaseDialog* dialog) { m_ownerDialog = dialog; }

  /// Shows `value` and stores it as the one that a bad entry falls back to, or to the accepted value nearest to it.
  /// Raises EN_CHANGE as typing does.
  void SetValue(double value);
  /// The entry, clamped to the range; 0 when the box is empty or has no window.
  double GetValue(BOOL* isEmpty = nullptr) const;
  /// Stores `GetValue` as the value to fall back to, and returns it.
  double UpdateValue();
  /// Whether the entry reads as a number of the viewing locale that the range takes. An empty box counts as 0.
  BOOL IsValid() const;
  /// TRUE when the box takes what the user has entered, or is hidden or disabled, or shows a value that was set.
  /// Otherwise it says what it takes, as when it loses the focus, falls back and keeps the focus.
  BOOL CheckEntry();
  /// `CheckEntry` of every box in the window, the focused one first, up to the first that refuses its entry.
  static BOOL CheckEntriesIn(const CWnd& window);

  CString FormatValue(double value) const;
  /// The number that `text` starts with, or 0.
  double ParseText(CString text) const;
  BOOL IsCharAllowed(UINT character) const;
  /// Types a character past the filter.
  void SendCharDirect(UINT character);

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  static constexpr double kDefaultLowerLimit = 1e-300;

  void OnChar(UINT character, UINT repeatCount, UINT flags);
  void OnLoseFocus(CWnd* next);
  void OnKillFocus();
  void RefuseEntry(bool tell);
  bool IsCancelButton(HWND window) const;
  /// Whether every character of the text has its place in a number as the viewing locale writes one.
  bool CanRead(std::wstring_view text) const;
  bool IsGroupedRightly(std::wstring_view integerPart) const;
  double EffectiveMinimum() const;
  bool Accepts(double value) const;
  /// Whether the value is accepted once it is written into the box and read back.
  bool AcceptsShown(double value) const;
  /// What a refused entry falls back to: the accepted value nearest to `value`, or `value` when none is.
  double NearestAccepted(double value) const;
  bool IsLeftForSlider() const;

  double m_minimum = -kWidestBound;
  double m_maximum = kWidestBound;
  bool m_strict = false;
  bool m_useLowerLimit = false;
  double m_lowerLimit = kDefaultLowerLimit;
  double m_value = 0;
  bool m_realMode = true;
  bool m_passThrough = false;
  CString m_thousandSeparator;
  CString m_decimalSeparator;
  /// The sizes of the digit groups from the right, as LOCALE_SGROUPING lists them; a last 0 repeats the one before.
  CString m_grouping;
  CBaseDialog* m_ownerDialog = nullptr;
  /// Where the focus goes while the box loses it.
  HWND m_nextFocus = nullptr;
};
