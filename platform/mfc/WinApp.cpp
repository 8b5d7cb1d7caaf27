/*
 * Keeps the module's first application object and gives it default behaviour for settings, idle
 * time and help. A message box takes its caption from that object, or from the module's file name
 * when there is none.
 */
#include "mfc/WinApp.h"

#include "mfc/WindowMap.h"
#include "mfc/Wnd.h"

namespace {

CString ModuleTitle() {
  CString path;
  GetModuleFileNameW(AfxGetInstanceHandle(), path.GetBuffer(MAX_PATH), MAX_PATH);
  path.ReleaseBuffer();
  // From C:\Apps\Draw.exe this takes Draw.exe, and the next line leaves Draw.
  const CString file = path.Mid(path.ReverseFind(L'\\') + 1);
  return file.Left(file.ReverseFind(L'.'));
}

UINT DefaultIcon(UINT type) {
  // The button sets are numbers in the low four bits, not flags, so they are masked and compared
  // whole.
  const UINT buttons = type & MB_TYPEMASK;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
}

}  // namespace

CWinApp::CWinApp(const wchar_t* appName) : m_pszAppName(appName ? CString(appName) : ModuleTitle()) {
  if (!AfxGetApp()) AfxGetStaticModuleState()->app = this;
}

CWinApp::~CWinApp() {
  // An object that was not registered, being the second, leaves the first in place.
  if (AfxGetApp() == this) AfxGetStaticModuleState()->app = nullptr;
}

UINT CWinApp::GetProfileInt(const wchar_t*, const wchar_t*, int defaultValue) { return defaultValue; }

CString CWinApp::GetProfileString(const wchar_t*, const wchar_t*, const wchar_t* defaultValue) { return defaultValue; }

BOOL CWinApp::WriteProfileInt(const wchar_t*, const wchar_t*, int) { return FALSE; }

BOOL CWinApp::WriteProfileString(const wchar_t*, const wchar_t*, const wchar_t*) { return FALSE; }

BOOL CWinApp::PreTranslateMessage(MSG* message) { return CWnd::WalkPreTranslateTree(message); }

BOOL CWinApp::OnIdle(LONG) {
  WindowMap::ForgetDestroyedWindows();
  return FALSE;
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command) {
  // GetActiveWindow sees only the calling thread's windows; without one FromHandle gives null and
  // the request is dropped.
  if (CWnd* active = CWnd::FromHandle(GetActiveWindow())) active->WinHelp(data, command);
}

CWinApp* AfxGetApp() { return AfxGetStaticModuleState()->app; }

int AfxMessageBox(const wchar_t* text, UINT type, UINT helpId) {
  const CString caption = AfxGetApp() ? AfxGetApp()->m_pszAppName : ModuleTitle();
  MSGBOXPARAMSW box{};
  box.cbSize = sizeof box;
  box.hwndOwner = GetActiveWindow();
  box.lpszText = text;
  box.lpszCaption = caption;
  box.dwStyle = type & MB_ICONMASK ? type : type | DefaultIcon(type);
  box.dwContextHelpId = helpId;
  // Without an owner no window would be disabled, so MB_TASKMODAL blocks the thread's top-level
  // windows.
  if (!box.hwndOwner) box.dwStyle |= MB_TASKMODAL;
  return MessageBoxIndirectW(&box);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
  return AfxMessageBox(CString::FromResource(textId), type, helpId);
}
