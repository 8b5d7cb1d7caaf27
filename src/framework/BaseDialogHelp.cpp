// The three kinds of help: online, the host's, and the library's own help file.

#include "framework/BaseDialog.h"

#include <htmlhelp.h>

#include "library/HelpManager.h"
#include "library/TolvaDialogsDLL.h"
#include "mfc/WaitCursor.h"

namespace {

/// A help file of this product stands for its online help.
constexpr wchar_t kOnlineHelpProduct[] = L"Varnoth Reports";

/// HTML Help is an optional part of Windows. Once loaded it stays, since its window outlives the call.
HWND CallHtmlHelp(HWND owner, const wchar_t* file, UINT command, DWORD_PTR data) {
  static const HMODULE library = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  const auto entry = reinterpret_cast<void*>(library ? GetProcAddress(library, "HtmlHelpW") : nullptr);
  return entry ? reinterpret_cast<decltype(&HtmlHelpW)>(entry)(owner, file, command, data) : nullptr;
}

void CancelTracking(const CWnd* window) {
  window->SendMessage(WM_CANCELMODE);
  window->SendMessageToDescendants(WM_CANCELMODE);
}

}  // namespace

void CBaseDialog::OnHelp() {
  if (CString(theApp.m_pszHelpFilePath).Find(kOnlineHelpProduct) >= 0) {
    CHelpManager& help = GetHelpManager();
    help.SetProduct(HELP_PRODUCT_CHARTS);
    help.Init();
    help.ShowHelp(HID_BASE_RESOURCE + (theApp.HasHelpApp() ? m_nIDHelp : GetHelpID()));
  } else if (theApp.HasHelpApp()) {
    theApp.CallHostWinHelp(HID_BASE_RESOURCE + m_nIDHelp);
  } else {
    theApp.WinHelp(GetHelpID(), HELP_CONTEXT);
  }
}

void CBaseDialog::WinHelp(DWORD_PTR data, UINT command) {
  const CWaitCursor wait;
  const CWnd* top = GetTopLevelParent();
  CancelTracking(this);
  CancelTracking(top);
  if (const CWnd* capture = GetCapture()) capture->SendMessage(WM_CANCELMODE);

  const CString file(theApp.m_pszHelpFilePath);
  const bool topic = command == HELP_CONTEXT;
  if (file.IsEmpty() || !CallHtmlHelp(top->m_hWnd, file, topic ? HH_HELP_CONTEXT : HH_DISPLAY_TOC, topic ? data : 0)) {
    AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
  }
}
