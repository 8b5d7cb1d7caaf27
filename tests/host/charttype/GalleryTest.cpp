/*
 * Tests the Gallery tab of the chart type dialog, where the user picks a chart family and its
 * options beside a live preview. Most tests load a sample chart, let Run play a story and press
 * OK, and then read the chart's type, attributes or bytes. The bytes serve as the strictest check:
 * equal to those taken before when nothing may change, or to a sample's when the whole chart is
 * replaced. Previews are compared as pictures, each with the earlier ones of the same run.
 */
#include "host/charttype/ChartTypeTest.h"
#include "resources/charttype/FamilyPageIds.h"
#include "resources/common/GaugeDialIds.h"
#include "support/Windows.h"
#include "support/random/ChartStates.h"

namespace {

using test::User;
using Gallery = test::ChartTypeTest;

// The type is the one expected when the family is applied to the column sample. Bar and Column
// share a type, because only their orientation differs.
struct Family {
  const wchar_t* name;
  ChartType type;
};

// As the list shows them, and as they come out with data of several groups.
constexpr Family kFamilies[] = {
    {L"Area", {MAJOR_AREA, MINOR_STACKED}},     {L"Bar", {MAJOR_BAR, MINOR_CLUSTERED}},
    {L"Bubble", {MAJOR_SPECIAL, MINOR_BUBBLE}}, {L"Column", {MAJOR_BAR, MINOR_CLUSTERED}},
    {L"Funnel", {MAJOR_SPECIAL, MINOR_FUNNEL}}, {L"Gantt", {MAJOR_SPECIAL, MINOR_GANTT}},
    {L"Gauge", {MAJOR_SPECIAL, MINOR_GAUGE}},   {L"Histogram", {MAJOR_SPECIAL, MINOR_HISTOGRAM}},
    {L"Line", {MAJOR_LINE, MINOR_OVERLAID}},    {L"Pie", {MAJOR_PIE, MINOR_MULTIPLE_PIES}},
    {L"Radar", {MAJOR_SPECIAL, MINOR_RADAR}},   {L"Scatter", {MAJOR_SPECIAL, MINOR_SCATTER}},
    {L"Stock", {MAJOR_SPECIAL, MINOR_STOCK}},   {L"Surface", {MAJOR_3D, MINOR_3D_SURFACE}},
};

// Fails unless the preview shows something that it has not shown before.
void ExpectNewPreview(const User& user, std::vector<test::Picture>& seen) {
  const test::Picture picture = user.Look(IDC_GALLERY_PREVIEW);
  // Compares with every picture so far, not just the last, so a sequence of steps must not return
  // to an earlier state.
  EXPECT_EQ(std::ranges::count(seen, picture), 0);
  seen.push_back(picture);
}

TEST_F(Gallery, AChartBecomesEachFamilyAndKeepsItsDataColorsAndSize) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(test::Narrow(family.name));
    // Loaded afresh for each family, so that no family starts from the result of the one before.
    m_chart.Load(L"column");
    Personalize();
    // Read after Personalize, since the title is part of this data.
    const std::string data = Data();
    EXPECT_EQ(Run([&](User& user) { user.Pick(IDC_FAMILIES, family.name); }), IDOK);
    EXPECT_EQ(m_applied, 1);
    EXPECT_EQ(m_appliedKind, kFromGallery);
    EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE), family.type);
    EXPECT_EQ(Data(), data);
    EXPECT_TRUE(HasHostColor() && HasHostSize());
  }
}

