#pragma once

#include "framework/BasePageTab.h"

class CNumberEdit;

/// The base of the pages that edit one axis: whichever their host names when it is asked.
class CAxisTab : public CBasePageTab {
 protected:
  CAxisTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection = nullptr)
      : CBasePageTab(host, env, graph, selection) {}

  bool HasDisplayFlag(AxisDisplayFlag flag) const;
  /// Sets or clears these AxisDisplayFlag bits.
  void SetDisplayFlags(int flags, bool on);

  void InitOutOfScaleCheck();
  void OnOutOfScale();

  /// For `ValidatePage`: true when the edit is out of use or holds a valid entry. Otherwise the edit says what it
  /// takes.
  bool AcceptEntry(CNumberEdit& edit);
};
