#include "mfc/DataExchange.h"

#include <climits>
#include <cmath>
#include <optional>

#include "mfc/WinApp.h"

namespace {

bool HasControl(const CDataExchange* exchange, int id) { return exchange->m_pDlgWnd->Item(id).m_hWnd != nullptr; }

/// The control's text as a finite number, when it is one and nothing else.
std::optional<double> ReadNumber(const CDataExchange* exchange, int id) {
  const CString text = exchange->m_pDlgWnd->GetDlgItemText(id).Trim();
  std::size_t used = 0;
  const double number = ParseDouble(text.View(), &used);
  if (text.IsEmpty() || used != text.View().size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

void CDataExchange::Fail(int id, UINT promptId) {
  if (std::exchange(m_failed, true)) return;
  AfxMessageBox(promptId);
  m_pDlgWnd->Item(id).SetFocus();
  m_pDlgWnd->SendDlgItemMessage(id, EM_SETSEL, 0, -1);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
  if (!control.m_hWnd) control.SubclassDlgItem(id, exchange->m_pDlgWnd);
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
  if (!HasControl(exchange, id)) return;
  const CString shown = exchange->m_pDlgWnd->GetDlgItemText(id);
  if (exchange->m_bSaveAndValidate) {
    value = shown;
  } else if (shown != value) {
    exchange->m_pDlgWnd->SetDlgItemText(id, value);
  }
}

void DDX_Text(CDataExchange* exchange, int id, int& value) {
  if (!HasControl(exchange, id)) return;
  if (!exchange->m_bSaveAndValidate) {
    exchange->m_pDlgWnd->SetDlgItemInt(id, value);
    return;
  }
  const std::optional<double> number = ReadNumber(exchange, id);
  if (number && *number == std::trunc(*number) && *number >= INT_MIN && *number <= INT_MAX) {
    value = static_cast<int>(*number);
  } else {
    exchange->Fail(id, AFX_IDP_PARSE_INT);
  }
}
