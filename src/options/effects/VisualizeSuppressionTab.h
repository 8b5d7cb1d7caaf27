#pragma once

#include "framework/BasePageTab.h"

/// Takes the selected elements out of the drawing.
class CVisualizeSuppressionTab final : public CBasePageTab {
 public:
  CVisualizeSuppressionTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  void OnSuppress();
};
