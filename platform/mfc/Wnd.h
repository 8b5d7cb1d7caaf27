#pragma once

#include <windows.h>

#include <commctrl.h>

#include "mfc/Geometry.h"
#include "mfc/MessageMap.h"
#include "mfc/Object.h"
#include "mfc/StandardIds.h"
#include "mfc/String.h"

// The Windows headers define this as a macro of two arguments.
#undef GetNextWindow

class CDataExchange;

/// A window. The object is tied to it in one of three ways:
///  - it created the window, gets its messages, and destroys it when it is itself destroyed;
///  - it subclassed an existing window, gets its messages, and lets go of it when it is destroyed;
///  - it borrowed the handle, and merely offers calls on it.
/// Every call is harmless without a window. An object may be deleted by one of its own handlers.
class CWnd : public CObject {
 public:
  CWnd() = default;
  /// Borrows `window`.
  explicit CWnd(HWND window) : m_hWnd(window) {}
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  ~CWnd() override;

  /// The object that gets the window's messages, else one that borrows it (see `ModuleScope`).
  /// Null for a null handle.
  static CWnd* FromHandle(HWND window);
  /// The object that gets the window's messages, or null.
  static CWnd* FromHandlePermanent(HWND window);
  /// For a pointer that may be null, use `HandleOf`.
  HWND GetSafeHwnd() const { return m_hWnd; }

  // Life cycle

  /// A null class name gives a plain window with an arrow cursor. `id` is for child windows.
  BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                CWnd* parent, UINT id = 0);
  BOOL SubclassWindow(HWND window);
  /// FALSE when `parent` has no such control.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();
  virtual BOOL DestroyWindow();

  // Messages

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  /// For the many messages whose lParam is a pointer.
  LRESULT SendPointer(UINT message, WPARAM wParam, const void* pointer) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  /// Tell the parent what happened to this control, by WM_COMMAND and by WM_NOTIFY.
  void SendCommandToParent(UINT code) const;
  LRESULT SendNotifyToParent(UINT code) const;

  /// Sees a queued message for this window or a descendant before it is dispatched; TRUE swallows it.
  virtual BOOL PreTranslateMessage(MSG* message);
  /// Pre-translates with each object from the message's window up to its top-level window.
  static BOOL WalkPreTranslateTree(MSG* message);

  // Relatives

  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
  CWnd* GetOwner() const { return GetWindow(GW_OWNER); }
  /// The last window up the chain of parents and owners.
  CWnd* GetTopLevelParent() const { return FromHandle(GetAncestor(m_hWnd, GA_ROOTOWNER)); }
  CWnd* GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
  CWnd* GetNextWindow() const { return GetWindow(GW_HWNDNEXT); }

  // Child controls

  /// Null when there is no such control.
  CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
  /// A control by type, without binding a member to it: `Item<CComboBox>(IDC_SHAPE).GetCurSel()`.
  /// Calls on a missing control do nothing and answer 0.
  template <class Control = CWnd>
  Control Item(int id) const {
    return Control(::GetDlgItem(m_hWnd, id));
  }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  CString GetDlgItemText(int id) const { return Item(id).GetWindowText(); }
  void SetDlgItemText(int id, const wchar_t* text) { ::SetDlgItemTextW(m_hWnd, id, text); }
  void SetDlgItemInt(int id, int value) { ::SetDlgItemInt(m_hWnd, id, value, TRUE); }
  UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
  void CheckDlgButton(int id, UINT state) { ::CheckDlgButton(m_hWnd, id, state); }
  /// Runs `DoDataExchange`, from the controls to the members or the other way; FALSE when an entry is refused.
  /// Meanwhile the message map does not hear from the controls.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // State

  CString GetWindowText() const;
  int GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
  void SetWindowText(const wchar_t* text) { ::SetWindowTextW(m_hWnd, text); }
  HFONT GetFont() const;
  void SetFont(HFONT font, BOOL redraw = TRUE);
  DWORD GetStyle() const { return GetWindowLongW(m_hWnd, GWL_STYLE); }
  DWORD GetExStyle() const { return GetWindowLongW(m_hWnd, GWL_EXSTYLE); }
  /// `positionFlags`, such as SWP_FRAMECHANGED, are applied after a change. TRUE when the style changed.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT positionFlags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags = 0);
  BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

  // Input

  void SetFocus();
  bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
  static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
  void SetCapture();
  bool HasCapture() const { return m_hWnd && ::GetCapture() == m_hWnd; }
  UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds);
  void KillTimer(UINT_PTR id);

  // Geometry

  CRect GetClientRect() const;
  CRect GetWindowRect() const;
  /// Where a control lies in this window's client area; empty when there is no such control.
  CRect GetDlgItemRect(int id) const;
  void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
  void ClientToScreen(RECT* rect) const;
  void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
  void ScreenToClient(RECT* rect) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
  /// `insertAfter` is a sibling's handle or one of HWND_TOP, HWND_BOTTOM and HWND_TOPMOST.
  BOOL SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags);
  /// Centres a top-level window on its owner, or on the screen, and keeps it inside the work area.
  void CenterWindow();

  // Painting

  void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
  void UpdateWindow();
  void RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  void SetRedraw(BOOL redraw = TRUE) { SendMessage(WM_SETREDRAW, redraw); }
  void ScrollWindow(int dx, int dy, const RECT* area = nullptr, const RECT* clip = nullptr);

  // Help and messages to the user

  /// A null caption is the application's name.
  int MessageBox(const wchar_t* text, const wchar_t* caption = nullptr, UINT type = MB_OK);
  /// Opens the application's help file.
  virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
  /// Describes the tool under a client point and answers its id, or -1 when there is none.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* tool) const;

  HWND m_hWnd = nullptr;

 protected:
  virtual const MessageMap& GetMessageMap() const;
  /// Offers a control's message to that control, then any message to the map, then to `DefWindowProc`.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  /// The processing that the window would give the message without this object.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  /// `DefWindowProc` of the message being handled.
  LRESULT Default();

  /// May change how the window is created; FALSE refuses.
  virtual BOOL PreCreateWindow(CREATESTRUCTW& /*creation*/) { return TRUE; }
  /// The object has just been tied to a window, which `CreateEx` may still be creating.
  virtual void PreSubclassWindow() {}
  /// The window is gone and the object untied: the last call it gets.
  virtual void PostNcDestroy() {}
  virtual void DoDataExchange(CDataExchange* /*exchange*/) {}

  // What an owner-drawn control is asked, unless its parent's map answers for it.
  virtual void DrawItem(DRAWITEMSTRUCT* /*item*/) {}
  virtual void MeasureItem(MEASUREITEMSTRUCT* /*item*/) {}
  virtual int CompareItem(COMPAREITEMSTRUCT* /*items*/) { return 0; }

  /// While it lives, the next window that this thread creates becomes the object's own, from its first message on.
  class CreationScope {
   public:
    explicit CreationScope(CWnd& object);
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;
    ~CreationScope();

   private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  };

 private:
  enum class Tie { Borrowed, Subclassed, Created };

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  void Link(HWND window, Tie tie);
  bool Deliver(WindowMessage& message);
  bool OfferOwnerDraw(WindowMessage& message);

  Tie m_tie = Tie::Borrowed;
  bool m_exchangingData = false;
};

/// The handle of `window`, or null for a null pointer.
inline HWND HandleOf(const CWnd* window) { return window ? window->m_hWnd : nullptr; }

/// Registers a window class with these traits, unless it exists, and returns its name.
/// It is unregistered when the module is unloaded.
CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr);
