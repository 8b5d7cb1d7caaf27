#pragma once

#include <windows.h>

#include <commdlg.h>

#include <span>

#include "mfc/String.h"

class CWnd;

/// The system's colour dialog.
class CColorDialog {
 public:
  static constexpr std::size_t kCustomColorCount = 16;

  /// `flags` are CC_ values.
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr)
      : m_color(initial), m_flags(flags), m_parent(parent) {}

  /// IDOK or IDCANCEL.
  INT_PTR DoModal();
  COLORREF GetColor() const { return m_color; }

  /// The colours of the custom boxes, which all colour dialogs share; white until changed.
  static std::span<COLORREF, kCustomColorCount> GetSavedCustomColors();

 private:
  COLORREF m_color;
  DWORD m_flags;
  CWnd* m_parent;
};

/// The system's dialog for opening or saving one file. It leaves the current directory alone.
class CFileDialog {
 public:
  /// `flags` are OFN_ values; `filter` reads "Pictures|*.bmp|All files|*.*||".
  CFileDialog(BOOL open, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags, const wchar_t* filter,
              CWnd* parent = nullptr);

  /// IDOK or IDCANCEL.
  INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  /// The file's name without folder and extension.
  CString GetFileTitle() const;

 private:
  bool m_open;
  CString m_defaultExtension;
  CString m_path;
  DWORD m_flags;
  CString m_filter;
  CWnd* m_parent;
};
