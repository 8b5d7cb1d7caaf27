/*
 * Checks the Layout and Gridlines pages on numeric, group, series and 3D axes. A test first puts
 * the chart into a state where a setting has something to show, then works the controls, mostly
 * with steps that must change the preview, and at last reads the attributes that OK stored. Some
 * tests open the dialog again to see the stored value come back into its box.
 */
#include <cstring>

#include "host/gridscale/GridScaleTest.h"
#include "support/ScopedLocale.h"

namespace {

// As Ctrl+V does, past the filter of typed characters.
void Paste(User& user, const std::wstring& text) {
  user.Do([&] {
    // The text format of the clipboard ends at a null character, so the size has room for it.
    const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), text.c_str(), size);
    GlobalUnlock(memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    // With everything selected, the pasted text replaces the old number instead of joining it.
    SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
    SendMessageW(GetFocus(), WM_PASTE, 0, 0);
  });
}

using AxisLayout = GridScaleTest;
using Gridlines = GridScaleTest;

TEST_F(AxisLayout, EverySettingOfANumericAxisShows) {
  // From -50 to 100, zero lies inside the axis, so the zero line and the base of the data have
  // something to move. The maximum comes before the minimum in this struct.
  m_chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 100, -50});
  // No control of this page sets the legend, so its placement must be the same after OK.
  m_chart.Write(ATTR_LEGEND_PLACEMENT, LEGEND_BELOW);
  Edit(kY1, kLayout, [](User& user) {
    user.Inspect("axes-layout-through-zero");
    EXPECT_EQ(user.Text(IDC_AXIS_ON_RIGHT), L"Axis on Right");
    for (int id : {IDC_AXIS_LINE_SHOWN, IDC_HIDE_MAXIMUM_LABEL, IDC_HIDE_MINIMUM_LABEL, IDC_STAGGER_LABELS,
                   IDC_AXIS_ON_RIGHT, IDC_AXIS_ON_BOTH_SIDES, IDC_SHOW_ZERO_LINE, IDC_DATA_FROM_MINIMUM}) {
      ClickAndSee(user, id);
    }
    // The two bases of the data exclude each other, so choosing the minimum has cleared this one.
    EXPECT_FALSE(user.IsTicked(IDC_DATA_FROM_ZERO));
    // A second click takes back the hidden maximum, which leaves only the minimum label hidden in
    // the stored flags.
    user.Click(IDC_HIDE_MAXIMUM_LABEL);
    user.Click(IDC_AXIS_LABELS_SHOWN);
    // Without labels there is nothing to stagger or hide, so both boxes must be greyed.
    EXPECT_FALSE(user.IsEnabled(IDC_STAGGER_LABELS) || user.IsEnabled(IDC_HIDE_MINIMUM_LABEL));
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_DISPLAY) & (AXIS_SHOW_LINE | AXIS_SHOW_LABELS), 0);
  EXPECT_EQ(m_chart.Read(ATTR_Y1_HIDDEN_LABELS), HIDE_MINIMUM_LABEL);
  EXPECT_EQ(m_chart.Read(ATTR_Y1_SIDE), AXIS_SIDE_BOTH);
  EXPECT_EQ(m_chart.Read(ATTR_DATA_BASE), DATA_FROM_MINIMUM);
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), LEGEND_BELOW);
}

// The box counts the labels left out, while the chart stores the distance from one shown label to
// the next: 2 in the box is stored as 3, and comes back as 2 when the dialog opens again.
// Switching the skipping off stores 0.
TEST_F(AxisLayout, GroupLabelsAreSkippedAndStaggered) {
  m_chart.Load(L"line");
  Edit(kGroup, kLayout, [](User& user) {
    EXPECT_EQ(user.Text(IDC_AXIS_ON_RIGHT), L"Axis on Top");
    EXPECT_FALSE(user.IsEnabled(IDC_LABEL_SKIP));
    for (int id : {IDC_AXIS_ON_RIGHT, IDC_AXIS_LINE_SHOWN, IDC_STAGGER_LABELS, IDC_SKIP_LABELS}) ClickAndSee(user, id);
    TypeAndSee(user, IDC_LABEL_SKIP, L"2");
  });
  EXPECT_EQ(m_chart.Read(ATTR_GROUP_LABEL_SKIP), 3);
  EXPECT_EQ(m_chart.Read(ATTR_GROUP_STAGGER), STAGGER_ON);

  Edit(kGroup, kLayout, [](User& user) {
    EXPECT_EQ(user.Text(IDC_LABEL_SKIP), L"2");
    ClickAndSee(user, IDC_SKIP_LABELS);
  });
  EXPECT_EQ(m_chart.Read(ATTR_GROUP_LABEL_SKIP), 0);

  m_chart.Load(L"time");
  Run(kGroup, kLayout, [](User& user) { EXPECT_FALSE(user.IsEnabled(IDC_SKIP_LABELS)); });
}

