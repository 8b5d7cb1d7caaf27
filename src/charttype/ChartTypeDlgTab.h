#pragma once

#include <memory>

#include "framework/BaseDialog.h"

class CChartTypeDialog;

/// A tab of the chart type dialog: a way to arrive at the graph that the dialog applies.
class CChartTypeDlgTab : public CBaseDialog {
 public:
  /// The graph that the page proposes. Null when it has none, and then it has told the user anything there is to tell.
  virtual std::shared_ptr<const CGraph> GetResultGraph() = 0;
  /// Whether the proposal's own data are to replace the host's.
  virtual BOOL IsUseTemplateData() const { return FALSE; }

  /// Creates the page's window.
  virtual void CreatePage(CChartTypeDialog* parent);

 protected:
  /// `hostGraph` is null when the host has no graph yet.
  CChartTypeDlgTab(UINT templateId, CChartTypeDialog* dialog, CGraph* hostGraph, BOOL newGraphMode);

  CChartTypeDialog& Dialog() const { return *m_dialog; }
  CGraph* HostGraph() const { return m_hostGraph; }
  /// The host has a chart, and keeps its data and colours.
  bool ModifiesHostGraph() const { return m_hostGraph && !m_newGraphMode; }

 private:
  UINT m_pageTemplate;
  CChartTypeDialog* m_dialog;
  CGraph* m_hostGraph;
  bool m_newGraphMode;
};
