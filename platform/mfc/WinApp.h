#pragma once

#include <windows.h>

#include "mfc/ModuleState.h"
#include "mfc/Object.h"
#include "mfc/Resources.h"
#include "mfc/StandardIds.h"
#include "mfc/String.h"

/// The application object of a module. The first one constructed is the one `AfxGetApp` answers with.
class CWinApp : public CObject {
 public:
  /// Without a name the application is called after its module's file.
  explicit CWinApp(const wchar_t* appName = nullptr);
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }

  /// The settings profile. This class has nowhere to keep one: reads give the default and writes fail.
  virtual UINT GetProfileInt(const wchar_t* section, const wchar_t* entry, int defaultValue);
  virtual CString GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* defaultValue = nullptr);
  virtual BOOL WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value);
  virtual BOOL WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value);

  /// Offers a queued message to its window and that window's parents; TRUE when one of them took it.
  virtual BOOL PreTranslateMessage(MSG* message);
  /// Housekeeping while the queue is empty; TRUE while there is more to do.
  virtual BOOL OnIdle(LONG count);

  /// Passes the request to the active window.
  virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

  CString m_pszAppName;
  CString m_pszHelpFilePath;
};

/// Null in a module without an application object.
CWinApp* AfxGetApp();

/// A message box over the active window, under the application's name.
/// Without an icon in `type`, a question gets a question mark and anything else an exclamation mark.
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = 0);