TEST_F(AxisLayout, AGroupAxisThatCarriesNumbersHasTheNumericPages) {
  m_chart.Load(L"line");
  // Read first and changed in one field, so the rest of the time axis settings stay.
  TimeAxisInfo groups = m_chart.Read(ATTR_TIME_AXIS);
  groups.groupAxisNumeric = TRUE;
  m_chart.Write(ATTR_TIME_AXIS, groups);
  // Lets the X page at the end prove that it shows the stored zero line.
  m_chart.Write(ATTR_X_ZERO_LINE, true);
  Run(kGroup, kLayout, [](User& user) {
    user.Inspect("axes-numeric-groups");
    EXPECT_EQ(user.Text(IDC_AXIS_ON_RIGHT), L"Axis on Top");
    for (int id : {IDC_HIDE_MAXIMUM_LABEL, IDC_STAGGER_LABELS, IDC_AXIS_ON_RIGHT}) ClickAndSee(user, id);
    user.ChooseTab(L"Scales");
    ClickAndSee(user, IDC_DESCENDING_AXIS);
  });

  // Asked for as the X axis, it gets the ordinal layout page.
  Run(kX, kLayout, [](User& user) {
    EXPECT_TRUE(user.IsShown(IDC_SKIP_LABELS));
    EXPECT_TRUE(user.IsShown(IDC_SHOW_ZERO_LINE) && user.IsTicked(IDC_SHOW_ZERO_LINE));
  });
}

// The labels box and the boxes of the two walls stand for one state. Labels off clears the left
// wall, and ticking the right wall brings the labels back, so at the end only the right axis is
// shown.
TEST_F(AxisLayout, OnA3DChartTheWallsAndTheLabelsAgree) {
  m_chart.Load(L"3d-bar");
  Edit(kY1, kLayout, [](User& user) {
    // Comes before the labels are switched off, since hiding one of them could not show
    // afterwards.
    ClickAndSee(user, IDC_HIDE_MAXIMUM_LABEL);
    user.Click(IDC_AXIS_LABELS_SHOWN);
    EXPECT_FALSE(user.IsTicked(IDC_AXIS_ON_LEFT));
    ClickAndSee(user, IDC_AXIS_ON_RIGHT);
    EXPECT_TRUE(user.IsTicked(IDC_AXIS_LABELS_SHOWN));
    user.ChooseTab(L"Gridlines");
    ClickAndSee(user, IDC_MAJOR_GRID_SHOWN);
  });
  EXPECT_FALSE(m_chart.Read(ATTR_3D_LEFT_AXIS_SHOWN));
  EXPECT_TRUE(m_chart.Read(ATTR_3D_RIGHT_AXIS_SHOWN));

  Edit(kSeries, kLayout, [](User& user) {
    EXPECT_EQ(user.Text(IDC_SKIP_LABELS), L"Skip Series Labels");
    ClickAndSee(user, IDC_SKIP_LABELS);
    user.ChooseTab(L"Scales");
    ClickAndSee(user, IDC_REVERSE_AXIS_ORDER);
  });
  EXPECT_TRUE(m_chart.Read(ATTR_REVERSE_SERIES));
}

// The chart type is changed after loading, and the spokes are then asked for as kX, while the
// plain radar in the gridlines test uses kGroup.
TEST_F(AxisLayout, TheSpokesOfAStackedRadarAreItsXAxis) {
  m_chart.Load(L"radar");
  m_chart.Write(ATTR_CHART_TYPE, {MAJOR_SPECIAL, MINOR_RADAR_STACKED});
  Run(kX, kLayout, [](User& user) {
    for (int id : {IDC_AXIS_LABELS_SHOWN, IDC_AXIS_LINE_SHOWN}) ClickAndSee(user, id);
    user.ChooseTab(L"Gridlines");
    ClickAndSee(user, IDC_MAJOR_GRID_SHOWN);
    PickAndSee(user, IDC_MAJOR_GRID_STYLE, L"Outer Ticks");
  });
}

