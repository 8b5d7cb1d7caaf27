// The exports that initialise the library and change its process-wide settings.
#include <tolva/dialogs.h>

#include <exception>

#include "framework/DialogFontSettings.h"
#include "library/TolvaDialogsDLL.h"

BOOL InitTolvaDialog(void*, HKEY root, LPCWSTR keyPath, LPCWSTR dataFolder) try {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const BOOL hasRegistry = theApp.SetRegistryRoot(root, keyPath);
  const BOOL hasData = theApp.SetDataFolder(dataFolder);
  // Set even when the registry root or the data folder was refused, so a FALSE answer does not by
  // itself keep the dialogs from running. After an exception this line is not reached.
  theApp.SetInitialized();
  return hasRegistry && hasData;
} catch (const std::exception&) {
  return FALSE;
}

void EnableDialogsHelp(int enable) { theApp.EnableHelp(enable != 0); }

void SetHelpApp(void* hostApp) { theApp.SetHelpApp(static_cast<CWinApp*>(hostApp)); }

LPWSTR SetHelpFilePath(LPCWSTR path) try {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  theApp.m_pszHelpFilePath = CString(path);
  // The host gets a pointer into the library's own string. It must not free it, and the next call
  // may make it stale.
  return theApp.m_pszHelpFilePath.GetBuffer();
} catch (const std::exception&) {
  return nullptr;
}

void SetRedrawMode(int mode) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  theApp.SetRedrawMode(mode);
}

// An exception must not cross into the host; a failure is swallowed and not reported.
void SetDialogFont(LPCWSTR face, WORD points) try {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  GetDialogFontSettings().SetFont(face, points);
} catch (const std::exception&) {
  // The dialogs keep the font they had.
}
