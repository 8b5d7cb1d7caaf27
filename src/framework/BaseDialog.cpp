// The life of a dialog, its tooltips, and its controls by id.

#include "framework/BaseDialog.h"

#include <algorithm>

#include "framework/NumberEdit.h"
#include "framework/TripleControls.h"
#include "library/TolvaDialogsDLL.h"
#include "mfc/ScaleForDpi.h"

namespace {

constexpr int kMaxToolTipLength = 511;
constexpr int kMaxToolTipWidth = 320;  // pixels at 96 dpi

constexpr ToolTip kButtonTips[] = {
    {IDOK, IDS_TIP_OK},     {IDCANCEL, IDS_TIP_CANCEL}, {IDC_APPLY, IDS_TIP_APPLY}, {IDC_APPLY_PAGE, IDS_TIP_APPLY},
    {IDHELP, IDS_TIP_HELP},
};

// A control that shows a tip of its own at that point of the screen, such as the whole text of an item that it cuts.
bool HasOwnTipAt(HWND window, CPoint point) {
  const CWnd* control = CWnd::FromHandlePermanent(window);
  if (!control) return false;
  control->ScreenToClient(&point);
  TOOLINFOW tool = CToolTipCtrl::EmptyTool();
  return control->OnToolHitTest(point, &tool) != -1;
}

}  // namespace

CBaseDialog::CBaseDialog() = default;

CBaseDialog::CBaseDialog(UINT templateId, CWnd* parent)
    : CResizeableDialog(templateId, parent), m_toolTipsActive(TRUE), m_templateId(templateId) {}

CBaseDialog::~CBaseDialog() = default;

const MessageMap& CBaseDialog::GetMessageMap() const {
  static const MessageMap map{CResizeableDialog::GetMessageMap(),
                              {
                                  on::Clicked(IDHELP, &CBaseDialog::OnHelp),
                                  on::EraseBkgnd(&CBaseDialog::OnEraseBackground),
                                  on::HScroll(&CBaseDialog::OnHScroll),
                                  on::NotifyAny(TTN_NEEDTEXTW, &CBaseDialog::OnToolTipText),
                                  on::NotifyAny(TTN_NEEDTEXTA, &CBaseDialog::OnToolTipText),
                              }};
  return map;
}

BOOL CBaseDialog::Create(UINT templateId, CWnd* parent) {
  m_templateId = templateId;
  return CResizeableDialog::Create(templateId, parent);
}

BOOL CBaseDialog::OnInitDialog() {
  // Windows has made every control of the template by now.
  m_knownControls.clear();
  m_completeWindow = m_hWnd;
  CResizeableDialog::OnInitDialog();
  if (!theApp.IsHelpEnabled()) Hide(IDHELP);
  InitComboStrings(m_templateId);
  return TRUE;
}

BOOL CBaseDialog::DestroyWindow() {
  // First, so that an edit doesn't judge its text as it loses the focus.
  m_triples.clear();
  return CResizeableDialog::DestroyWindow();
}

BOOL CBaseDialog::PreTranslateMessage(MSG* message) {
  if (!m_toolTipsActive) ActivateToolTips(TRUE);
  if (message->message >= WM_MOUSEFIRST && message->message <= WM_MOUSELAST) {
    // Not before the mouse comes: a tooltip window takes about as long to create as a whole page.
    if (!m_toolTip.m_hWnd) CreateToolTips();
    // One tip at a time: the control's own goes over the dialog's.
    if (HasOwnTipAt(message->hwnd, message->pt)) m_toolTip.Pop();
    m_toolTip.RelayEvent(message);
  }

  if (message->message == WM_KEYDOWN && message->wParam == VK_F1 && theApp.IsHelpEnabled()) {
    OnHelp();
    return TRUE;
  }
  return CResizeableDialog::PreTranslateMessage(message);
}

int CBaseDialog::GetToolTipStringID(int controlId) const {
  for (const std::span<const ToolTip> table : {ToolTips(), std::span<const ToolTip>(kButtonTips)}) {
    if (const auto tip = std::ranges::find(table, controlId, &ToolTip::control); tip != table.end()) return tip->text;
  }
  return kNoToolTip;
}

CString CBaseDialog::GetToolTipText(int controlId) const {
  const int stringId = GetToolTipStringID(controlId);
  return stringId == kNoToolTip ? CString() : CString::FromResource(stringId);
}

void CBaseDialog::CreateToolTips() {
  m_toolTip.Create(this);
  m_toolTip.SetMaxTipWidth(ScaleForDpi(kMaxToolTipWidth));
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const CWnd control(child);
    AddToolTip(&control);
  }
  for (const auto& [area, id, text] : m_areaToolTips) {
    m_toolTip.AddTool(this, text.IsEmpty() ? LPSTR_TEXTCALLBACKW : text.GetString(), area, id);
  }
}

