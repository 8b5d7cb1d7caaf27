#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Picture.h"

namespace test {

class User;

using Story = std::function<void(User&)>;

// Acts in a running modal dialog as a user would:
//
//   const int result = Drive([&] { return PromptTitleDialog(...); }, [&](User& user) {
//     user.Type(IDC_TITLE_TEXT, L"Sales");
//     user.Click(IDOK);
//   });
//
// The story runs on a fiber of the dialog's thread. Every action returns once the thread is idle again and has
// painted, be it in the same dialog, in one that the action opened, or after the last one closed; nothing sleeps.
// Controls are looked up in the front window and its pages. Acting on one that is missing, hidden or disabled fails the
// test and ends the story. Whatever a story leaves open is cancelled; a message box left unanswered fails the test.
class User {
 public:
  // Clicks a button, check or radio.
  void Click(int id);
  // Clicks a check unless it is in that state already.
  void Tick(int id, bool ticked = true);
  // Types over the text of an edit. The focus stays in it.
  void Type(int id, std::wstring_view text);
  // Chooses an entry of a combo box or list box.
  void Pick(int id, int index);
  void Pick(int id, std::wstring_view text);
  void Slide(int id, int position);
  // The same for a control that the caller has found, and has given the focus.
  void Click(HWND button);
  void Pick(HWND list, int index);
  void Slide(HWND slider, int position);
  void ChooseTab(std::wstring_view caption);
  // Presses a key on the focused window; `modifier` is VK_SHIFT, VK_CONTROL or 0.
  void Press(UINT key, UINT modifier = 0);
  void Focus(int id);
  // The left mouse button, at points of the window's client area.
  void ClickAt(HWND window, POINT point, UINT modifier = 0);
  void DoubleClickAt(HWND window, POINT point);
  void Drag(HWND window, POINT from, POINT to);
  // The same with the right button.
  void RightDrag(HWND window, POINT from, POINT to);
  // Presses a button of the message box in front, and returns the box's text.
  std::wstring Answer(int button = IDOK);
  // Anything else, run from the message loop like the actions above.
  void Do(std::function<void()> action);
  // Lets timers run until the condition holds.
  void WaitUntil(const std::function<bool()>& condition);

  // The dialog, popup or message box in front; null once all are closed.
  HWND Front() const;
  // A control, shown or not; null when there is none.
  HWND Find(int id) const;
  HWND Control(int id) const;
  std::wstring Caption() const;
  std::wstring Text(int id) const;
  bool IsShown(int id) const;
  bool IsEnabled(int id) const;
  bool IsTicked(int id) const;
  /// The entries of a list or combo, or the captions of a tab strip.
  std::vector<std::wstring> Items(int id) const;
  int Selection(int id) const;
  std::wstring SelectedText(int id) const;
  int Position(int sliderId) const;
  std::vector<std::wstring> Tabs() const;
  std::wstring CurrentTab() const;
  // The tip of a control, or of the area of a hidden one; nothing when it is no tool.
  std::optional<std::wstring> ToolTip(int id);
  // What the screen shows where the control is; two pictures compare equal when every pixel does.
  Picture Look(int id) const;

  // Fails the test when controls of the front window overlap, stick out or clip their text, or when it cuts off cells
  // that it paints itself. The front window may be a popup or a palette. With TOLVA_SHOTS set to a folder, also saves
  // its picture there as <name>.bmp.
  void Inspect(std::string_view name);

 private:
  friend int Drive(const std::function<int()>& open, const Story& story);

  explicit User(const Story& story);
  ~User();

  HWND Usable(int id) const;
  HWND TabStrip() const;
  void Mouse(HWND window, UINT message, POINT point, WPARAM keys);
  void CloseAll();

  static void CALLBACK RunStory(void* user);
  static LRESULT CALLBACK PumpProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnTick(bool queueIsEmpty);

  const Story& m_story;
  std::vector<HWND> m_hostWindows;
  std::vector<HWND> m_settledWindows;
  HWND m_pump = nullptr;
  void* m_loopFiber = nullptr;
  void* m_storyFiber = nullptr;
  std::function<void()> m_action;
  bool m_waiting = false;
  bool m_finished = false;
};

// Calls `open`, which runs a modal dialog, plays the story in it, and returns what `open` returned.
int Drive(const std::function<int()>& open, const Story& story);

// The story, and then a click on OK.
Story ThenOk(Story story);
// The same for a story that may close the dialog by itself.
Story ThenOkIfOpen(Story story);

}  // namespace test