TEST_F(Gallery, EveryFamilyIsPreviewedAndCancelLeavesTheChartAlone) {
  for (const BOOL newGraphMode : {FALSE, TRUE}) {
    m_newGraphMode = newGraphMode;
    const std::string before = m_chart.Bytes();
    const int result = Run([&](User& user) {
      EXPECT_EQ(user.Tabs(), (std::vector<std::wstring>{L"Gallery", L"Custom"}));
      EXPECT_EQ(user.Items(IDC_FAMILIES).size(), std::size(kFamilies));
      std::vector<test::Picture> seen;
      for (const Family& family : kFamilies) {
        SCOPED_TRACE(test::Narrow(family.name));
        // Picks by position, so kFamilies must stand in the order of the list; the next check ties
        // the position back to the name.
        user.Pick(IDC_FAMILIES, static_cast<int>(&family - kFamilies));
        EXPECT_EQ(user.SelectedText(IDC_FAMILIES), family.name);
        user.Inspect((newGraphMode ? "gallery-new-" : "gallery-") + test::Narrow(family.name));
        ExpectNewPreview(user, seen);
      }
      // Closes the dialog, so Run does not press OK and the cancel code comes back.
      user.Press(VK_ESCAPE);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_applied, 0);
    EXPECT_EQ(m_appliedKind, kUntouched);
    EXPECT_EQ(m_chart.Bytes(), before);
  }
}

TEST_F(Gallery, OpensOnTheChartAsItIs) {
  const struct {
    const wchar_t* sample;
    const wchar_t* family;
    int ticked;
  } kCases[] = {
      {L"bar", L"Bar", IDC_LAYOUT_CLUSTERED},  {L"stacked", L"Column", IDC_LAYOUT_STACKED},
      {L"3d-line", L"Line", IDC_LAYOUT_3D},    {L"ring", L"Pie", IDC_RING_PIE},
      {L"candle", L"Stock", IDC_STOCK_CANDLE}, {L"dual-axes", L"Column", IDC_DUAL_AXES},
      {L"waterfall", L"", IDC_VERTICAL},       {L"3d-scatter", L"", IDC_TIE_TO_FLOOR},
  };
  for (const auto& [sample, family, ticked] : kCases) {
    SCOPED_TRACE(test::Narrow(sample));
    m_chart.Load(sample);
    m_chart.Write(ATTR_LEGEND_PLACEMENT, LEGEND_BELOW);
    // Taken after the legend has moved, so the comparison at the end also shows that OK leaves its
    // placement alone.
    const std::string before = m_chart.Bytes();
    Run([&](User& user) {
      user.Inspect("gallery-host-" + test::Narrow(sample));
      // The selection is -1 when there is none, and then there is no text to ask for.
      EXPECT_EQ(user.Selection(IDC_FAMILIES) < 0 ? L"" : user.SelectedText(IDC_FAMILIES), family);
      EXPECT_TRUE(user.IsTicked(ticked));
    });
    EXPECT_EQ(m_chart.Bytes(), before);
  }
}

TEST_F(Gallery, OkWithNothingTouchedKeepsTheChart) {
  constexpr int kRandomStates = 16;
  for (const test::LookState& state : test::LookStates(kRandomStates)) {
    SCOPED_TRACE(state.Name());
    state.Give(m_chart);
    const ChartType type = m_chart.Read(ATTR_CHART_TYPE);
    const std::string before = m_chart.Bytes();
    EXPECT_EQ(Run([](User& user) {
                // Leaving the page and coming back must not count as a change either.
                user.ChooseTab(L"Custom");
                user.ChooseTab(L"Gallery");
              }),
              IDOK);
    // OK counts as applied even though the chart stays the same.
    EXPECT_EQ(m_applied, 1);
    EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE), type);
    EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), state.legend);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole chart files.
    EXPECT_TRUE(m_chart.Bytes() == before);
  }
}

