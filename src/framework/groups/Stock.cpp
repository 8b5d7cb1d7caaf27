// The radios for the look of a stock chart and for the prices that it shows.

#include <algorithm>

#include "engine/IsOneOf.h"
#include "framework/BasePageTab.h"

namespace {

struct PricesRadio {
  int id;
  DataVariant variant;
};

constexpr PricesRadio kPrices[] = {
    {IDC_STOCK_HIGH_LOW, VARIANT_STOCK_HIGH_LOW},
    {IDC_STOCK_HIGH_LOW_OPEN, VARIANT_STOCK_HIGH_LOW_OPEN},
    {IDC_STOCK_HIGH_LOW_CLOSE, VARIANT_STOCK_HIGH_LOW_CLOSE},
    {IDC_STOCK_OPEN_HIGH_LOW_CLOSE, VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE},
};

}  // namespace

void CBasePageTab::InitStockKindRadios() {
  const short minor = Graph().GetChartType().minor;
  // A dual-axis chart has the Wall Street look too, so both this and the dual-axes control get
  // ticked for it.
  Tick(IDC_STOCK_WALL_STREET, minor == MINOR_STOCK || minor == MINOR_STOCK_DUAL);
  Tick(IDC_DUAL_AXES, minor == MINOR_STOCK_DUAL);
  Tick(IDC_STOCK_CANDLE, minor == MINOR_STOCK_CANDLE);

  short variant = Graph().Read(ATTR_DATA_VARIANT);
  // No radio stands for the variant with volume, so it is shown by the four prices it contains.
  if (variant == VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE_VOLUME) variant = VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE;
  for (const PricesRadio& radio : kPrices) Tick(radio.id, radio.variant == variant);
  m_armed.set(kStockKind);
}

// Builds the chart type and the variant anew from the ticks of the whole group, not just from the
// control that was clicked.
void CBasePageTab::OnStockKindClick(int id) {
  const bool choosesPrices = std::ranges::count(kPrices, id, &PricesRadio::id) > 0;
  if (!choosesPrices && !IsOneOf(id, IDC_STOCK_WALL_STREET, IDC_STOCK_CANDLE, IDC_DUAL_AXES)) return;

  // A page without the candle or the dual axes leaves the chart's own as they are.
  const ChartType type = Graph().GetChartType();
  const bool dual = HasControl(IDC_DUAL_AXES) ? IsTicked(IDC_DUAL_AXES) : type.minor == MINOR_STOCK_DUAL;
  ChartMinor minor = dual ? MINOR_STOCK_DUAL : MINOR_STOCK;
  // A starting value, which the candle and then a ticked price radio may replace. That order
  // matters: a candle with the open-high-low-close radio ticked ends as MINOR_STOCK_CANDLE with
  // VARIANT_STOCK_OPEN_HIGH_LOW_CLOSE.
  DataVariant variant = IsTicked(IDC_STOCK_WALL_STREET) ? VARIANT_STOCK_WALL_STREET : VARIANT_STOCK_HIGH_LOW;
  if (IsTicked(IDC_STOCK_CANDLE)) {
    // The candle wins over the dual axes, as it replaces the minor chosen from them.
    minor = MINOR_STOCK_CANDLE;
    variant = VARIANT_STOCK_HIGH_LOW_CLOSE;
    Graph().SetAttr({OBJ_SERIES_RISER, 0, 0}, ATTR_LINE_MODE, PAINT_COLOR);
  } else if (!HasControl(IDC_STOCK_CANDLE) && type.minor == MINOR_STOCK_CANDLE) {
    minor = MINOR_STOCK_CANDLE;
  }
  for (const PricesRadio& radio : kPrices) {
    if (IsTicked(radio.id)) variant = radio.variant;
  }
  Graph().SetChartType(type.major, minor);
  Graph().SetAttrSI(ATTR_DATA_VARIANT, variant);
  UpdatePreview(FALSE);
}
