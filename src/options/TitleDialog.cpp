/*
 * Shows the chart's titles in the rows that TitleRows describes and writes them back on Apply, or
 * on OK, which applies first and then closes.
 */
#include "options/TitleDialog.h"

#include "framework/HostView.h"
#include "mfc/DC.h"
#include "options/TitleRows.h"
#include "resources/options/TitleIds.h"

// The graph is kept by reference, so it must not be null and must outlive the dialog.
CTitleDialog::CTitleDialog(CWnd* parent, CWnd* view, CGraph* graph, CDrawEnv* env, const char* caption)
    : CBaseDialog(IDD_TITLES, parent),
      m_parent(parent),
      m_view(view),
      m_graph(*graph),
      m_env(env),
      m_caption(caption) {}

const MessageMap& CTitleDialog::GetMessageMap() const {
  static const MessageMap map{CBaseDialog::GetMessageMap(), {on::Clicked(IDC_APPLY, &CTitleDialog::OnApply)}};
  return map;
}

BOOL CTitleDialog::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  FillTitleRows(*this, m_graph);
  SetCaption(m_caption);
  return TRUE;
}

void CTitleDialog::OnApply() {
  CClientDC dc(m_parent);
  for (const TitleRow& row : TitleRowsOf(m_graph)) {
    if (m_graph.Read(row.shown) != TRUE) {
      ShowTitle(m_graph, row);
      m_graph.PlaceTitle(row.kind, &dc, m_env, nullptr);
    }
    m_graph.SetTitle(row.kind, GetDlgItemText(row.edit), &dc, m_env);
  }
  // Stays set once Apply has run, so IsApplied() is still true when the dialog is cancelled
  // afterwards.
  m_applied = true;
  RedrawHostView(m_parent, m_view);
}

void CTitleDialog::OnOK() {
  OnApply();
  CBaseDialog::OnOK();
}
