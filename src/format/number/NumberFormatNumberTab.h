#pragma once

#include "format/number/FormatRecord.h"
#include "format/number/NumberFormatPage.h"
#include "framework/NumberEdit.h"

/// The sub-page of the categories Number, Currency, Percent and Scientific.
class CNumberFormatNumberTab final : public CNumberFormatPage {
 public:
  CNumberFormatNumberTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph, NumberCategory category,
                         CSelList* selection);

 protected:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

 private:
  void InitControls();
  void InitNumber(NumberFormat& format);
  void InitCurrency(NumberFormat& format);
  void FitNegativeStylesToItems();
  int32_t& DecimalPlaces(NumberFormat& format) const;
  /// Writes the record, and has everything that shows it redrawn.
  void Commit(const NumberFormat& format);

  void OnDecimalPlaces();
  void OnNegativeStyle();
  void OnCurrency();
  void OnAbbreviation();
  void OnThousandSeparator();
  void OnPercentSign();
  void OnMeasureItem(int id, MEASUREITEMSTRUCT* item);
  void OnDrawItem(int id, DRAWITEMSTRUCT* item);

  CListBox m_negativeStyles;
  CSpinButtonCtrl m_decimalPlacesSpin;
  CComboBox m_currencies;
  CNumberEdit m_decimalPlaces;
  CComboBox m_abbreviations;
  NumberCategory m_category;
  /// Filling the edit raises the same notification as typing.
  bool m_armed = false;
};
