#include "mfc/WindowMap.h"

#include <map>

#include "mfc/Wnd.h"

namespace {

// Trees rather than hash tables: an empty one holds no memory.
std::map<HWND, WindowMap::Link> g_links;
std::map<HWND, CWnd> g_borrowed;

}  // namespace

namespace WindowMap {

void Add(HWND window, Link link) { g_links[window] = link; }

void Remove(HWND window) { g_links.erase(window); }

Link Find(HWND window) {
  const auto found = g_links.find(window);
  return found == g_links.end() ? Link{} : found->second;
}

CWnd& Borrow(HWND window) { return g_borrowed.try_emplace(window, window).first->second; }

void ForgetBorrowedWindows() { g_borrowed.clear(); }

void ForgetDestroyedWindows() {
  std::erase_if(g_borrowed, [](const auto& entry) { return !IsWindow(entry.first); });
}

}  // namespace WindowMap
