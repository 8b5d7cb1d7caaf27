#include "mfc/Dialog.h"

#include <cstring>
#include <string>

#include "mfc/DialogTemplate.h"
#include "mfc/DisabledOwner.h"
#include "mfc/Failure.h"
#include "mfc/ScopedValue.h"
#include "mfc/WinApp.h"
#include "mfc/WindowMap.h"

namespace {

constexpr int kNotRun = -1;

int g_modalRuns = 0;

/// One record of an RT_DLGINIT resource; an ANSI text of `size` bytes follows it. A zero id ends the list.
struct InitRecord {
  WORD controlId;
  WORD message;
  DWORD size;
};

/// The records name their messages by the numbers of 16-bit Windows.
constexpr WORD kInitListBoxString = 0x0401;
constexpr WORD kInitComboBoxString = 0x0403;

void AddInitialStrings(const CWnd& dialog, std::span<const BYTE> data) {
  InitRecord record{};
  while (data.size() >= sizeof record) {
    std::memcpy(&record, data.data(), sizeof record);
    data = data.subspan(sizeof record);
    if (record.controlId == 0 || record.size > data.size()) return;

    const CString text(std::string(data.begin(), data.begin() + record.size).c_str());
    if (record.message == kInitListBoxString) dialog.Item(record.controlId).SendPointer(LB_ADDSTRING, 0, text);
    if (record.message == kInitComboBoxString) dialog.Item(record.controlId).SendPointer(CB_ADDSTRING, 0, text);
    data = data.subspan(record.size);
  }
}

const DLGTEMPLATE* FindTemplate(const wchar_t* name) {
  return name ? reinterpret_cast<const DLGTEMPLATE*>(AfxLoadResource(name, RT_DIALOG).data()) : nullptr;
}

std::span<const BYTE> FindInitData(const wchar_t* name) {
  return name ? AfxLoadResource(name, RT_DLGINIT) : std::span<const BYTE>();
}

void Dispatch(MSG& message) {
  try {
    if (AfxGetApp() ? AfxGetApp()->PreTranslateMessage(&message) : CWnd::WalkPreTranslateTree(&message)) return;
  } catch (...) {
    ReportCurrentException();
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : CDialog(MAKEINTRESOURCEW(templateId), parent) {}

CDialog::CDialog(const wchar_t* templateName, CWnd* parent)
    : m_lpszTemplateName(templateName),
      m_nIDHelp(IS_INTRESOURCE(templateName) ? LOWORD(templateName) : 0),
      m_pParentWnd(parent) {}

const MessageMap& CDialog::GetMessageMap() const {
  static const MessageMap map{CWnd::GetMessageMap(),
                              {
                                  on::Clicked(IDOK, &CDialog::OnOK),
                                  on::Clicked(IDCANCEL, &CDialog::OnCancel),
                                  on::Message(WM_COMMANDHELP, &CDialog::OnCommandHelp),
                                  on::Message(WM_HELP, &CDialog::OnHelpInfo),
                              }};
  return map;
}

INT_PTR CDialog::DoModal() {
  const DLGTEMPLATE* dialogTemplate = m_lpszTemplateName ? FindTemplate(m_lpszTemplateName) : m_modalTemplate;
  if (!dialogTemplate || m_hWnd) return kNotRun;

  const HWND parent = HandleOf(m_pParentWnd);
  const HWND owner = parent ? GetAncestor(parent, GA_ROOT) : GetActiveWindow();
  const HWND previousFocus = ::GetFocus();
  m_result = kNotRun;
  {
    // The owner is enabled again before the dialog goes, or another application would be activated.
    const DisabledOwner disabled(owner);
    const ScopedValue modal(m_modal, true);
    const ScopedValue runs(g_modalRuns, g_modalRuns + 1);
    if (CreateWindowFrom(dialogTemplate, owner, FindInitData(m_lpszTemplateName))) RunModalLoop();
  }

  if (m_hWnd) {
    const bool wasActive = GetActiveWindow() == m_hWnd;
    ShowWindow(SW_HIDE);
    if (wasActive && owner) SetActiveWindow(owner);
    if (wasActive && ::IsChild(owner, previousFocus)) ::SetFocus(previousFocus);
    DestroyWindow();
  }
  if (g_modalRuns == 0) WindowMap::ForgetDestroyedWindows();
  return m_result;
}

void CDialog::RunModalLoop() {
  const auto running = [this] { return m_hWnd && m_phase == Phase::Running; };
  if (running()) ShowWindow(SW_SHOWNORMAL);

  while (running()) {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // As the system's own dialogs do; an owner that tracks its dialogs expects it.
      CWnd(::GetWindow(m_hWnd, GW_OWNER)).SendPointer(WM_ENTERIDLE, MSGF_DIALOGBOX, m_hWnd);
      if (!running() || GetMessageW(&message, nullptr, 0, 0) < 0) return;
    }

    if (message.message == WM_QUIT) {
      // The loops outside this one have to end too.
      PostQuitMessage(static_cast<int>(message.wParam));
      if (running()) m_result = IDCANCEL;
      return;
    }
    Dispatch(message);
  }
}

BOOL CDialog::InitModalIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent) {
  m_lpszTemplateName = nullptr;
  m_modalTemplate = dialogTemplate;
  if (parent) m_pParentWnd = parent;
  return dialogTemplate != nullptr;
}

void CDialog::EndDialog(int result) {
  m_result = result;
  if (m_modal) {
    m_phase = Phase::Ended;
    // A sent message can end the dialog while the loop waits for a posted one.
    PostMessage(WM_NULL);
  } else {
    ShowWindow(SW_HIDE);
  }
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return CDialog::Create(MAKEINTRESOURCEW(templateId), parent); }

BOOL CDialog::Create(const wchar_t* templateName, CWnd* parent) {
  m_lpszTemplateName = templateName;
  if (m_nIDHelp == 0 && IS_INTRESOURCE(templateName)) m_nIDHelp = LOWORD(templateName);
  return CreateIndirect(FindTemplate(templateName), parent, FindInitData(templateName));
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent, std::span<const BYTE> initData) {
  return dialogTemplate && !m_hWnd && CreateWindowFrom(dialogTemplate, HandleOf(parent), initData);
}

BOOL CDialog::CreateWindowFrom(const DLGTEMPLATE* dialogTemplate, HWND parent, std::span<const BYTE> initData) {
  m_initData = initData;
  m_phase = Phase::CreatingControls;
  m_wantsCentering = CDialogTemplate::LeavesPositionOpen(dialogTemplate);
  {
    // The module matters to the pictures that the template names.
    const HINSTANCE module =
        m_lpszTemplateName ? AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG) : AfxGetInstanceHandle();
    const CreationScope scope(*this);
    CreateDialogIndirectParamW(module, dialogTemplate, parent, DialogProcedure, 0);
  }
  if (m_phase == Phase::Failed) DestroyWindow();
  return m_hWnd != nullptr;
}

