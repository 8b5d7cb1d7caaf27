#pragma once

#include <gtest/gtest.h>

#include "library/TolvaDialogsDLL.h"
#include "support/Sandbox.h"
#include "support/ScopedLocale.h"

namespace test {

// For tests that link the library's classes: the application object is initialised, in English, with a registry key
// and an empty data folder of the test's own.
class LibraryTest : public testing::Test {
 protected:
  LibraryTest() {
    theApp.SetRegistryRoot(HKEY_CURRENT_USER, m_sandbox.KeyPath());
    theApp.SetDataFolder(m_sandbox.Folder());
    theApp.SetInitialized();
    theApp.SetRedrawMode(FALSE);
    theApp.EnableHelp(true);
    theApp.SetHelpApp(nullptr);
    theApp.m_pszHelpFilePath.Empty();
  }

  Sandbox m_sandbox;

 private:
  ScopedLocale m_viewingLocale{L"en-US", kViewingLocale};
  ScopedLocale m_productLocale{L"en-US", kProductLocale};
};

}  // namespace test
