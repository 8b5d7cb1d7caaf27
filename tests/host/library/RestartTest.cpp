// What the user stores in one run of a host is there in the next.
#include "resources/format/DropShadowIds.h"
#include "resources/number/NumberFormatIds.h"
#include "support/ChartTest.h"
#include "support/ColorChoice.h"

namespace {

using test::User;

constexpr COLORREF kMixedColor = RGB(12, 34, 56);
// Set for the second process only: the registry key that the first one wrote to.
constexpr wchar_t kKeyVariable[] = L"TOLVA_FIRST_RUN_KEY";

// Each test runs in two processes. The first stores something through a dialog and calls RunAgain,
// which starts the same program filtered to the same test. There IsSecondRun answers true, so the
// test just looks for what was stored and returns before it could start a third process.
class Restart : public test::ChartTest {
 protected:
  void InPalette(const Story& story) {
    DropShadowRecord shadow{};
    test::Drive([&] { return PromptDropShadowDialog(m_window, nullptr, &shadow, &m_applied); },
                [&](User& user) {
                  user.Tick(IDC_SHADOW_ON);
                  user.Click(IDC_SHADOW_COLOR);
                  story(user);
                });
  }

  static void MixLastCustomColor(User& user) {
    constexpr int kIntoCell = 10;
    const HWND palette = user.Front();
    RECT area;
    GetClientRect(palette, &area);
    // The click lands 10 pixels in from the bottom right corner of the client area. It is posted,
    // not sent, so the call returns without waiting for the palette to handle it, and MixColor can
    // follow.
    user.Do(
        [&] { PostMessageW(palette, WM_RBUTTONDOWN, 0, MAKELPARAM(area.right - kIntoCell, area.bottom - kIntoCell)); });
    MixColor(user, kMixedColor);
  }

  // In the second process, which then takes the settings of the first.
  bool IsSecondRun() {
    const wchar_t* firstRunKey = _wgetenv(kKeyVariable);
    if (firstRunKey) InitTolvaDialog(nullptr, HKEY_CURRENT_USER, firstRunKey, m_sandbox.Folder().c_str());
    return firstRunKey != nullptr;
  }

  // Runs the present test in a process of its own, and answers its exit code.
  DWORD RunAgain() const {
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The first word fills the place of the program name, which CreateProcessW takes from its
    // first argument here. The string is not const because CreateProcessW may write into the
    // command line.
    std::wstring commandLine = L"again --gtest_filter=Restart." + std::wstring(test.begin(), test.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    SetEnvironmentVariableW(kKeyVariable, m_sandbox.KeyPath().c_str());
    const BOOL started =
        CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // The new process received its copy of the environment on creation. The variable has to go
    // again, or the next test in this process would take itself for a second run.
    SetEnvironmentVariableW(kKeyVariable, nullptr);
    if (!started) return GetLastError();

    // Our window has to answer while the other process activates its own.
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
      MSG message;
      // Called for its side effect: it delivers the messages that other threads have sent. Posted
      // messages stay in the queue.
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
    // Stays a failure unless the system fills in the real code.
    DWORD exitCode = EXIT_FAILURE;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
  }
};

TEST_F(Restart, ACustomColourIsInThePaletteOfASecondProcess) {
  const auto showsColor = [](User& user) { return test::Picture::Of(user.Front()).Count(kMixedColor) > 0; };
  if (IsSecondRun()) {
    InPalette([&](User& user) { EXPECT_TRUE(showsColor(user)); });
    return;
  }

  InPalette([&](User& user) {
    // Shows that the colour comes from this test, and was not in the palette before.
    EXPECT_FALSE(showsColor(user));
    MixLastCustomColor(user);
  });
  EXPECT_EQ(RunAgain(), DWORD{EXIT_SUCCESS});
}

TEST_F(Restart, ACustomNumberFormatIsListedInASecondProcess) {
  constexpr wchar_t kFormat[] = L"#,##0.0 \"t\"";
  const auto inCustomCategory = [&](const Story& story) {
    constexpr int kY1 = 0;
    constexpr int kNumbers = 5;
    test::Drive(
        [&] {
          return PromptGridScaleDialog(m_window, nullptr, &m_chart.graph, m_chart.env, &m_chart.selection, kY1,
                                       kNumbers, &m_applied, nullptr, FALSE);
        },
        [&](User& user) {
          user.Pick(IDC_NUMBER_CATEGORY, L"Custom");
          story(user);
          // Both runs end with Cancel, so the new format has to be kept although the dialog is
          // never accepted.
          user.Click(IDCANCEL);
        });
  };
  // Exactly one, so a format that is listed twice fails too.
  const auto listsFormat = [&](User& user) { return std::ranges::count(user.Items(IDC_CUSTOM_FORMATS), kFormat) == 1; };
  if (IsSecondRun()) {
    inCustomCategory([&](User& user) { EXPECT_TRUE(listsFormat(user)); });
    return;
  }

  inCustomCategory([&](User& user) {
    EXPECT_FALSE(listsFormat(user));
    user.Type(IDC_CUSTOM_FORMAT, kFormat);
    // No button adds the format; the focus just leaves the edit field before the dialog is
    // cancelled.
    user.Focus(IDC_CUSTOM_FORMATS);
  });
  EXPECT_EQ(RunAgain(), DWORD{EXIT_SUCCESS});
}

}  // namespace
