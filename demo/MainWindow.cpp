/*
 * Puts one Host behind a top-level window: clicks change its selection, menu commands load charts
 * or run dialogs, and painting draws the chart on a Canvas before copying it to the screen.
 * Messages reach the object through a pointer kept in the window's user data. A menu command is a
 * base number plus the entry's index in its table, and building the menu, marking the current
 * chart and handling commands all rely on that sum.
 */
#include "demo/MainWindow.h"

#include <torvane/torvane.h>
#include <windowsx.h>

#include "demo/Canvas.h"

namespace demo {
namespace {

constexpr wchar_t kApplicationName[] = L"TolvaDialogs Demo";
constexpr SIZE kWindowSize{880, 680};

/// The colour palettes of the formatting dialog ask their host for the colours that its document uses.
constexpr UINT kGetDocumentColors = WM_USER + 1;
constexpr short kDocumentColorCount = 16;

// The ranges must not meet: with dialogs starting at 200, there is room for 100 charts.
enum : UINT { kExitCommand = 1, kFirstChartCommand = 100, kFirstDialogCommand = 200 };

template <class Entry>
HMENU AppendPopup(HMENU bar, const wchar_t* text, std::span<const Entry> entries, UINT command) {
  const HMENU popup = CreatePopupMenu();
  // Numbers follow the order of the entries: "pie", at index 8, becomes command 108.
  for (const Entry& entry : entries) AppendMenuW(popup, MF_STRING, command++, entry.menuText);
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
  return popup;
}

HMENU CreateMenuBar() {
  const HMENU bar = CreateMenu();
  const HMENU charts = AppendPopup(bar, L"&Chart", SampleCharts(), kFirstChartCommand);
  AppendMenuW(charts, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(charts, MF_STRING, kExitCommand, L"E&xit");
  AppendPopup(bar, L"&Dialogs", Dialogs(), kFirstDialogCommand);
  return bar;
}

}  // namespace

MainWindow::MainWindow() : m_host(SampleCharts().front()) {
  // The background brush stays null, so nothing is erased before painting; the canvas covers the
  // whole client area anyway.
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kApplicationName;
  RegisterClassW(&windowClass);

  m_host.window =
      CreateWindowW(kApplicationName, kApplicationName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                    kWindowSize.cx, kWindowSize.cy, nullptr, CreateMenuBar(), windowClass.hInstance, nullptr);
  // Messages sent during CreateWindowW find no pointer yet and get the default handling. Showing
  // the window comes after this, so the first paint reaches OnPaint.
  SetWindowLongPtrW(m_host.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(m_host.window, SW_SHOWNORMAL);
}

// Runs before m_host is destroyed, so messages sent meanwhile still find a live chart.
MainWindow::~MainWindow() { DestroyWindow(m_host.window); }

void MainWindow::Show(const SampleChart& sample, short object) {
  m_host.Load(sample);
  m_host.Select(object);

  // The index is a distance between pointers, so `sample` must be an entry of the table itself and
  // not a copy.
  const auto index = static_cast<UINT>(&sample - SampleCharts().data());
  CheckMenuRadioItem(GetMenu(m_host.window), kFirstChartCommand, kFirstChartCommand + SampleCharts().size() - 1,
                     kFirstChartCommand + index, MF_BYCOMMAND);
  Refresh();
}

int MainWindow::Run(const Dialog& dialog) { return dialog.run(m_host); }

// Paints before returning, so a dialog started after Show opens over a finished chart.
void MainWindow::Refresh() { RedrawWindow(m_host.window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->OnMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
    // Only ends the message loop; the destructor destroys the window.
    case WM_CLOSE: PostQuitMessage(0); return 0;
    case WM_LBUTTONDOWN:
      m_host.Click({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0);
      Refresh();
      return 0;
    case kGetDocumentColors: OnGetDocumentColors(reinterpret_cast<COLORREF*>(wParam)); return TRUE;
    default: return DefWindowProcW(m_host.window, message, wParam, lParam);
  }
}

void MainWindow::OnPaint() {
  RECT client{};
  GetClientRect(m_host.window, &client);
  // The chart is drawn in full off the screen and arrives in one blit, which avoids flicker.
  const Canvas canvas(client.right, client.bottom);
  m_host.Draw(canvas.Dc(), canvas.Area());

  PAINTSTRUCT paint{};
  canvas.CopyTo(BeginPaint(m_host.window, &paint));
  EndPaint(m_host.window, &paint);
}

void MainWindow::OnCommand(UINT command) {
  // The subtractions below are unsigned, so a command under a base wraps to a huge index and fails
  // the test. Command 205 gives 105, too large for a chart, and then 5, the chart options dialog.
  if (command == kExitCommand) {
    PostQuitMessage(0);
  } else if (const size_t chart = command - kFirstChartCommand; chart < SampleCharts().size()) {
    Show(SampleCharts()[chart]);
  } else if (const size_t dialog = command - kFirstDialogCommand; dialog < Dialogs().size()) {
    Run(Dialogs()[dialog]);
  }
}

void MainWindow::OnGetDocumentColors(COLORREF* colors) const {
  for (short index = 0; index < kDocumentColorCount; ++index) {
    uint16_t red = 0, green = 0, blue = 0;
    Scheme_GetEntry(m_host.graph, index, &red, &green, &blue);
    // The engine's channels have 16 bits, and the high byte is kept: 0x8080 becomes 0x80.
    colors[index] = RGB(HIBYTE(red), HIBYTE(green), HIBYTE(blue));
  }
}

}  // namespace demo