void CBaseDialog::AddAreaToolTip(const CRect& area, UINT stringId) {
  m_areaToolTips.push_back({area, stringId, CString::FromResource(stringId)});
}

void CBaseDialog::AddPlaceholderToolTip(UINT id) { m_areaToolTips.push_back({GetDlgItemRect(id), id, CString()}); }

void CBaseDialog::AddToolTip(const CWnd* child) {
  if (GetToolTipStringID(child->GetDlgCtrlID()) != kNoToolTip) m_toolTip.AddTool(child);
}

void CBaseDialog::ActivateToolTips(BOOL active) {
  m_toolTipsActive = active;
  m_toolTip.Activate(active);
}

BOOL CBaseDialog::OnToolTipText(UINT, NMHDR* header, LRESULT*) {
  auto& wide = *reinterpret_cast<NMTTDISPINFOW*>(header);
  auto& narrow = *reinterpret_cast<NMTTDISPINFOA*>(header);
  const bool isWide = header->code == TTN_NEEDTEXTW;
  const bool byHandle = (isWide ? wide.uFlags : narrow.uFlags) & TTF_IDISHWND;
  const int id = byHandle ? ::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)) : static_cast<int>(header->idFrom);
  if (id == 0) return TRUE;

  // A tooltip shows no tip without a text.
  CPoint cursor;
  const bool ownTip =
      byHandle && ::GetCursorPos(&cursor) && HasOwnTipAt(reinterpret_cast<HWND>(header->idFrom), cursor);
  m_toolTipText = ownTip ? CString() : GetToolTipText(id).Left(kMaxToolTipLength);
  if (isWide) {
    wide.lpszText = const_cast<wchar_t*>(m_toolTipText.GetString());
  } else {
    WideCharToMultiByte(CP_THREAD_ACP, 0, m_toolTipText, -1, narrow.szText, sizeof narrow.szText - 1, nullptr, nullptr);
  }
  return TRUE;
}

// Enter takes the road of a click on OK: the focus leaves the box for the button, so that the box judges its entry and
// its page hears it go. Then no box that refuses its entry lets the dialog end, though it may not have had the focus.
bool CBaseDialog::MayEndWithOk() {
  const HWND focus = ::GetFocus();
  CWnd ok = Item(IDOK);
  if (dynamic_cast<CNumberEdit*>(FromHandlePermanent(focus)) && ::IsChild(m_hWnd, focus) && ok.IsWindowVisible() &&
      ok.IsWindowEnabled()) {
    ok.SetFocus();
    if (!ok.HasFocus()) return false;
  }
  return CNumberEdit::CheckEntriesIn(*this);
}

HWND CBaseDialog::ControlHandle(int id) const {
  const auto known = std::ranges::find(m_knownControls, id, &KnownControl::id);
  if (known != m_knownControls.end()) {
    // A remembered window still answers when it is a child of this dialog with that id, which Windows tells without
    // a call to the server.
    const HWND control = known->window;
    if (!control && m_completeWindow == m_hWnd) return nullptr;
    if (control && ::IsWindow(control) && ::GetParent(control) == m_hWnd && ::GetDlgCtrlID(control) == id) {
      return control;
    }
    m_knownControls.erase(known);
  }
  const HWND control = ::GetDlgItem(m_hWnd, id);
  if (control || m_completeWindow == m_hWnd) m_knownControls.push_back({id, control});
  return control;
}

void CBaseDialog::Tick(const ControlIds& ids, bool ticked) {
  for (const int id : ids) CheckDlgButton(id, ticked ? BST_CHECKED : BST_UNCHECKED);
}

void CBaseDialog::TickOnly(int id, const ControlIds& group) {
  for (const int member : group) Tick(member, member == id);
}

void CBaseDialog::Enable(const ControlIds& ids, bool enabled) {
  for (const int id : ids) {
    CWnd control = Item(id);
    if (static_cast<bool>(control.IsWindowEnabled()) == enabled) continue;
    // A disabled control that kept the focus would leave the keyboard dead.
    if (!enabled && control.HasFocus()) CWnd(GetAncestor(m_hWnd, GA_ROOT)).SendMessage(WM_NEXTDLGCTL);
    control.EnableWindow(enabled);
  }
}

void CBaseDialog::Show(const ControlIds& ids, bool shown) {
  for (const int id : ids) Item(id).ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CBaseDialog::SetCaption(const CString& caption) {
  if (!caption.IsEmpty()) SetWindowText(caption);
}

void CBaseDialog::FillCombo(int id, std::span<const UINT> stringIds) {
  Combo(id).ResetContent();
  for (const UINT stringId : stringIds) AddComboString(id, stringId);
}
