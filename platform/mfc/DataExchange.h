#pragma once

#include "mfc/Wnd.h"

/// One run of `CWnd::DoDataExchange`.
class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

  /// Refuses the entry in an edit box: says why and puts the user back there. Only the first refusal is told.
  void Fail(int id, UINT promptId);
  bool HasFailed() const { return m_failed; }

  CWnd* const m_pDlgWnd;
  /// TRUE from the controls to the members, FALSE the other way.
  const BOOL m_bSaveAndValidate;

 private:
  bool m_failed = false;
};

// A control that the template lacks is skipped, and its member left alone.

/// Subclasses the control with `control`, unless that has a window already.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDX_Text(CDataExchange* exchange, int id, CString& value);
void DDX_Text(CDataExchange* exchange, int id, int& value);
