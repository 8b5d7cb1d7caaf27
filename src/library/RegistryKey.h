#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct RegistryKeyCloser {
  void operator()(HKEY key) const { RegCloseKey(key); }
};

/// An open registry key that closes itself.
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, RegistryKeyCloser>;
