// A story and the dialog's message loop take turns. The story hands over one action and is suspended; a tick is posted
// and the action runs. Whichever message loop is innermost by then delivers the tick, and the story goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "support/User.h"
#include "support/Windows.h"

namespace test {
namespace {

constexpr UINT kTick = WM_APP;
constexpr UINT_PTR kIdleTimer = 1;
constexpr SIZE_T kStoryStackBytes = 1 << 21;
constexpr DWORD kPatienceMilliseconds = 20'000;
constexpr int kMostWindowsToClose = 16;

bool QueueHolds(UINT kind) { return HIWORD(GetQueueStatus(kind)) != 0; }

bool TakesInput(HWND window) {
  const std::wstring type = WindowClass(window);
  return IsWindowVisible(window) && IsWindowEnabled(window) && type != L"tooltips_class32" && type != L"ComboLBox";
}

// The system shows its own dialogs only once their loop has found the queue empty.
bool IsAboutToShow(HWND window) { return !IsWindowVisible(window) && IsWindowEnabled(window) && IsMessageBox(window); }

}  // namespace

User::User(const Story& story) : m_story(story) {
  m_pump = CreateWindowExW(0, L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  SetWindowLongPtrW(m_pump, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(m_pump, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PumpProc));
  m_hostWindows = ThreadWindows();
  m_loopFiber = ConvertThreadToFiber(nullptr);
  m_storyFiber = CreateFiber(kStoryStackBytes, RunStory, this);
  messageBoxesAreAnswered = true;
  // Out of the way, so that no tooltip or hot tracking shows in a picture.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, 0);
  PostMessageW(m_pump, kTick, 0, 0);
}

User::~User() {
  messageBoxesAreAnswered = false;
  DeleteFiber(m_storyFiber);
  ConvertFiberToThread();
  DestroyWindow(m_pump);
}

HWND User::Front() const {
  for (HWND window : ThreadWindows()) {
    if (TakesInput(window) && std::ranges::count(m_hostWindows, window) == 0) return window;
  }
  return nullptr;
}

void User::Do(std::function<void()> action) {
  m_action = std::move(action);
  SwitchToFiber(m_loopFiber);
}

void User::WaitUntil(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > kPatienceMilliseconds) throw std::runtime_error("waited in vain");
    m_waiting = true;
    Do([] {});
  }
}

void User::CloseAll() {
  for (int attempt = 0; attempt < kMostWindowsToClose && Front(); ++attempt) {
    const HWND window = Front();
    if (IsMessageBox(window)) {
      ADD_FAILURE() << "Unanswered message box \"" << Narrow(MessageBoxText(window)) << '"';
      Answer(GetDlgItem(window, IDNO) && IsShown(IDNO) ? IDNO : IDCANCEL);
    } else {
      Do([window] { SendMessageW(window, WM_CLOSE, 0, 0); });
    }
  }
}

void CALLBACK User::RunStory(void* self) {
  User& user = *static_cast<User*>(self);
  try {
    user.m_story(user);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "The story ended early: " << error.what();
  }
  user.CloseAll();
  user.m_finished = true;
  user.Do(nullptr);
}

LRESULT CALLBACK User::PumpProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kTick && message != WM_TIMER) return DefWindowProcW(window, message, wParam, lParam);
  KillTimer(window, kIdleTimer);
  reinterpret_cast<User*>(GetWindowLongPtrW(window, GWLP_USERDATA))->OnTick(message == WM_TIMER);
  return 0;
}

void User::OnTick(bool queueIsEmpty) {
  if (!queueIsEmpty && QueueHolds(QS_POSTMESSAGE)) {
    PostMessageW(m_pump, kTick, 0, 0);
    return;
  }
  // Posted messages come before input, so a tick posted again and again would keep the input waiting for ever.
  if (!queueIsEmpty && QueueHolds(QS_INPUT)) m_waiting = true;
  // A timer lets the loop find its queue empty, unless the machine is so busy that it is due at once.
  const std::vector<HWND> windows = ThreadWindows();
  if (windows != m_settledWindows || m_waiting || std::ranges::any_of(windows, IsAboutToShow)) {
    m_settledWindows = windows;
    m_waiting = false;
    SetTimer(m_pump, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
    return;
  }
  for (HWND window : m_settledWindows) {
    if (IsWindowVisible(window)) RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  // What painting has posted is part of the action too.
  if (QueueHolds(QS_POSTMESSAGE)) {
    PostMessageW(m_pump, kTick, 0, 0);
    return;
  }

  SwitchToFiber(m_storyFiber);
  if (m_finished) return;
  PostMessageW(m_pump, kTick, 0, 0);
  std::exchange(m_action, nullptr)();
}

int Drive(const std::function<int()>& open, const Story& story) {
  User user(story);
  const int result = open();
  for (MSG message; !user.m_finished && GetMessageW(&message, nullptr, 0, 0);) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return result;
}

Story ThenOk(Story story) {
  return [story = std::move(story)](User& user) {
    story(user);
    user.Click(IDOK);
  };
}

Story ThenOkIfOpen(Story story) {
  return [story = std::move(story)](User& user) {
    story(user);
    if (user.Front()) user.Click(IDOK);
  };
}

}  // namespace test
