#pragma once

#include <gtest/gtest.h>
#include <tolva/dialogs.h>

#include "support/Sandbox.h"
#include "support/ScopedLocale.h"

namespace test {

// For tests that load the DLL as a host does: it is initialised, in English, with a registry key and an empty data
// folder of the test's own.
class HostTest : public testing::Test {
 protected:
  HostTest() {
    InitTolvaDialog(nullptr, HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str(), m_sandbox.Folder().c_str());
    SetRedrawMode(FALSE);
    EnableDialogsHelp(TRUE);
    SetHelpApp(nullptr);
    SetHelpFilePath(nullptr);
  }

  Sandbox m_sandbox;

 private:
  ScopedLocale m_viewingLocale{L"en-US", kViewingLocale};
  ScopedLocale m_productLocale{L"en-US", kProductLocale};
};

}  // namespace test
