#pragma once

#include <windows.h>

#include <vector>

#include "mfc/String.h"

/// A copy of a dialog template, classic or extended, whose font can be replaced.
class CDialogTemplate {
 public:
  CDialogTemplate() = default;
  explicit CDialogTemplate(const DLGTEMPLATE* source) { SetTemplate(source); }

  /// Looks in the resource module, then in our own. FALSE when neither has the template.
  BOOL Load(const wchar_t* name);
  BOOL Load(UINT id) { return Load(MAKEINTRESOURCEW(id)); }
  void SetTemplate(const DLGTEMPLATE* source);

  /// FALSE when the template names no font.
  BOOL GetFont(CString& face, WORD& points) const;
  /// FALSE, with nothing changed, without a template or for a face name of more than 31 characters.
  BOOL SetFont(const wchar_t* face, WORD points);

  /// Null when nothing is loaded; valid until the next change.
  const DLGTEMPLATE* Get() const;

  /// True for a top-level dialog at 0, 0 that does not ask Windows to place it.
  static bool LeavesPositionOpen(const DLGTEMPLATE* source);

 private:
  std::vector<WORD> m_words;
};
