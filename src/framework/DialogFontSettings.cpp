/*
 * Keeps one font setting for the whole process and applies its size to copies of dialog templates,
 * leaving the source template untouched.
 */
#include "framework/DialogFontSettings.h"

#include "mfc/DC.h"

void CDialogFontSettings::SetFont(const CString& face, WORD points) {
  m_face = face;
  m_points = points;
  m_set = true;
}

CDialogFontSettings& GetDialogFontSettings() {
  static CDialogFontSettings settings;
  return settings;
}

std::unique_ptr<CDialogTemplate> ResizeTemplateFont(const DLGTEMPLATE* source) {
  const CDialogFontSettings& settings = GetDialogFontSettings();
  if (!settings.IsSet()) return nullptr;

  auto copy = std::make_unique<CDialogTemplate>(source);
  CString face;
  WORD points = 0;
  // A template that names no font has nothing to resize, so it also yields null.
  if (!copy->GetFont(face, points) || points == settings.GetPointSize()) return nullptr;
  copy->SetFont(face, settings.GetPointSize());
  return copy;
}

int PointsToFontHeight(int points) {
  constexpr int kPointsPerInch = 72;
  // Negative heights ask GDI for character height without internal leading: 12 points at 96 dots
  // per inch give -16.
  return -MulDiv(points, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY), kPointsPerInch);
}
