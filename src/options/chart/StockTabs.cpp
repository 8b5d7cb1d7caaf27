/*
 * Sets up the stock chart pages for the gap between the risers, the size of the ticks and the
 * closing tick. Sliders and checks are bound to graph attributes when a page opens, so no handler
 * here deals with their changes. The exception is whether the closing tick can be ticked at all,
 * which depends on the data variant and is worked out again when a price radio is clicked.
 */
#include "options/chart/StockTabs.h"

#include <algorithm>

#include "resources/options/StockIds.h"

namespace {

constexpr int kFullPercentage = 100;

constexpr ToolTip kToolTips[] = {
    {IDC_STOCK_GAP_SLIDER, IDS_TIP_GAP_WIDTH},
    {IDC_TICK_LENGTH_SLIDER, IDS_TIP_TICK_LENGTH},
    {IDC_TICK_HEIGHT_SLIDER, IDS_TIP_TICK_HEIGHT},
    {IDC_SHOW_CLOSE_TICK, IDS_TIP_SHOW_CLOSE_TICK},
    {IDC_STOCK_HIGH_LOW, IDS_TIP_PRICES_HIGH_LOW},
    {IDC_STOCK_HIGH_LOW_OPEN, IDS_TIP_PRICES_HIGH_LOW_OPEN},
    {IDC_STOCK_HIGH_LOW_CLOSE, IDS_TIP_PRICES_HIGH_LOW_CLOSE},
    {IDC_STOCK_OPEN_HIGH_LOW_CLOSE, IDS_TIP_PRICES_OPEN_HIGH_LOW_CLOSE},
    {IDC_STOCK_WALL_STREET, IDS_TIP_WALL_STREET_PRICES},
    {IDC_STOCK_CANDLE, IDS_TIP_STOCK_CANDLE},
    {IDC_STOCK_SPARE_1, IDS_TIP_STOCK_SPARE_1},
    {IDC_STOCK_SPARE_2, IDS_TIP_STOCK_SPARE_2},
};

}  // namespace

// The range is fixed when the page opens: a stored 40 gives 0 to 100, a stored 150 gives 0 to 150.
// Without the larger limit, the slider could not stand at 150.
void CStockTab::BindPercentage(int sliderId, int editId, int spinId, Attr<short> attribute) {
  BindSlider({sliderId, editId, spinId, 0, std::max<int>(kFullPercentage, Graph().Read(attribute))}, attribute);
}

// The length edit has a different id in each of the two dialogs, so the caller names it; the other
// ids are shared.
void CStockTab::InitTicks(int lengthEditId) {
  BindPercentage(IDC_TICK_LENGTH_SLIDER, lengthEditId, IDC_TICK_LENGTH_SPIN, ATTR_STOCK_TICK_LENGTH);
  BindPercentage(IDC_TICK_HEIGHT_SLIDER, IDC_TICK_HEIGHT_EDIT, IDC_TICK_HEIGHT_SPIN, ATTR_STOCK_TICK_HEIGHT);
  BindCheck(IDC_SHOW_CLOSE_TICK, ATTR_STOCK_CLOSE_TICK_SHOWN);
  EnableCloseTick();
}

void CStockTab::EnableCloseTick() {
  // Relies on the order of the variants: those with a closing price must come after
  // VARIANT_STOCK_HIGH_LOW_OPEN.
  Enable(IDC_SHOW_CLOSE_TICK, Graph().Read(ATTR_DATA_VARIANT) > VARIANT_STOCK_HIGH_LOW_OPEN);
}

CChartOptStockGeneralTab::CChartOptStockGeneralTab(CWnd* host, CDrawEnv* env, CGraph* graph)
    : CStockTab(host, env, graph) {
  Create(IDD_STOCK_GENERAL, host);
}

const MessageMap& CChartOptStockGeneralTab::GetMessageMap() const {
  using Page = CChartOptStockGeneralTab;
  // EnableCloseTick looks at the variant in the graph, not at the radios, so the clicked variant
  // must be stored before it runs.
  static const MessageMap map{CStockTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_STOCK_HIGH_LOW, &Page::EnableCloseTick),
                                  on::Clicked(IDC_STOCK_HIGH_LOW_OPEN, &Page::EnableCloseTick),
                                  on::Clicked(IDC_STOCK_HIGH_LOW_CLOSE, &Page::EnableCloseTick),
                                  on::Clicked(IDC_STOCK_OPEN_HIGH_LOW_CLOSE, &Page::EnableCloseTick),
                              }};
  return map;
}

std::span<const ToolTip> CChartOptStockGeneralTab::ToolTips() const { return kToolTips; }

BOOL CChartOptStockGeneralTab::OnInitDialog() {
  CStockTab::OnInitDialog();
  BindPercentage(IDC_STOCK_GAP_SLIDER, IDC_STOCK_GAP_EDIT, IDC_STOCK_GAP_SPIN, ATTR_STOCK_GAP_WIDTH);
  InitStockKindRadios();
  InitTicks(IDC_TICK_LENGTH_EDIT);
  UpdatePreview(FALSE);
  return TRUE;
}

CChartOptStockTicksTab::CChartOptStockTicksTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CStockTab(host, env, graph) {
  Create(IDD_STOCK_TICKS, host);
}

BOOL CChartOptStockTicksTab::OnInitDialog() {
  CStockTab::OnInitDialog();
  InitTicks(IDC_TICKS_PAGE_LENGTH_EDIT);
  return TRUE;
}