// The radios change a pie into a ring and back; a bar beside it is the chart's, which no control of the page takes
// away.
TEST_F(Gallery, APieWithABarKeepsItAsAPieOrARing) {
  const struct {
    ChartMinor minor;
    int shown;
    int other;
    ChartMinor otherMinor;
  } kCases[] = {{MINOR_PIE_WITH_BAR, IDC_PIE, IDC_RING_PIE, MINOR_RING_WITH_BAR},
                {MINOR_RING_WITH_BAR, IDC_RING_PIE, IDC_PIE, MINOR_PIE_WITH_BAR}};
  for (const auto& [minor, shown, other, otherMinor] : kCases) {
    // Written anew for each case, because the case before has left the other kind in the chart.
    m_chart.Write(ATTR_CHART_TYPE, {MAJOR_PIE, minor});
    Run([&](User& user) {
      EXPECT_TRUE(user.IsTicked(shown) && !user.IsTicked(other));
      // The option for proportional pies makes no sense to a single pie with a bar, and the page
      // greys it out.
      EXPECT_FALSE(user.IsEnabled(IDC_PROPORTIONAL_PIES));
      user.Click(other);
      EXPECT_TRUE(user.IsTicked(other) && !user.IsTicked(shown));
    });
    EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE), (ChartType{MAJOR_PIE, otherMinor}));
  }
}

TEST_F(Gallery, EveryOptionChangesThePreview) {
  // A click, unless there is an entry to pick or a position to slide to.
  struct Step {
    // The entry is looked at first, then the position. A position of 0 counts as none, so a step
    // cannot ask to slide to 0.
    int id;
    const wchar_t* entry = nullptr;
    int position = 0;
  };
  // The steps of a case build on each other within one dialog, so their order matters. The
  // waterfall chart opens as vertical; the last step returns to that, but the depth option clicked
  // in between keeps the picture new.
  const struct {
    const wchar_t* family;  // null for that of the sample
    std::vector<Step> steps;
    const wchar_t* sample = L"column";
  } kCases[] = {
      {L"Column",
       {{IDC_SHAPE, L"Beveled Box"},
        {IDC_DUAL_AXES},
        {IDC_SPLIT_DUAL_AXES},
        {IDC_LAYOUT_STACKED},
        {IDC_USE_DEPTH},
        {IDC_LAYOUT_PERCENT},
        {IDC_LAYOUT_CLUSTERED},
        {IDC_LAYOUT_3D},
        {IDC_SHAPE, L"Floating Sphere"}}},
      {L"Line",
       {{IDC_SHAPE, L"Star"},
        {IDC_LINE_STYLE, L"Markers Only"},
        {IDC_LINE_STYLE, L"Lines Only"},
        {IDC_DUAL_AXES},
        {IDC_SPLIT_DUAL_AXES},
        {IDC_LAYOUT_STACKED},
        {IDC_LAYOUT_PERCENT},
        {IDC_USE_DEPTH},
        {IDC_LAYOUT_3D}}},
      {L"Area",
       {{IDC_LAYOUT_CLUSTERED},
        {IDC_DUAL_AXES},
        {IDC_SPLIT_DUAL_AXES},
        {IDC_LAYOUT_PERCENT},
        {IDC_USE_DEPTH},
        {IDC_LAYOUT_3D}}},
      {L"Pie", {{IDC_RING_PIE}, {IDC_PROPORTIONAL_PIES}, {IDC_FLAT_PIE}, {IDC_PIE}}},
      {L"Scatter", {{IDC_CONNECT_LINES}, {IDC_SHAPE, L"Star"}, {IDC_DUAL_AXES}, {IDC_SCATTER_LABELLED}}},
      {L"Bubble", {{IDC_SHAPE, L"Diamond"}, {IDC_DUAL_AXES}}},
      {nullptr, {{IDC_CONNECT_LINES}, {IDC_BUBBLE_LABELLED}}, L"bubble"},
      {L"Surface", {{IDC_SURFACE_WITH_SIDES}, {IDC_SURFACE_HONEYCOMB}}},
      {L"Histogram", {{IDC_SHAPE, L"Beveled Box"}, {IDC_HORIZONTAL}, {IDC_USE_DEPTH}}},
      {L"Stock",
       {{IDC_DUAL_AXES},
        {IDC_STOCK_HIGH_LOW_OPEN},
        {IDC_STOCK_HIGH_LOW_CLOSE},
        {IDC_STOCK_OPEN_HIGH_LOW_CLOSE},
        {IDC_STOCK_CANDLE}}},
      {L"Radar", {{IDC_RADAR_STACKED}}},
      {L"Gauge",
       {{IDC_START_ANGLE_SLIDER, nullptr, 270},
        {IDC_STOP_ANGLE_SLIDER, nullptr, 90},
        {IDC_DIAL_THICKNESS_SLIDER, nullptr, 60},
        {IDC_GAUGES_PER_ROW_SLIDER, nullptr, 4},
        {IDC_BEVELED_FRAME}}},
      {L"Gantt", {{IDC_USE_DEPTH}}},
      {L"Funnel", {{IDC_FLAT_FUNNEL}}},
      {nullptr, {{IDC_HORIZONTAL}, {IDC_USE_DEPTH}, {IDC_VERTICAL}}, L"waterfall"},
      {nullptr,
       {{IDC_TIE_TO_FLOOR},
        {IDC_TIE_TO_LEFT_WALL},
        {IDC_TIE_TO_RIGHT_WALL},
        {IDC_TIE_TO_NEIGHBOR},
        {IDC_MARKER_SIZE_SLIDER, nullptr, 1200},
        {IDC_SHAPE, L"Star"}},
       L"3d-scatter"},
  };
  for (const auto& [family, steps, sample] : kCases) {
    m_chart.Load(sample);
    Run([&](User& user) {
      // Without a family the dialog stays on what the sample opened with, the only way to reach
      // the waterfall and 3D scatter options, which no list entry leads to.
      if (family) user.Pick(IDC_FAMILIES, family);
      // The list starts with the untouched preview, so the first step has to change something too.
      std::vector<test::Picture> seen{user.Look(IDC_GALLERY_PREVIEW)};
      for (const Step& step : steps) {
        // Names the control, because a failure is reported from inside ExpectNewPreview, the same
        // place for every step.
        SCOPED_TRACE(test::Narrow(family ? family : sample) + ", control " + std::to_string(step.id));
        if (step.entry) {
          user.Pick(step.id, step.entry);
        } else if (step.position) {
          user.Slide(step.id, step.position);
        } else {
          user.Click(step.id);
        }
        ExpectNewPreview(user, seen);
      }
    });
  }
}

