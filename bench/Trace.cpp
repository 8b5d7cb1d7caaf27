#include "bench/Trace.h"

#include <torvane/torvane.h>

#include <span>
#include <stdexcept>
#include <utility>

namespace bench {
namespace {

struct OpenPaint {
  HDC dc;
  Trace::Picture picture;  ///< the one in the making
};

Trace g_trace;
std::vector<OpenPaint> g_openPaints;

std::span<void*> LibraryImports() {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(L"TolvaDialogs.dll"));
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
  return {reinterpret_cast<void**>(base + table.VirtualAddress), table.Size / sizeof(void*)};
}

template <class Function>
void Redirect(Function* imported, Function* replacement) {
  const std::span<void*> imports = LibraryImports();
  const auto entry = std::ranges::find(imports, reinterpret_cast<void*>(imported));
  DWORD protection = 0;
  if (entry == imports.end() || !VirtualProtect(&*entry, sizeof *entry, PAGE_READWRITE, &protection)) {
    throw std::runtime_error("an import of the library cannot be redirected");
  }
  *entry = reinterpret_cast<void*>(replacement);
}

HWND WINAPI TraceCreation(HINSTANCE module, const DLGTEMPLATE* dialogTemplate, HWND parent, DLGPROC procedure,
                          LPARAM parameter) {
  // A dialog creates its page before this call returns.
  const size_t place = g_trace.creations.size();
  const HWND window = CreateDialogIndirectParamW(module, dialogTemplate, parent, procedure, parameter);
  g_trace.creations.insert(g_trace.creations.begin() + place, {dialogTemplate, window, parent});

  if (GetWindow(GetWindow(window, GW_OWNER), GW_OWNER)) {
    g_trace.asked = true;
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  return window;
}

template <class... Arguments>
int WINAPI Dismiss(Arguments...) {
  g_trace.asked = true;
  return IDCANCEL;
}

HDC WINAPI TraceBeginPaint(HWND window, PAINTSTRUCT* paint) {
  const HDC dc = BeginPaint(window, paint);
  g_openPaints.push_back({dc, {.window = window}});
  return dc;
}

void FinishPicture() {
  Trace::Picture& picture = g_openPaints.back().picture;
  picture.shown = Clock::now();
  if (picture.draws > 0) g_trace.pictures.push_back(picture);
  picture = {.window = picture.window};
}

BOOL WINAPI TraceEndPaint(HWND window, const PAINTSTRUCT* paint) {
  FinishPicture();
  g_openPaints.pop_back();
  return EndPaint(window, paint);
}

BOOL WINAPI TraceCopy(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD mode) {
  const auto copy = [&] { return BitBlt(dc, x, y, width, height, source, sourceX, sourceY, mode); };
  if (g_openPaints.empty() || g_openPaints.back().dc != dc) return copy();

  Trace::Picture& picture = g_openPaints.back().picture;
  picture.place = {x, y, x + width, y + height};
  const POINT middle = MiddleOf(picture.place);
  picture.foundMark = GetPixel(dc, middle.x, middle.y) == Trace::kMark;

  const Clock::time_point start = Clock::now();
  const BOOL result = copy();
  picture.copying = Clock::now() - start;
  FinishPicture();
  return result;
}

template <class... Arguments>
short TimeDraw(short (*draw)(Arguments...), Arguments... arguments) {
  const Clock::time_point start = Clock::now();
  const short result = draw(arguments...);
  ++g_trace.draws;
  if (!g_openPaints.empty()) {
    Trace::Picture& picture = g_openPaints.back().picture;
    picture.drawing += Clock::now() - start;
    ++picture.draws;
  }
  return result;
}

template <class... Arguments>
short TraceDrawTheGraph(Arguments... arguments) {
  return TimeDraw(DrawTheGraph, arguments...);
}

template <class... Arguments>
short TraceDrawRect(Arguments... arguments) {
  return TimeDraw(DrawRect, arguments...);
}

}  // namespace

void StartTracing() {
  Redirect(CreateDialogIndirectParamW, TraceCreation);
  Redirect(MessageBoxW, Dismiss);
  Redirect(MessageBoxIndirectW, Dismiss);
  Redirect(BeginPaint, TraceBeginPaint);
  Redirect(EndPaint, TraceEndPaint);
  Redirect(BitBlt, TraceCopy);
  Redirect(DrawTheGraph, TraceDrawTheGraph);
  Redirect(DrawRect, TraceDrawRect);
}

Trace TakeTrace() { return std::exchange(g_trace, {}); }

}  // namespace bench
