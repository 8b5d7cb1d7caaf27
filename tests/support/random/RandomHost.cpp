/*
 * Opens dialogs on a chart, works them with random input and checks the chart after each. Visit
 * notes the chart's bytes and selection, runs a story against the dialog, closes it and compares
 * the chart with those notes; Wander is a Visit whose story is a row of random actions. The
 * choices hang on the order of the draws from the seeded dice, so an extra draw shifts what a seed
 * plays from there on.
 */
#include "support/random/RandomHost.h"

#include <gtest/gtest.h>
#include <tolva/dialogs.h>

#include <memory>
#include <sstream>
#include <utility>

#include "support/random/Rounds.h"

namespace test {
namespace {

// Visit accepts this code only from a call made with nothing selected.
constexpr int kNotRun = -1;

// The lines of a chart's file that hold its sheet.
std::string CellsOf(const std::string& file) {
  // From the first cell line to the end. A file without cells gives an empty text, so two of those
  // compare equal.
  const size_t start = file.find("\n  cell ");
  return start == file.npos ? "" : file.substr(start);
}

std::string ElementsOf(TvSelList* selection) {
  std::ostringstream elements;
  for (const SelItem* item = Select_GetFirstItem(selection, 0); item; item = Select_GetNextItem(item, 0)) {
    elements << item->object << ':' << item->series << ':' << item->group << ' ';
  }
  return elements.str();
}

std::vector<short> DrawnObjects(TvGraph* graph) {
  std::vector<short> objects;
  for (short object = 0; object < OBJ_FREE_TEXT_BLOCK; ++object) {
    DetNodeRef node{};
    if (GetDetNode(graph, object, TV_ALL, TV_ALL, 0, &node)) objects.push_back(object);
  }
  return objects;
}

}  // namespace

RandomHost::RandomHost(int seed) : dice(seed) {
  InitTolvaDialog(nullptr, HKEY_CURRENT_USER, sandbox.KeyPath().c_str(), sandbox.Folder().c_str());
}

void RandomHost::SelectAtRandom() {
  std::vector<short> objects = DrawnObjects(chart.graph);
  // Keeps to the data half the time, but not when no data is drawn, as that would empty the list.
  if (dice.OneIn(2) && std::ranges::any_of(objects, Select_IsSeriesRelatedObject)) {
    std::erase_if(objects, std::not_fn(Select_IsSeriesRelatedObject));
  }
  chart.Select(objects.empty() || dice.OneIn(25) ? short{OBJ_NONE} : dice.Among(objects));
  // One click follows in 1 of 4 cases, a second in 1 of 16.
  while (dice.OneIn(4)) {
    const POINT point{dice.Below(TestChart::kSize.cx), dice.Below(TestChart::kSize.cy)};
    chart.Click(point, dice.OneIn(2));
  }
}

void RandomHost::Visit(const DialogExport& dialog, const Story& story) {
  const std::string before = chart.Bytes();
  const std::string selected = ElementsOf(chart.selection);
  Trace("  dialog", dialog.name, "on", selected.substr(0, 60));

  // Dice of its own, so that a timer which changes the course of one dialog leaves the choices after it alone.
  Dice choices(dice.Below(INT_MAX));
  ExportCall call{m_window, chart, choices};
  bool mayHaveApplied = false;
  const int endCode = Drive([&] { return dialog.call(call); },
                            [&](User& user) {
                              RandomUser randomUser(user, choices, m_window);
                              story(user, randomUser);
                              randomUser.Close(choices.OneIn(3) ? IDCANCEL : IDOK);
                              // Asked after Close, whose own clicks count as well.
                              mayHaveApplied = randomUser.MayHaveApplied();
                            });

  EXPECT_TRUE(endCode == IDOK || endCode == IDCANCEL || (endCode == kNotRun && selected.empty())) << endCode;
  EXPECT_TRUE(IsWindowEnabled(m_window));
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_TRUE(chart.graph && chart.selection);
  // Neither OK nor a possible Apply: the dialog must have left the chart and the selection as they
  // were.
  if (endCode != IDOK && !mayHaveApplied) {
    EXPECT_FALSE(call.applied);
    EXPECT_EQ(ElementsOf(chart.selection), selected);
  }
  // After an apply the looks may differ, but the cells only where the dialog may replace data.
  if (!call.applied) {
    EXPECT_EQ(chart.Bytes(), before);
  } else if (!call.mayReplaceData) {
    EXPECT_EQ(CellsOf(chart.Bytes()), CellsOf(before));
  }
  ExpectSoundChart();
}

void RandomHost::Wander(const DialogExport& dialog) {
  const int actions = dice.OneIn(10) ? 0 : ActionsPerDialog();
  Visit(dialog, [&](User&, RandomUser& randomUser) {
    for (int action = 0; action < actions && randomUser.IsDialogOpen(); ++action) {
      randomUser.Act();
      RepaintIfAsked();
    }
  });
}

void RandomHost::RepaintIfAsked() {
  // The count goes back to zero even when a capture holds the drawing back.
  if (std::exchange(m_window.paints, 0) > 0 && !GetCapture()) chart.Draw();
}

// It draws, and what is saved of it can be loaded again.
void RandomHost::ExpectSoundChart() {
  EXPECT_TRUE(chart.Draw());
  TestChart reloaded;
  EXPECT_TRUE(reloaded.LoadBytes(chart.Bytes()));
  EXPECT_EQ(reloaded.Bytes(), chart.Bytes());
}

}  // namespace test
