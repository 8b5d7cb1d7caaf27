/*
 * Shows a note and, as it opens, makes the stored format a general one, with no control to alter
 * it afterwards.
 */
#include "format/number/NumberFormatGeneralTab.h"

#include "resources/number/NumberFormatIds.h"

CNumberFormatGeneralTab::CNumberFormatGeneralTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph,
                                                 CSelList* selection)
    : CNumberFormatPage(host, env, attribute, graph, selection) {
  Create(IDD_NUMBER_GENERAL, host);
}

BOOL CNumberFormatGeneralTab::OnInitDialog() {
  CNumberFormatPage::OnInitDialog();
  SetLabel(IDC_GENERAL_FORMAT_NOTE, IDS_GENERAL_FORMAT_NOTE);
  // Only the kind changes; the other fields keep their values.
  ChangeFormat([](NumberFormat& format) { format.kind = NUMFMT_GENERAL; });
  return TRUE;
}
