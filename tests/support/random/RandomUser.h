#pragma once

#include <vector>

#include "support/User.h"
#include "support/random/Dice.h"

namespace test {

// Works whatever is in front with no idea of what it is for, and does only what a mouse and a keyboard could.
class RandomUser {
 public:
  // "The dialog" is the one that `host` owns, not a popup or a dialog opened from it.
  RandomUser(User& user, Dice& dice, HWND host) : m_user(user), m_dice(dice), m_host(host) {}

  bool IsDialogOpen() const { return m_user.Front() != nullptr; }
  // One action. Now and then it closes the dialog.
  void Act();
  // Answers the message boxes, and closes the popups and dialogs, that stand in front of the dialog.
  void ReturnToDialog();
  // Gives the dialog's Apply command, even where its button is hidden: a short way for OK and opening it again.
  void Apply();
  // Ends the dialog with IDOK or IDCANCEL; with the latter when it refuses the former.
  void Close(int button);

  // False when the Apply button has surely not been pressed.
  bool MayHaveApplied() const { return m_mayHaveApplied; }

 private:
  bool IsDialogInFront() const;
  HWND ChooseControl(HWND front);
  void Work(HWND control);
  bool TakeFocus(HWND control);
  void Click(HWND button);
  void ClickIfOffered(int id);
  void Type(HWND edit);
  void Pick(HWND list);
  void Slide(HWND slider);
  void ChooseTab(HWND strip);
  void PressKey();
  void UseMouse(HWND window, const RECT& screenArea);
  void AnswerMessageBox();
  void AnswerCommonDialog();

  User& m_user;
  Dice& m_dice;
  const HWND m_host;
  HWND m_lastControl = nullptr;
  std::vector<HWND> m_spentControls;
  bool m_mayHaveApplied = false;
};

}  // namespace test