INT_PTR CALLBACK CDialog::DialogProcedure(HWND window, UINT message, WPARAM, LPARAM) noexcept {
  if (message != WM_INITDIALOG) return FALSE;
  auto* dialog = dynamic_cast<CDialog*>(FromHandlePermanent(window));
  return dialog && dialog->Initialise();
}

/// TRUE asks Windows to focus the first control.
BOOL CDialog::Initialise() noexcept {
  m_phase = Phase::Running;
  if (IsPage()) ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  const CPoint firstPlace = GetWindowRect().TopLeft();
  try {
    AddInitialStrings(*this, std::exchange(m_initData, {}));
    const BOOL wantsFocus = OnInitDialog();
    if (m_wantsCentering && GetWindowRect().TopLeft() == firstPlace) CenterWindow();
    return wantsFocus && !IsPage();
  } catch (...) {
    m_phase = Phase::Failed;
    // The result of `DoModal` tells its caller; nobody asks whether a page was created.
    if (!m_modal) ReportCurrentException();
    return FALSE;
  }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A spin button fills its edit box as it is created, which no handler should take for an entry.
  if (message == WM_COMMAND && m_phase == Phase::CreatingControls) return 0;
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
  const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
  if (!isKey || IsPage()) return FALSE;
  return PressFocusedPageButton(*message) || IsDialogMessageW(m_hWnd, message);
}

/// Windows would send Enter on a page's button to the outer dialog, which doesn't know that button.
bool CDialog::PressFocusedPageButton(const MSG& message) const {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN || ::GetParent(message.hwnd) == m_hWnd) return false;
  const CWnd control(message.hwnd);
  if (!(control.SendMessage(WM_GETDLGCODE) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) return false;
  control.SendCommandToParent(BN_CLICKED);
  return true;
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (!HandleOf(control)) return;
  CWnd(GetAncestor(m_hWnd, GA_ROOT)).SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
  if (!control->HasFocus()) control->SetFocus();
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) Close(IDOK);
}

void CDialog::OnCancel() { Close(IDCANCEL); }

void CDialog::Close(int command) {
  if (IsPage()) {
    // Posted, because the parent will delete this page.
    CWnd(::GetParent(m_hWnd)).PostMessage(WM_COMMAND, command);
  } else {
    EndDialog(command);
  }
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM) {
  if (m_nIDHelp == 0 || !AfxGetApp()) return FALSE;
  AfxGetApp()->WinHelp(HID_BASE_RESOURCE + m_nIDHelp);
  return TRUE;
}

// Left to Windows, F1 would go on to the owner and open the host's help.
LRESULT CDialog::OnHelpInfo(WPARAM, LPARAM) { return TRUE; }
