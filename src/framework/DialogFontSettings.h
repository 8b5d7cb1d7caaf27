#pragma once

#include <memory>

#include "mfc/DialogTemplate.h"
#include "mfc/String.h"

/// The font that the host wants in place of the one in every dialog template.
class CDialogFontSettings {
 public:
  void SetFont(const CString& face, WORD points);

  bool IsSet() const { return m_set; }
  CString GetFaceName() const { return m_face; }
  WORD GetPointSize() const { return m_points; }

 private:
  CString m_face;
  WORD m_points = 0;
  bool m_set = false;
};

CDialogFontSettings& GetDialogFontSettings();

/// A copy of the template with its own face at the host's size; null when the host has set none, or the same.
std::unique_ptr<CDialogTemplate> ResizeTemplateFont(const DLGTEMPLATE* source);

/// The LOGFONT height of a point size on the screen.
int PointsToFontHeight(int points);
