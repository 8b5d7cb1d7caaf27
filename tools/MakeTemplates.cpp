// Writes the chart templates that come with the library into the source tree named on the command line.
#include <torvane/torvane.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "demo/SampleCharts.h"
#include "tools/TemplateStyles.h"

namespace {

using namespace styles;
using Graph = std::unique_ptr<TvGraph, decltype(&FreeGraphPtr)>;

constexpr short kThumbnailWidth = 80;
constexpr short kThumbnailHeight = 60;

// One row for each file to write. The path is relative to the folder given to Write, and the
// styles run in the order listed, so a later one wins where two set the same attribute.
struct Template {
  const wchar_t* file;
  const wchar_t* sample;  ///< the demo's chart that it starts from
  std::initializer_list<void (*)(TvGraph*)> styles = {};
};

// These are saved without a thumbnail.
const Template kBuiltIn[] = {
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
    {L"Stock.kvt", L"price-range"},
    {L"Surface.kvt", L"surface"},
    {L"ViewSample.kvt", L"3d-bar", {Bare}},
};

// The part before the slash becomes a subfolder, which Write creates. These files carry a
// thumbnail of the finished chart.
const Template kSamples[] = {
    {L"Basic/Area.KVT", L"area"},
    {L"Basic/Bar.KVT", L"bar"},
    {L"Basic/Column.KVT", L"column"},
    {L"Basic/Column 3D.KVT", L"3d-bar"},
    {L"Basic/Column with Depth.KVT", L"column", {WithDepth}},
    {L"Basic/Line.KVT", L"line"},
    {L"Basic/Percent Column.KVT", L"percent"},
    {L"Basic/Pie.KVT", L"pie"},
    {L"Basic/Stacked Column.KVT", L"stacked"},

    {L"Corporate/Midnight Column.KVT", L"column", {Midnight, LegendBelow}},
    {L"Corporate/Midnight Line.KVT", L"line", {Midnight, LegendBelow, RoundMarkers}},
    {L"Corporate/Midnight Ring.KVT", L"ring", {Midnight, Flat}},
    {L"Corporate/Paper Bar.KVT", L"bar", {Paper, LegendBelow, WithValues}},
    {L"Corporate/Paper Pie.KVT", L"pie", {Paper, Flat}},
    {L"Corporate/Paper Stack.KVT", L"stacked", {Paper, LegendBelow}},

    {L"Gradients/Dawn Area.KVT", L"area", {Dawn}},
    {L"Gradients/Dawn Column.KVT", L"column", {Dawn, WithDepth}},
    {L"Gradients/Dusk Line.KVT", L"line", {Dusk, RoundMarkers}},
    {L"Gradients/Dusk Radar.KVT", L"radar", {Dusk}},
    {L"Gradients/Sky Column 3D.KVT", L"3d-bar", {Sky}},
    {L"Gradients/Sky Pie.KVT", L"pie", {Sky}},
};

// Makes the sample, styles it and saves the requested parts. The thumbnail is taken after the
// styles, or it would show the bare sample. Returns false if the file cannot be saved.
bool Write(const Template& row, const std::filesystem::path& folder, uint32_t parts) {
  // The sample's name must be one that the demo knows, as the result is used at once. The graph is
  // freed on every way out.
  const Graph graph(demo::FindSampleChart(row.sample)->Make(), FreeGraphPtr);
  for (const auto style : row.styles) style(graph.get());
  if (parts & TV_PARTS_THUMBNAIL) ThumbWIN_UpdateInGraph(graph.get(), kThumbnailWidth, kThumbnailHeight);

  const std::filesystem::path path = folder / row.file;
  // Folders that already exist are left as they are. A failure to create one throws, so it ends
  // the run instead of returning false.
  std::filesystem::create_directories(path.parent_path());
  if (Save_TIFFGraph(graph.get(), parts, TRUE, 0, path.c_str()) == TV_OK) return true;
  std::fwprintf(stderr, L"Cannot write %ls\n", path.c_str());
  return false;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  // The count includes the program's own name, so exactly one argument is accepted.
  if (count != 2) {
    std::fputws(L"Usage: MakeTemplates SOURCE_FOLDER\n", stderr);
    return EXIT_FAILURE;
  }
  const std::filesystem::path root = arguments[1];
  bool written = true;
  for (const Template& row : kBuiltIn) {
    // The call stands on the right of &=, so it runs even after an earlier failure: one bad file
    // makes the exit code a failure but does not keep the rest from being written.
    written &= Write(row, root / L"src/resources/charttype/templates", TV_PARTS_CHART);
  }
  for (const Template& row : kSamples) {
    written &= Write(row, root / L"data/Templates", TV_PARTS_CHART | TV_PARTS_THUMBNAIL);
  }
  return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
