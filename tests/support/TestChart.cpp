/*
 * Keeps a sample chart drawn off the screen and turns it into bytes and back. The constructor and
 * Load both end in Draw, so the chart has been drawn before a test uses it. A sample name that is
 * not found ends in std::invalid_argument.
 */
#include "support/TestChart.h"

#include <memory>
#include <stdexcept>

#include "demo/Canvas.h"
#include "support/Windows.h"

namespace test {
namespace {

using RamFile = std::unique_ptr<TvRamFile, decltype(&FreeRamFile)>;

const demo::SampleChart& Sample(std::wstring_view name) {
  const demo::SampleChart* sample = demo::FindSampleChart(name);
  if (!sample) throw std::invalid_argument("no sample chart is called " + Narrow(name));
  return *sample;
}

}  // namespace

TestChart::TestChart(std::wstring_view sample) : Chart(Sample(sample)) { Draw(); }

void TestChart::Load(std::wstring_view sample) {
  Chart::Load(Sample(sample));
  Draw();
}

bool TestChart::Draw() {
  const demo::Canvas canvas(kSize.cx, kSize.cy);
  return Chart::Draw(canvas.Dc(), canvas.Area());
}

std::string TestChart::Bytes() const {
  const RamFile file(AllocRamFile(0), FreeRamFile);
  if (Save_TIFFGraph(graph, TV_PARTS_CHART, TRUE, 0, GetRamFileName(file.get())) != TV_OK) {
    throw std::runtime_error("the chart cannot be saved");
  }
  // Built from the length, because the saved bytes may hold zeros at which a plain C string would
  // end.
  return {static_cast<const char*>(GetRamFileBuffer(file.get())), static_cast<std::size_t>(file->length)};
}

bool TestChart::LoadBytes(std::string_view bytes) {
  const RamFile file(AllocRamFile(static_cast<int32_t>(bytes.size())), FreeRamFile);
  // copy fills the buffer and returns how many bytes it wrote, which becomes the length of the
  // file.
  file->length = static_cast<int32_t>(bytes.copy(static_cast<char*>(GetRamFileBuffer(file.get())), bytes.size()));
  return Load_TIFFGraph(graph, TV_PARTS_CHART, GetRamFileName(file.get())) == TV_OK;
}

}  // namespace test