TEST_F(Gallery, AFamilyKeepsItsOptionsWhileAnotherIsLookedAt) {
  Run([](User& user) {
    user.Pick(IDC_FAMILIES, L"Bar");
    EXPECT_FALSE(user.IsShown(IDC_LAYOUT_3D));
    user.Click(IDC_LAYOUT_STACKED);
    user.Pick(IDC_FAMILIES, L"Column");
    // Column still shows its own layout, so the click made under Bar has not spread to it.
    EXPECT_TRUE(user.IsTicked(IDC_LAYOUT_CLUSTERED));
    user.Pick(IDC_FAMILIES, L"Bar");
    EXPECT_TRUE(user.IsTicked(IDC_LAYOUT_STACKED));
  });
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE), (ChartType{MAJOR_BAR, MINOR_STACKED}));
  // The type alone would fit Column as well; the orientation shows that Bar was applied.
  EXPECT_EQ(m_chart.Read(ATTR_ORIENTATION), ORIENTATION_HORIZONTAL);
}

TEST_F(Gallery, ATypedMarkerSizeIsWritten) {
  m_chart.Load(L"3d-scatter");
  // A size of 1250 is typed rather than slid to, so this covers the edit beside the slider.
  Run([](User& user) { user.Type(IDC_MARKER_SIZE_EDIT, L"1250"); });
  EXPECT_EQ(m_chart.Read(ATTR_3D_MARKER_SIZE), 1250);
}

