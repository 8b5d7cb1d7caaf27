#pragma once

#include "framework/BaseDialog.h"
#include "framework/NumberEdit.h"

/// The controls of one slider triple; private to CBaseDialog.
struct CBaseDialog::TripleControls {
  SliderTriple ids;
  CSliderCtrl slider;
  CNumberEdit edit;
  CSpinButtonCtrl spin;
};
