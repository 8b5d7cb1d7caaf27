#pragma once

#include "framework/BasePageTab.h"
#include "framework/NumberEdit.h"

/// The error bars of the selected series in one direction. No mode of the options dialog lists this page.
class CSeriesOptErrorBarTab final : public CBasePageTab {
 public:
  /// `direction` 0 stands for the bars along the data axis, any other for those along the X axis.
  CSeriesOptErrorBarTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection, int direction);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

 private:
  /// An empty record that addresses the page's series and direction.
  template <class Record>
  Record Key() const;
  Attr<SeriesValue> ShownAttribute() const;
  void MarkBarsUsed();
  /// Sets the radios and edits from the graph, and enables what applies.
  void ShowError();

  void OnShowErrorBars();
  void OnDisplay();
  void OnType(UINT radioId);
  void OnAmountChange(UINT editId);

  const ErrorBarDirection m_direction;
  CNumberEdit m_value;
  CNumberEdit m_percentage;
  CNumberEdit m_deviations;
  CNumberEdit m_upper;
  CNumberEdit m_lower;
  bool m_filling = false;
};