TEST_F(Gallery, BubblesWithLabelsAreKnownAsSuchTheNextTime) {
  m_chart.Load(L"bubble");
  Run([](User& user) { user.Click(IDC_BUBBLE_LABELLED); });
  // The second run knows only what the first wrote to the chart. Bubbles with labels match no list
  // entry, so the page must recognise them from the chart and tick the option.
  Run([](User& user) {
    EXPECT_EQ(user.Selection(IDC_FAMILIES), -1);
    EXPECT_TRUE(user.IsTicked(IDC_BUBBLE_LABELLED));
  });
}

TEST_F(Gallery, NewGraphModeReplacesTheWholeChart) {
  m_chart.Load(L"line");
  Personalize();
  m_newGraphMode = TRUE;
  Run([](User& user) {
    // In this mode the dialog does not start from the host's chart: that is a line chart, yet
    // Column is selected.
    EXPECT_EQ(user.SelectedText(IDC_FAMILIES), L"Column");
    user.Pick(IDC_FAMILIES, L"Pie");
    // The new pie is a single one, unlike the pies made from the column sample, so there is
    // nothing to make proportional.
    EXPECT_FALSE(user.IsShown(IDC_PROPORTIONAL_PIES));
  });
  // Equality with the plain sample shows that the title, colour and size from Personalize are
  // gone.
  EXPECT_EQ(m_chart.Bytes(), test::TestChart(L"pie").Bytes());
}

TEST_F(Gallery, AHostWithoutAGraphGetsOneInEitherMode) {
  for (const BOOL newGraphMode : {FALSE, TRUE}) {
    m_newGraphMode = newGraphMode;
    // In the second pass this frees the chart that the first pass created, so both modes start
    // without a graph.
    FreeGraphPtr(std::exchange(m_chart.graph, nullptr));
    Run([](User& user) { user.Click(IDCANCEL); });
    // Cancel must not leave behind a graph made for the preview.
    EXPECT_EQ(m_chart.graph, nullptr);

    Run([](User& user) {
      // More than ten colours show that a chart is drawn although the host supplied none.
      EXPECT_GT(user.Look(IDC_GALLERY_PREVIEW).ColorCount(), 10u);
      user.Pick(IDC_FAMILIES, L"Gantt");
    });
    EXPECT_EQ(m_applied, 1);
    // Stops the test here on null, because the next line reads the graph.
    ASSERT_NE(m_chart.graph, nullptr);
    EXPECT_EQ(m_chart.Bytes(), test::TestChart(L"gantt").Bytes());
  }
}

TEST_F(Gallery, TheHostsExtraDataIsNeverRead) {
  // The address range is reserved but has no memory behind it, so a single read through the
  // pointer would raise an access violation.
  void* const unreadable = VirtualAlloc(nullptr, 1, MEM_RESERVE, PAGE_NOACCESS);
  const int result = test::Drive(
      [&] {
        return PromptChartTypesDialogWithDA(m_window, nullptr, &m_chart.graph, FALSE, unreadable, &m_applied, "Ours");
      },
      [](User& user) {
        EXPECT_EQ(user.Caption(), L"Ours");
        user.Pick(IDC_FAMILIES, L"Line");
        user.Click(IDOK);
      });
  // Released only after the dialog has ended, so the pointer stays unreadable for as long as the
  // dialog holds it.
  VirtualFree(unreadable, 0, MEM_RELEASE);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(m_applied, 1);
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).major, MAJOR_LINE);
}

TEST_F(Gallery, LeaksNothing) {
  // Gives the Custom tab real templates, so the leak check also covers loading them and their
  // thumbnails.
  m_sandbox.CopySampleData();
  for (const BOOL newGraphMode : {FALSE, TRUE}) {
    m_newGraphMode = newGraphMode;
    test::ExpectNoLeak([&] {
      Run([](User& user) {
        user.ChooseTab(L"Custom");
        user.ChooseTab(L"Gallery");
        user.Pick(IDC_FAMILIES, L"Gauge");
      });
    });
  }
}

}  // namespace
