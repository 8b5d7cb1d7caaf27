// Writes the chart templates that come with the library into the source tree named on the command line.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "demo/Attributes.h"
#include "demo/SampleCharts.h"

namespace {

using demo::Set;
using Graph = std::unique_ptr<TvGraph, decltype(&FreeGraphPtr)>;

struct Template {
  const wchar_t* file;
  const wchar_t* sample;  ///< the demo's chart that it starts from
  void (*style)(TvGraph* graph) = nullptr;
};

void Untitled(TvGraph* graph) {
  for (const auto setTitle : {SetGraphTitle, SetGraphSubTitle, SetGraphFootNote}) setTitle(graph, L"");
}

/// Nothing but the cube and its risers, which must still be told apart in a thumbnail.
void Bare(TvGraph* graph) {
  Untitled(graph);
  for (const auto axis : {ATTR_3D_GROUP_AXIS_SHOWN, ATTR_3D_SERIES_AXIS_SHOWN, ATTR_3D_LEFT_AXIS_SHOWN}) {
    Set(graph, axis, FALSE);
  }
}

constexpr Template kBuiltIn[] = {
    {L"Area.kvt", L"area"},
    {L"Bar.kvt", L"bar"},
    {L"Bubble.kvt", L"bubble"},
    {L"Column.kvt", L"column"},
    {L"Funnel.kvt", L"funnel"},
    {L"Gantt.kvt", L"gantt"},
    {L"Gauge.kvt", L"gauge"},
    {L"Histogram.kvt", L"histogram"},
    {L"Line.kvt", L"line"},
    {L"Pie.kvt", L"pie"},
    {L"Radar.kvt", L"radar"},
    {L"Scatter.kvt", L"scatter"},
    {L"Stock.kvt", L"stock"},
    {L"Surface.kvt", L"surface"},
    {L"ViewSample.kvt", L"3d-bar", Bare},
};

bool Write(const Template& row, const std::filesystem::path& folder, uint32_t parts) {
  const Graph graph(demo::FindSampleChart(row.sample)->Make(), FreeGraphPtr);
  if (row.style) row.style(graph.get());
  const std::filesystem::path path = folder / row.file;
  if (Save_TIFFGraph(graph.get(), parts, TRUE, 0, path.c_str()) == TV_OK) return true;
  std::fwprintf(stderr, L"Cannot write %ls\n", path.c_str());
  return false;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  if (count != 2) {
    std::fputws(L"Usage: MakeTemplates SOURCE_FOLDER\n", stderr);
    return EXIT_FAILURE;
  }
  const std::filesystem::path root = arguments[1];
  bool written = true;
  for (const Template& row : kBuiltIn)
    written &= Write(row, root / L"src/resources/charttype/templates", TV_PARTS_CHART);
  return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
