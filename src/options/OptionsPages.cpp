#include "options/OptionsPages.h"

#include <algorithm>
#include <new>

#include "format/number/NumberFormatDlgTab.h"
#include "resources/options/OptionsIds.h"

namespace {

using enum OptionsPageKind;
using PagePtr = std::unique_ptr<CBasePageTab>;

template <class Page>
PagePtr OnSelection(const OptionsPageContext& context) {
  return std::make_unique<Page>(context.host, context.env, context.graph, context.selection);
}

template <class Page>
PagePtr OnChart(const OptionsPageContext& context) {
  if constexpr (std::is_constructible_v<Page, CWnd*, CDrawEnv*, CGraph*>) {
    return std::make_unique<Page>(context.host, context.env, context.graph);
  } else {
    return OnSelection<Page>({context.host, context.env, context.graph, nullptr});
  }
}

PagePtr NumberPage(const OptionsPageContext& context, CSelList* selection, UINT helpId) {
  const auto format = GetChartFamily(context.graph) == ChartFamily::Pie ? ATTR_SLICE_FORMAT : ATTR_DATA_FORMAT;
  return std::make_unique<CNumberFormatDlgTab>(context.host, context.env, format, context.graph, selection, helpId);
}

PagePtr ChartNumbers(const OptionsPageContext& context) { return NumberPage(context, nullptr, HID_CHART_NUMBERS); }

PagePtr SelectionNumbers(const OptionsPageContext& context) {
  return NumberPage(context, context.selection, HID_SERIES_NUMBERS);
}

struct PageFactory {
  OptionsPageKind kind;
  PagePtr (*make)(const OptionsPageContext&);
};

constexpr PageFactory kFactories[] = {
    // Appearance

    // Layout

    // Data labels, legend, titles, gridlines and axes

    // Number formats
    {Numbers, ChartNumbers},
    {SeriesNumbers, SelectionNumbers},

    // Pies, funnels, gauges, stocks, 3D scatters and trendlines

    // Visual effects
};

}  // namespace

std::unique_ptr<CBasePageTab> CreateOptionsPage(OptionsPageKind kind, const OptionsPageContext& context) try {
  const auto factory = std::ranges::find(kFactories, kind, &PageFactory::kind);
  return factory == std::end(kFactories) ? nullptr : factory->make(context);
} catch (const std::bad_alloc&) {
  return nullptr;
}
