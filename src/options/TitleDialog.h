#pragma once

#include "framework/BaseDialog.h"

/// Edits a chart's six titles. It has no working copy: Apply writes to the host's graph, and Cancel undoes nothing.
class CTitleDialog final : public CBaseDialog {
 public:
  CTitleDialog(CWnd* parent, CWnd* view, CGraph* graph, CDrawEnv* env, const char* caption);

  bool IsApplied() const { return m_applied; }

 protected:
  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void OnApply();

  CWnd* m_parent;
  CWnd* m_view;
  CGraph& m_graph;
  CDrawEnv* m_env;
  CString m_caption;
  bool m_applied = false;
};
