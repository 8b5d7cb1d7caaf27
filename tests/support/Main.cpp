// The entry of every test program: a crash, a hang or a message box that no test expects fails it.
#include <gtest/gtest.h>
#include <tolva/dialogs.h>
#include <torvane/heap.h>
#include <windows.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/Display.h"
#include "support/Windows.h"

namespace {

constexpr DWORD kDefaultTimeLimitSeconds = 120;

[[noreturn]] void Abandon(const char* why) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::fflush(stdout);
  std::fprintf(stderr, "%s in %s.%s\n", why, test ? test->test_suite_name() : "", test ? test->name() : "");
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  std::abort();
}

// Prints addresses as addr2line wants them: relative to the base that their module was linked for.
void PrintStack() {
  void* frames[48];
  for (void* frame : std::span(frames, CaptureStackBackTrace(0, std::size(frames), frames, nullptr))) {
    HMODULE module = nullptr;
    char path[MAX_PATH] = "";
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<const char*>(frame), &module);
    GetModuleFileNameA(module, path, MAX_PATH);
    std::fprintf(stderr, "  %s %p\n", path, frame);
  }
}

// Vectored, because Windows swallows what is raised inside some of its callbacks.
LONG CALLBACK ReportCrash(EXCEPTION_POINTERS* exception) {
  switch (exception->ExceptionRecord->ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_STACK_OVERFLOW: PrintStack(); Abandon("Crash");
    case STATUS_HEAP_CORRUPTION: PrintStack(); Abandon("Heap fault");
    default: return EXCEPTION_CONTINUE_SEARCH;
  }
}

LRESULT CALLBACK RefuseMessageBoxes(int code, WPARAM wParam, LPARAM lParam) {
  const auto window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && !test::messageBoxesAreAnswered && test::IsMessageBox(window)) {
    Abandon(("Unexpected message box \"" + test::Narrow(test::MessageBoxText(window)) + "\"").c_str());
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class Watchdog final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    const char* limit = std::getenv("TOLVA_TIME_LIMIT");
    const DWORD seconds = limit ? std::atoi(limit) : kDefaultTimeLimitSeconds;
    CreateTimerQueueTimer(&m_timer, nullptr, Expire, nullptr, seconds * 1000, 0, WT_EXECUTEONLYONCE);
  }
  void OnTestEnd(const testing::TestInfo&) override {
    DeleteTimerQueueTimer(nullptr, m_timer, INVALID_HANDLE_VALUE);
    EngineLiveBlocks();  // Blames a write after free on the test that made it.
  }
  static void CALLBACK Expire(void*, BOOLEAN) { Abandon("Time-out"); }

  HANDLE m_timer = nullptr;
};

class LayoutReporter final : public testing::EmptyTestEventListener {
 public:
  bool FoundFaults() const { return m_foundFaults; }

 private:
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (const char* fault = std::strstr(result.message(), test::kLayoutFault)) {
      std::puts(fault);
      m_foundFaults = true;
    }
  }

  bool m_foundFaults = false;
};

int RunForLayoutOnly() {
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  auto* reporter = new LayoutReporter;
  listeners.Append(reporter);
  std::ignore = RUN_ALL_TESTS();
  return reporter->FoundFaults() ? EXIT_FAILURE : EXIT_SUCCESS;
}

// Looked up, because only some of the test programs load the library.
void SetHostFont() {
  const FARPROC address = GetProcAddress(GetModuleHandleW(L"TolvaDialogs.dll"), "SetDialogFont");
  if (address && test::HostFontPoints()) {
    std::bit_cast<decltype(&SetDialogFont)>(address)(test::kHostFontFace, test::HostFontPoints());
  }
}

}  // namespace

int main(int argc, char** argv) {
  SetProcessDPIAware();
  SetHostFont();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  AddVectoredExceptionHandler(FALSE, ReportCrash);
  SetWindowsHookExW(WH_CBT, RefuseMessageBoxes, nullptr, GetCurrentThreadId());
  return test::OnlyLayoutCounts() ? RunForLayoutOnly() : RUN_ALL_TESTS();
}
