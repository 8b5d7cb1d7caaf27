#pragma once

#include <windows.h>

#include <span>

/// The module that this code is linked into.
HINSTANCE AfxGetInstanceHandle();

/// The module in which resources are looked for first: our own, unless another was set.
HINSTANCE AfxGetResourceHandle();
/// Null goes back to our own module.
void AfxSetResourceHandle(HINSTANCE module);

/// The resource module when it has that resource, else our own.
HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type);

/// The bytes of a resource, valid while its module is loaded; empty when neither module has it.
std::span<const BYTE> AfxLoadResource(const wchar_t* name, const wchar_t* type);