TEST_F(Gridlines, EveryStyleShowsOnEveryKindOfAxis) {
  const std::pair<const wchar_t*, Axis> cases[] = {
      {L"column", kY1},  {L"column", kGroup}, {L"dual-axes", kY2}, {L"scatter", kX},   {L"histogram", kX},
      {L"time", kGroup}, {L"gauge", kY1},     {L"radar", kY1},     {L"radar", kGroup},
  };
  for (const auto& [chart, axis] : cases) {
    SCOPED_TRACE(test::Narrow(chart) + " " + std::to_string(axis));
    m_chart.Load(chart);
    Run(axis, kGridlines, [](User& user) {
      for (const auto& [check, list] : {std::pair{IDC_MAJOR_GRID_SHOWN, IDC_MAJOR_GRID_STYLE},
                                        std::pair{IDC_MINOR_GRID_SHOWN, IDC_MINOR_GRID_STYLE}}) {
        // Not every axis has minor gridlines; where the box is missing, its list is passed over
        // too.
        if (!user.IsShown(check)) continue;
        // Starts from off whatever the chart had, so the click that follows switches the grid on
        // and must show.
        user.Tick(check, false);
        EXPECT_FALSE(user.IsEnabled(list));
        ClickAndSee(user, check);
        // Picking the style that is already set would change nothing in the preview, so the loop
        // starts from one that differs from the first in the list.
        user.Pick(list, L"Spanning Ticks");
        for (const std::wstring& style : user.Items(list)) {
          SCOPED_TRACE(test::Narrow(style));
          PickAndSee(user, list, style);
        }
      }
    });
  }
}

// The lists suggest a style while the chart has none. OK must not store that suggestion: only the
// custom line changes, and the major style is still GRID_NONE.
TEST_F(Gridlines, AnUnsetStyleOpensSwitchedOffAndStaysUnsetWhileTheCustomLineChanges) {
  m_chart.Write(ATTR_Y1_SCALE, {});
  const short display = m_chart.Read(ATTR_Y1_DISPLAY);
  Edit(kY1, kGridlines, [](User& user) {
    EXPECT_FALSE(user.IsTicked(IDC_MAJOR_GRID_SHOWN));
    EXPECT_EQ(user.SelectedText(IDC_MAJOR_GRID_STYLE), L"Regular Grids");
    EXPECT_EQ(user.SelectedText(IDC_MINOR_GRID_STYLE), L"Inner Ticks");
    user.Click(IDC_CUSTOM_LINE_SHOWN);
    // Too large for a double. The box must recover from it, so that 32.5 typed next shows and is
    // stored.
    user.Type(IDC_CUSTOM_LINE_VALUE, L"1e999");
    TypeAndSee(user, IDC_CUSTOM_LINE_VALUE, L"32.5");
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_DISPLAY), display);
  EXPECT_EQ(m_chart.Read(ATTR_Y1_SCALE).majorStyle, GRID_NONE);
  EXPECT_EQ(m_chart.Read(OBJ_Y1_CUSTOM_LINE, TV_ALL, TV_ALL, ATTR_CUSTOM_LINE_VALUE), 32.5);

  m_chart.Load(L"gauge");
  Run(kY1, kGridlines, [](User& user) { ClickAndSee(user, IDC_CUSTOM_LINE_SHOWN); });
}

// The custom line's box reads as every number box does.
TEST_F(Gridlines, APastedNumberThatTheViewingLocaleWritesOtherwiseIsRefused) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"fr-FR", L"1.234,5"}, {L"fr-FR", L"1 234,5"}, {L"de-DE", L"1,234.5"}};
  for (const auto& [locale, pasted] : cases) {
    const test::ScopedLocale viewing(locale);
    Edit(kY1, kGridlines, [&](User& user) {
      // Tick rather than Click, because the chart is not loaded again and the line is already on
      // from the second case onwards.
      user.Tick(IDC_CUSTOM_LINE_SHOWN);
      const std::wstring shown = user.Text(IDC_CUSTOM_LINE_VALUE);
      user.Focus(IDC_CUSTOM_LINE_VALUE);
      Paste(user, pasted);
      // Shows that the paste arrived unaltered, so the refusal below comes from the check on
      // leaving the box.
      EXPECT_EQ(user.Text(IDC_CUSTOM_LINE_VALUE), pasted);
      user.Focus(IDC_CUSTOM_LINE_SHOWN);
      EXPECT_TRUE(user.Answer().starts_with(L"Invalid entry")) << test::Narrow(pasted);
      EXPECT_EQ(user.Text(IDC_CUSTOM_LINE_VALUE), shown) << test::Narrow(pasted);
    });
  }
}

}  // namespace
