#pragma once

#include "format/number/NumberFormatPage.h"

/// The sub-page of the category General, which has nothing to choose.
class CNumberFormatGeneralTab final : public CNumberFormatPage {
 public:
  CNumberFormatGeneralTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph, CSelList* selection);

 protected:
  BOOL OnInitDialog() override;
};
