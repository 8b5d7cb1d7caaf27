#include "mfc/CommonDialogs.h"

#include <algorithm>
#include <array>

#include "mfc/DisabledOwner.h"
#include "mfc/Wnd.h"

namespace {

constexpr int kLongestPath = 32767;

constinit auto g_customColors = [] {
  std::array<COLORREF, CColorDialog::kCustomColorCount> colors{};
  colors.fill(RGB(255, 255, 255));
  return colors;
}();

HWND OwnerFor(const CWnd* parent) {
  return HandleOf(parent) ? GetAncestor(parent->m_hWnd, GA_ROOT) : GetActiveWindow();
}

}  // namespace

INT_PTR CColorDialog::DoModal() {
  CHOOSECOLORW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = OwnerFor(m_parent);
  request.rgbResult = m_color;
  request.lpCustColors = g_customColors.data();
  request.Flags = m_flags | CC_RGBINIT;
  // Opened from a popup, the dialog must also shut out the window behind it, which could destroy that popup.
  const DisabledOwner behindOwner(GetWindow(request.hwndOwner, GW_OWNER));
  if (!ChooseColorW(&request)) return IDCANCEL;
  m_color = request.rgbResult;
  return IDOK;
}

std::span<COLORREF, CColorDialog::kCustomColorCount> CColorDialog::GetSavedCustomColors() { return g_customColors; }

CFileDialog::CFileDialog(BOOL open, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, CWnd* parent)
    : m_open(open),
      m_defaultExtension(defaultExtension),
      m_path(fileName),
      m_flags(flags),
      m_filter(filter),
      m_parent(parent) {
  // Windows appends the extension as it stands.
  m_defaultExtension.TrimLeft(L"*.");
}

INT_PTR CFileDialog::DoModal() {
  std::wstring filter = m_filter.Std() + L'|';
  std::ranges::replace(filter, L'|', L'\0');
  CString path = m_path;

  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = OwnerFor(m_parent);
  request.lpstrFilter = m_filter.IsEmpty() ? nullptr : filter.c_str();
  request.lpstrFile = path.GetBuffer(kLongestPath);
  request.nMaxFile = kLongestPath;
  request.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
  request.Flags = m_flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
  if (!(m_open ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request))) return IDCANCEL;
  m_path = path.GetString();
  return IDOK;
}

CString CFileDialog::GetFileTitle() const {
  const CString name = m_path.Mid(m_path.ReverseFind(L'\\') + 1);
  const int dot = name.ReverseFind(L'.');
  return dot > 0 ? name.Left(dot) : name;
}
