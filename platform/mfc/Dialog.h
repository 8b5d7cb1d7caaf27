#pragma once

#include <span>

#include "mfc/DataExchange.h"
#include "mfc/Wnd.h"

/// The type of the resource that holds the first entries of a template's lists and combo boxes.
#define RT_DLGINIT MAKEINTRESOURCEW(240)

/// A window made from a dialog template: modal, modeless, or a child page of another dialog.
///
/// A page takes part in the keyboard navigation of the dialog around it, leaves the focus where it is
/// when it is created, and passes OK and Cancel on to its parent.
class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(const wchar_t* templateName, CWnd* parent = nullptr);

  /// Runs the dialog with its owner disabled. Gives the code passed to `EndDialog`, IDCANCEL when the
  /// application quits meanwhile, or -1 when the dialog could not be created or its window was destroyed.
  virtual INT_PTR DoModal();
  /// Makes `DoModal` use a template in memory, which must stay valid. A null parent keeps the constructor's.
  BOOL InitModalIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent = nullptr);
  /// Ends a modal run; hides a modeless dialog.
  void EndDialog(int result);

  /// Create the dialog modeless. A dialog without a help id takes the template's id.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  virtual BOOL Create(const wchar_t* templateName, CWnd* parent = nullptr);
  /// `initData` is an RT_DLGINIT resource.
  BOOL CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent = nullptr, std::span<const BYTE> initData = {});

  BOOL PreTranslateMessage(MSG* message) override;

  /// From dialog units to pixels.
  void MapDialogRect(RECT* rect) const { ::MapDialogRect(m_hWnd, rect); }
  /// Moves the focus as the Tab key would, so that the default button follows.
  void GotoDlgCtrl(CWnd* control);

 protected:
  const MessageMap& GetMessageMap() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  /// Fills the controls from the members. FALSE says that the focus has been set. If it throws, the creation fails.
  virtual BOOL OnInitDialog();
  /// Takes the controls' values and ends the dialog.
  virtual void OnOK();
  virtual void OnCancel();

  const wchar_t* m_lpszTemplateName = nullptr;
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  enum class Phase { Idle, CreatingControls, Running, Ended, Failed };

  static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  BOOL CreateWindowFrom(const DLGTEMPLATE* dialogTemplate, HWND parent, std::span<const BYTE> initData);
  BOOL Initialise() noexcept;
  void RunModalLoop();
  bool IsPage() const { return GetStyle() & WS_CHILD; }
  bool PressFocusedPageButton(const MSG& message) const;
  void Close(int command);
  LRESULT OnCommandHelp(WPARAM, LPARAM);
  LRESULT OnHelpInfo(WPARAM, LPARAM);

  const DLGTEMPLATE* m_modalTemplate = nullptr;
  std::span<const BYTE> m_initData;
  Phase m_phase = Phase::Idle;
  bool m_modal = false;
  bool m_wantsCentering = false;
  int m_result = -1;
};
