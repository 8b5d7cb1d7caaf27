#pragma once

#include "format/number/FormatTypes.h"
#include "format/number/NumberFormatPage.h"

/// The sub-page of the categories Date, Time, Fraction and Special: a list of ready-made formats.
class CNumberFormatTypeTab final : public CNumberFormatPage {
 public:
  CNumberFormatTypeTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph, NumberCategory category,
                       CSelList* selection);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

 private:
  void OnType();

  CListBox m_list;
  NumberCategory m_category;
  std::span<const FormatType> m_types;
};
