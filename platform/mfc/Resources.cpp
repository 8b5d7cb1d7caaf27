#include "mfc/Resources.h"

// The linker puts this symbol at the start of the module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HINSTANCE g_resourceModule = nullptr;

}  // namespace

HINSTANCE AfxGetInstanceHandle() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

HINSTANCE AfxGetResourceHandle() { return g_resourceModule ? g_resourceModule : AfxGetInstanceHandle(); }

void AfxSetResourceHandle(HINSTANCE module) { g_resourceModule = module; }

HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type) {
  return FindResourceW(AfxGetResourceHandle(), name, type) ? AfxGetResourceHandle() : AfxGetInstanceHandle();
}

std::span<const BYTE> AfxLoadResource(const wchar_t* name, const wchar_t* type) {
  const HINSTANCE module = AfxFindResourceHandle(name, type);
  const HRSRC resource = FindResourceW(module, name, type);
  if (!resource) return {};
  const void* bytes = LockResource(LoadResource(module, resource));
  if (!bytes) return {};
  return {static_cast<const BYTE*>(bytes), SizeofResource(module, resource)};
}
