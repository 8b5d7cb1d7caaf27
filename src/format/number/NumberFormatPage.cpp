#include "format/number/NumberFormatPage.h"

#include <torvane/format.h>

#include <algorithm>
#include <cstring>

#include "engine/Graph.h"
#include "engine/Sellist.h"
#include "format/number/FormatRecord.h"

CNumberFormatPage::CNumberFormatPage(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph,
                                     CSelList* selection)
    : CBasePageTab(host, env, graph, selection), m_attribute{attribute} {}

NumberFormat CNumberFormatPage::ReadFormat() const { return AsShown(Graph().Read(Selection(), m_attribute)); }

void CNumberFormatPage::WriteFormat(const NumberFormat& format) {
  if (IsShownEverywhere(format)) return;
  SetSelectionAttr(m_attribute, format);
}

// The engine draws a record that is not set as general numbers, whatever ready-made format a host names for the axis:
// that id only says what a record would be filled with.
NumberFormat CNumberFormatPage::AsShown(NumberFormat format) const {
  if (format.kind == NUMFMT_UNSET) {
    GetAdvFormat(NUMFMT_ID_GENERAL, &format);
    SetFieldText(format.thousandSeparator, L"");
  }
  return format;
}

// A sub-page sets the record up as it opens; when that changes nothing that shows, the chart keeps its own record, so
// that labels without a format of their own go on following their axis.
bool CNumberFormatPage::IsShownEverywhere(const NumberFormat& format) const {
  const auto shows = [&](const NumberFormat& record) { return std::memcmp(&record, &format, sizeof format) == 0; };
  const std::vector<ElementIds> elements = Selection() ? Selection()->Elements() : std::vector<ElementIds>{};
  if (elements.empty()) return shows(ReadFormat());
  return std::ranges::all_of(elements, [&](const ElementIds& element) {
    return shows(AsShown(Graph().Read(ChartObject{element.object, element.series, element.group}, m_attribute)));
  });
}
