/*
 * Writes the titles into the graph as the user types. One handler serves all six edits and finds
 * the title by its control id in the row table; afterwards the chart is laid out again and the
 * preview redrawn. A flag keeps the texts put in at opening from coming back as changes.
 */
#include "options/chart/ChartOptTitleTab.h"

#include "mfc/DC.h"
#include "mfc/ScopedValue.h"
#include "options/TitleRows.h"
#include "resources/options/TitleIds.h"

CChartOptTitleTab::CChartOptTitleTab(CWnd* host, CDrawEnv* env, CGraph* graph, int focusId)
    : CBasePageTab(host, env, graph, nullptr), m_focusId(focusId) {
  // m_focusId must be set before this call, since creating the dialog runs OnInitDialog, which
  // reads it.
  Create(IDD_TITLES_PAGE, host);
}

const MessageMap& CChartOptTitleTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::EditChange(IDC_TITLE_TEXT, &CChartOptTitleTab::OnTitleChange),
                                  on::EditChange(IDC_SUBTITLE_TEXT, &CChartOptTitleTab::OnTitleChange),
                                  on::EditChange(IDC_FOOTNOTE_TEXT, &CChartOptTitleTab::OnTitleChange),
                                  on::EditChange(IDC_GROUP_TITLE_TEXT, &CChartOptTitleTab::OnTitleChange),
                                  on::EditChange(IDC_DATA_TITLE_TEXT, &CChartOptTitleTab::OnTitleChange),
                                  on::EditChange(IDC_DATA2_TITLE_TEXT, &CChartOptTitleTab::OnTitleChange),
                              }};
  return map;
}

BOOL CChartOptTitleTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  // Setting the text of an edit raises EN_CHANGE. Without the flag, filling the page would switch
  // on titles that are hidden.
  const ScopedValue initialising(m_initialising, true);
  FillTitleRows(*this, Graph());
  if (m_focusId == kNoFocus || !HasControl(m_focusId)) return TRUE;

  CEdit edit = Item<CEdit>(m_focusId);
  edit.SetFocus();
  edit.SetSel(0, -1);
  // FALSE tells the dialog manager to leave the focus where it was just put.
  return FALSE;
}

void CChartOptTitleTab::OnTitleChange(UINT editId) {
  if (m_initialising) return;
  CClientDC dc(this);
  for (const TitleRow& row : TitleRowsOf(Graph())) {
    if (row.edit != static_cast<int>(editId)) continue;
    // Typing in the edit of a hidden title also brings that title up.
    if (!Graph().Read(row.shown)) ShowTitle(Graph(), row);
    Graph().SetTitle(row.kind, GetDlgItemText(row.edit), &dc, Env());
  }
  Graph().AutoPlaceElements(&dc, Env(), Selection());
  UpdatePreview(FALSE);
}
