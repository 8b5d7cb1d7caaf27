/*
 * Opens the formatting dialog on a chart, plays a scripted user in it and checks what the dialog
 * shows and what reaches the chart. Typically a test sets up the chart and selects an element, Run
 * opens the dialog on that selection, the story acts inside it, and the expectations afterwards
 * read the chart back. Format does the selecting itself and closes with OK. m_applied tells
 * whether changes were handed over. CustomNumberFormat adds the registry, where typed number
 * formats are remembered between dialogs.
 */
#include <colordlg.h>
#include <commctrl.h>

#include "mfc/StandardIds.h"
#include "resources/common/CommonIds.h"
#include "resources/format/FormattingIds.h"
#include "resources/gridscale/GridScaleIds.h"
#include "resources/number/NumberFormatIds.h"
#include "resources/options/LabelIds.h"
#include "resources/options/LegendIds.h"
#include "resources/options/TitleIds.h"
#include "resources/presets/PresetIds.h"
#include "support/ChartTest.h"
#include "support/Colors.h"
#include "support/LookingOnly.h"
#include "support/Windows.h"

namespace {

using test::User;
using Texts = std::vector<std::wstring>;

// Holds what the tests share: how the dialog is opened, how its toolbar and colour picker are
// worked, and the custom colours that it reads and writes. The dialog gets the addresses of the
// chart's graph and selection, so Run depends on whatever was selected last.
class FormattingDialog : public test::ChartTest {
 protected:
  int Run(const Story& story, const char* caption = nullptr) {
    return test::Drive(
        [&] {
          // Without a caption the dialog names itself after the selected element; a caption given
          // here replaces that name.
          return PromptFormattingDialog(m_window, nullptr, &m_chart.graph, &m_chart.selection, m_chart.env, &m_applied,
                                        caption, m_customColors.data());
        },
        story);
  }

  // Formats the first element of a kind with its like, and presses OK.
  void Format(short object, const Story& story) {
    // This selects by kind of object alone. A test that needs two elements selected together has
    // to build the selection and call Run itself, as OnlyAxisLabelsMaySlant does.
    m_chart.Select(object);
    Run(test::ThenOk(story));
  }

  static void PressTool(User& user, int command) {
    const HWND bar = user.Control(AFX_IDW_TOOLBAR);
    RECT button{};
    // The button is looked up by its command and not by its place, so the order of the toolbar
    // does not matter. The click goes five pixels inside its corner.
    SendMessageW(bar, TB_GETRECT, command, reinterpret_cast<LPARAM>(&button));
    user.ClickAt(bar, {button.left + 5, button.top + 5});
  }

  // Turns on the elements that a chart lacks until it is asked for them.
  void ShowEveryElement() {
    m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
    m_chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, LABEL_VALUE | LABEL_TEXT});
    m_chart.Write(ATTR_SERIES_LINES_SHOWN, TRUE);
    m_chart.Write(ATTR_TREND_LINEAR, TRUE);
    m_chart.Write(OBJ_Y1_CUSTOM_LINE, ID_NONE, ID_NONE, ATTR_CUSTOM_LINE_SHOWN, TRUE);
    m_chart.Write(OBJ_Y1_CUSTOM_LINE, ID_NONE, ID_NONE, ATTR_CUSTOM_LINE_VALUE, 30.0);
    // The scale reaches below zero, which sets the zero line apart from the bottom of the frame,
    // and it has room for the custom line at 30.
    m_chart.Write(ATTR_Y1_RANGE, {.mode = RANGE_MANUAL, .reserved = {}, .maximum = 160, .minimum = -20});
    // The drawing comes after all the writes and before a test selects anything, so that the
    // elements just turned on are there to be found.
    m_chart.Draw();
  }

  // Moves through the picker's popup by keyboard.
  static void PickColor(User& user, std::initializer_list<UINT> keys) {
    user.Focus(IDC_FORMAT_COLOR);
    // F4 drops the popup down, the keys move from the current colour, and Enter takes the one
    // reached. The result therefore depends on the colour that the element has at the start.
    user.Press(VK_F4);
    for (const UINT key : keys) user.Press(key);
    user.Press(VK_RETURN);
  }

  // The first of the sixteen has a value of its own and the others are zero, so a test can tell
  // whether the array was left alone.
  std::array<COLORREF, 16> m_customColors{RGB(1, 2, 3)};
};

TEST_F(FormattingDialog, EachElementGetsItsCaptionAndTabs) {
  const struct {
    const wchar_t* chart;
    short object;
    const wchar_t* caption;
    Texts tabs;
  } cases[] = {
      {L"column", OBJ_BACKGROUND, L"Format Background", {L"Fill", L"Border"}},
      {L"column", OBJ_FRAME, L"Format Chart Frame", {L"Fill", L"Border"}},
      {L"column", OBJ_TITLE, L"Format Title", {L"Font", L"Fill", L"Border", L"Text"}},
      {L"column", OBJ_SUBTITLE, L"Format Subtitle", {L"Font", L"Fill", L"Border", L"Text"}},
      {L"column", OBJ_FOOTNOTE, L"Format Footnote", {L"Font", L"Fill", L"Border", L"Text"}},
      {L"column", OBJ_Y1_TITLE, L"Format Axis Title", {L"Font", L"Fill", L"Border", L"Text"}},
      {L"column", OBJ_LEGEND_BOX, L"Format Legend", {L"Fill", L"Border", L"Layout"}},
      {L"column", OBJ_LEGEND_TEXT, L"Format Legend Entry", {L"Font", L"Fill", L"Border", L"Layout"}},
      {L"column", OBJ_GROUP_AXIS_LINE, L"Format Axis Line", {L"Line"}},
      {L"column", OBJ_Y1_LABELS, L"Format Axis Labels", {L"Font", L"Fill", L"Border", L"Number"}},
      {L"column", OBJ_Y1_MAJOR_GRID, L"Format Gridlines", {L"Line", L"Scales", L"Layout"}},
      {L"column", OBJ_SERIES_RISER, L"Format Series Riser", {L"Fill", L"Border"}},
      {L"column", OBJ_DATA_LABEL, L"Format Data Labels", {L"Font", L"Fill", L"Border", L"Number", L"Layout"}},
      {L"line", OBJ_SERIES_MARKER, L"Format Series Marker", {L"Fill", L"Border"}},
      {L"pie", OBJ_PIE_SLICE, L"Format Pie Slice", {L"Fill", L"Border"}},
      {L"column", OBJ_LEGEND_MARKER, L"Format Series Marker", {L"Fill", L"Border"}},
      {L"line", OBJ_SERIES_LINE, L"Format Connector Line", {L"Line"}},
      {L"stacked", OBJ_RISER_CONNECTOR, L"Format Connector Line", {L"Line"}},
      {L"column", OBJ_Y1_ZERO_LINE, L"Format Zero Line", {L"Line"}},
      {L"line", OBJ_TREND_LINEAR, L"Format Trend Line", {L"Line"}},
      {L"column", OBJ_Y1_CUSTOM_LINE, L"Format User Line", {L"Line", L"Scales", L"Layout"}},
      {L"ring", OBJ_FEELER_LINE, L"Format Feeler Lines", {L"Line"}},
      {L"gauge", OBJ_PIE_LABEL, L"Format Pie Label", {L"Font", L"Fill", L"Border", L"Layout"}},
      {L"ring", OBJ_TOTAL_LABEL, L"Format Total Label", {L"Font", L"Fill", L"Border", L"Number", L"Layout"}},
  };
  for (const auto& [chart, object, caption, tabs] : cases) {
    SCOPED_TRACE(caption);
    m_chart.Load(chart);
    ShowEveryElement();
    m_chart.Select(object);
    // An element that the chart lacks would leave the selection empty, and the dialog refuses
    // that. Stopping here names the real cause.
    ASSERT_NE(Select_GetFirstItem(m_chart.selection, 0), nullptr);
    const std::string before = m_chart.Bytes();
    Run([&](User& user) {
      EXPECT_EQ(user.Caption(), caption);
      EXPECT_EQ(user.Tabs(), tabs);
      // Each page is opened once, so a page that writes something merely by being shown or left
      // would spoil the comparison of bytes below.
      for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
      user.Inspect("format-" + std::to_string(object));
    });
    EXPECT_EQ(m_applied, 0);
    EXPECT_EQ(m_chart.Bytes(), before);
  }
}

// Every tab of every element that a chart shows, with OK: the host gets back the chart as it was, its legend above it
// included, where no new legend goes.
TEST_F(FormattingDialog, APageThatIsOnlyLookedAtChangesNothing) {
  for (const demo::SampleChart& sample : demo::SampleCharts()) {
    // The last argument prepares the chart from scratch and returns its name, so the helper can
    // begin with a fresh chart whenever it calls it.
    test::ExpectFormattingPagesChangeNothing(m_window, m_chart, m_sandbox, [&] {
      m_chart.Load(sample.name);
      ShowEveryElement();
      m_chart.Write(ATTR_LEGEND_PLACEMENT, LEGEND_ABOVE);
      // The flag is added to those already set; writing it alone would turn off whatever else the
      // axis displays.
      m_chart.Write(ATTR_GROUP_DISPLAY, m_chart.Read(ATTR_GROUP_DISPLAY) | AXIS_SHOW_MAJOR_GRID);
      m_chart.Draw();
      return test::Narrow(sample.name);
    });
  }
}

// The preview draws without it, and the chart handed back keeps it.
TEST_F(FormattingDialog, AChartKeepsItsAdvancedDrawing) {
  m_chart.Write(ATTR_ADVANCED_DRAWING, TRUE);
  // The frame is there to give OK something to hand over. With nothing changed the dialog would
  // apply nothing, and the test would show only that an untouched chart stays the same.
  Format(OBJ_TITLE, [](User& user) { user.Pick(IDC_TEXT_FRAME, L"Single Line Frame"); });
  EXPECT_EQ(m_applied, 1);
  EXPECT_EQ(m_chart.Read(ATTR_ADVANCED_DRAWING), TRUE);
}

TEST_F(FormattingDialog, ATabBorrowsThePageThatSuitsTheChart) {
  const struct {
    const wchar_t* chart;
    short object;
    const wchar_t* tab;
    int control;  // of the page expected, or shown on none
    bool shown;
  } cases[] = {
      {L"time", OBJ_GROUP_MAJOR_GRID, L"Scales", IDC_TIME_MINIMUM, true},
      {L"column", OBJ_GROUP_MAJOR_GRID, L"Scales", IDC_TIME_MINIMUM, false},
      {L"column", OBJ_LEGEND_BOX, L"Layout", IDC_SHOW_LEGEND, true},
  };
  for (const auto& [chart, object, tab, control, shown] : cases) {
    SCOPED_TRACE(test::Narrow(chart) + ", " + test::Narrow(tab));
    m_chart.Load(chart);
    m_chart.Write(ATTR_GROUP_DISPLAY, m_chart.Read(ATTR_GROUP_DISPLAY) | AXIS_SHOW_MAJOR_GRID);
    m_chart.Write(ATTR_3D_LEGEND_SHOWN, TRUE);
    m_chart.Draw();
    m_chart.Select(object);
    ASSERT_NE(Select_GetFirstItem(m_chart.selection, 0), nullptr);
    Run([&](User& user) {
      user.ChooseTab(tab);
      EXPECT_EQ(user.CurrentTab(), tab);
      EXPECT_EQ(user.IsShown(control), shown);
      user.Inspect("format-borrowed-" + test::Narrow(chart));
      user.Click(IDCANCEL);
    });
  }
}

// A gauge puts each label beside its needle in the one form it has, so its labels' page offers neither a location nor a
// format: combos with nothing that the chart can use.
TEST_F(FormattingDialog, AGaugesLabelsOfferNoLocationOrFormat) {
  m_chart.Load(L"gauge");
  m_chart.Write(ATTR_DATA_LABELS_SHOWN, {SERIES_EVERY, TRUE});
  m_chart.Draw();
  m_chart.Select(OBJ_PIE_LABEL);
  ASSERT_NE(Select_GetFirstItem(m_chart.selection, 0), nullptr);
  Run([&](User& user) {
    EXPECT_EQ(user.Caption(), L"Format Pie Label");
    user.ChooseTab(L"Layout");
    // Both states of the box are tried, because ticking it could bring the location and format
    // controls back.
    for (const bool shown : {false, true}) {
      user.Tick(IDC_SHOW_DATA_LABELS, shown);
      for (const int id : {IDC_LABEL_LOCATION_LABEL, IDC_LABEL_LOCATION, IDC_LABEL_FORMAT_LABEL, IDC_LABEL_FORMAT}) {
        EXPECT_FALSE(user.IsShown(id)) << "control " << id;
      }
    }
    user.Inspect("format-gauge-labels");
  });
}

// The legend of a 3D chart has its Layout tab, greyed: it has no page to show there.
TEST_F(FormattingDialog, A3DLegendsLayoutTabCannotBeChosen) {
  for (const wchar_t* chart : {L"3d-bar", L"3d-scatter"}) {
    SCOPED_TRACE(test::Narrow(chart));
    m_chart.Load(chart);
    m_chart.Write(ATTR_3D_LEGEND_SHOWN, TRUE);
    m_chart.Draw();
    m_chart.Select(OBJ_LEGEND_TEXT);
    ASSERT_NE(Select_GetFirstItem(m_chart.selection, 0), nullptr);
    Run([&](User& user) {
      EXPECT_EQ(user.Tabs(), (std::vector<std::wstring>{L"Font", L"Fill", L"Border", L"Layout"}));
      const std::wstring first = user.CurrentTab();
      user.ChooseTab(L"Layout");
      // Choosing a greyed tab has no effect, so the tab that was open before stays the current
      // one.
      EXPECT_EQ(user.CurrentTab(), first);
      user.Focus(IDC_TABS);
      // Layout is the last of four tabs. Four steps are enough to land on it from any of the
      // others if the arrow keys did not pass it over.
      for (int step = 0; step < 4; ++step) {
        user.Press(VK_RIGHT);
        EXPECT_NE(user.CurrentTab(), L"Layout");
      }
      user.Inspect("format-3d-legend-" + test::Narrow(chart));
    });
  }
}

// A text that changes its size has the chart's elements placed again; the legend stays on whichever side it stands, or
// where it was put by hand.
TEST_F(FormattingDialog, PlacingTheTextsAgainLeavesTheLegendWhereItIs) {
  for (const LegendPlacement placement : {LEGEND_ABOVE, LEGEND_FREE, LEGEND_LEFT}) {
    m_chart.Write(ATTR_LEGEND_PLACEMENT, placement);
    Format(OBJ_TITLE, [](User& user) {
      user.Pick(IDC_FONT_FACE, L"Liberation Serif");
      user.ChooseTab(L"Text");
      user.Type(IDC_TITLE_TEXT, L"A longer title");
    });
    EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), placement);
  }
}

TEST_F(FormattingDialog, ATitleGetsAFontAFramedGradientAndANewText) {
  // The gradients and other presets offered by the grid come from files, so the sandbox needs them
  // before the dialog opens.
  m_sandbox.CopySampleData();
  // The dialog receives the address of this pointer and could put another graph there. The host
  // must get the same object back, which is checked at the end.
  const TvGraph* graph = m_chart.graph;
  Format(OBJ_TITLE, [&](User& user) {
    user.Inspect("format-font");
    EXPECT_EQ(user.SelectedText(IDC_FONT_FACE), L"Arial");
    EXPECT_EQ(user.SelectedText(IDC_FONT_SIZE), L"14");
    EXPECT_FALSE(user.IsShown(IDC_TEXT_ROTATION));
    // Tried before a frame is chosen, so the attempt must leave the user on Font. Once the beveled
    // frame is picked below, the same choice works.
    user.ChooseTab(L"Fill");
    EXPECT_EQ(user.CurrentTab(), L"Font") << "a text without a frame has no fill";

    ExpectPreviewToFollow(user, {
                                    [&] { user.Pick(IDC_FONT_FACE, L"Liberation Serif"); },
                                    [&] { user.Pick(IDC_FONT_SIZE, L"22"); },
                                    [&] { PressTool(user, ID_BOLD); },
                                    [&] { PressTool(user, ID_ITALIC); },
                                    [&] { PressTool(user, ID_ALIGN_RIGHT); },
                                    [&] {
                                      PickColor(user, {VK_RIGHT, VK_RIGHT});
                                    },
                                    [&] { user.Pick(IDC_TEXT_FRAME, L"Beveled Frame"); },
                                });
    user.ChooseTab(L"Fill");
    EXPECT_EQ(user.ToolTip(IDC_FORMAT_SAMPLE), L"R = 192, G = 192, B = 192");
    ExpectPreviewToFollow(user, {[&] {
                            user.Click(IDC_CHOOSE_GRADIENT);
                            EXPECT_FALSE(user.IsShown(IDC_APPLY));
                            // The point lies in the first cell of the grid, so the test takes
                            // whichever gradient comes first and checks just the beginning of its
                            // tip.
                            user.ClickAt(user.Control(IDC_PRESET_GRID), {20, 20});
                            user.Click(IDOK);
                          }});
    EXPECT_TRUE(user.ToolTip(IDC_FORMAT_SAMPLE)->starts_with(L"Gradient: Start R = "));
    // More than twenty colours tell a gradient from a flat fill, whatever its colours are.
    EXPECT_GT(user.Look(IDC_FORMAT_SAMPLE).ColorCount(), 20u);
    user.Inspect("format-fill");

    user.ChooseTab(L"Text");
    EXPECT_EQ(GetFocus(), user.Control(IDC_TITLE_TEXT));
    user.Type(IDC_TITLE_TEXT, L"Revenue");
  });

  EXPECT_EQ(m_applied, 1);
  EXPECT_EQ(m_chart.graph, graph);
  EXPECT_STREQ(m_chart.ReadSelected(ATTR_FONT).face, L"Liberation Serif");
  // Sizes are stored in hundredths of a point, so 22 becomes 2200.
  EXPECT_EQ(m_chart.ReadSelected(ATTR_FONT_SIZE_POINTS), 2200);
  // Bold was pressed as well, yet italic alone is left: the title is bold from the start, and the
  // button turned that off.
  EXPECT_EQ(m_chart.ReadSelected(ATTR_TEXT_STYLE), TEXT_STYLE_ITALIC);
  EXPECT_EQ(m_chart.ReadSelected(ATTR_TEXT_ALIGNMENT), TEXT_ALIGN_RIGHT);
  EXPECT_EQ(m_chart.ReadSelected(ATTR_TEXT_FRAME).style, FRAME_BEVELED);
  EXPECT_EQ(m_chart.ReadSelected(ATTR_FILL_EFFECT).type, SFX_WASH);
  // The subtitle was not selected, so it has to keep its own font.
  EXPECT_STREQ(m_chart.Read(OBJ_SUBTITLE, ID_NONE, ID_NONE, ATTR_FONT).face, L"Arial");
  wchar_t title[TV_TEXT_CAPACITY] = L"";
  GetGraphTitle(m_chart.graph, title);
  EXPECT_STREQ(title, L"Revenue");
}

TEST_F(FormattingDialog, ASeriesGetsATextureAndADashedBorder) {
  m_sandbox.CopySampleData();
  Format(OBJ_SERIES_RISER, [&](User& user) {
    // Opening a chooser and cancelling it must not leave a trace in the preview. Pattern and
    // picture are tested this way, and the texture below is really chosen.
    for (const int chooser : {IDC_CHOOSE_PATTERN, IDC_CHOOSE_PICTURE}) {
      const test::Picture before = user.Look(IDC_PREVIEW);
      user.Click(chooser);
      user.Click(IDCANCEL);
      EXPECT_EQ(user.Look(IDC_PREVIEW), before);
    }
    ExpectPreviewToFollow(user, {[&] {
                            user.Click(IDC_CHOOSE_TEXTURE);
                            user.ClickAt(user.Control(IDC_PRESET_GRID), {20, 20});
                            user.Click(IDOK);
                          }});
    EXPECT_EQ(user.ToolTip(IDC_FORMAT_SAMPLE), L"Special Effect");
    EXPECT_GT(user.Look(IDC_FORMAT_SAMPLE).ColorCount(), 10u);

    user.ChooseTab(L"Border");
    // The border starts out unpainted. Picking a colour is what makes it visible, so this comes
    // before the thickness and the dash, whose effect the preview could not show otherwise.
    EXPECT_EQ(user.ToolTip(IDC_FORMAT_SAMPLE), L"Transparent Color");
    ExpectPreviewToFollow(user, {
                                    [&] { PickColor(user, {VK_DOWN}); },
                                    [&] { user.Pick(IDC_LINE_THICKNESS, L"2 1/4 pt"); },
                                    [&] { user.Pick(IDC_DASH_STYLE, 8); },
                                });
    user.Inspect("format-line");
  });

  // Series 0 is the one that was formatted, and series 1 shows that its neighbour was left alone.
  // The attribute is generic because the values read have different types.
  const auto riser = [&](short series, auto attribute) { return m_chart.Read(OBJ_SERIES_RISER, series, 2, attribute); };
  EXPECT_EQ(riser(0, ATTR_FILL_EFFECT).type, SFX_PICTURE);
  EXPECT_EQ(riser(0, ATTR_LINE_MODE), PAINT_COLOR);
  EXPECT_EQ(riser(1, ATTR_LINE_MODE), PAINT_NONE);
  // The thickness is kept in hundredths of a point too: 2 1/4 pt is 225.
  EXPECT_EQ(riser(0, ATTR_LINE_WIDTH_POINTS), 225);
  EXPECT_EQ(riser(0, ATTR_LINE_PATTERN), 8);
  EXPECT_EQ(riser(1, ATTR_FILL_EFFECT).type, SFX_NONE);
  EXPECT_EQ(riser(1, ATTR_LINE_PATTERN), LINE_STYLE_SOLID);
}

TEST_F(FormattingDialog, TheFillSampleShowsThePatternInItsTwoColours) {
  // One tip serves all four cases. It names both colours even for the patterns whose sample shows
  // the foreground alone.
  const std::wstring patternTip = L"Pattern: Foreground R = 0, G = 0, B = 255  Background R = 255, G = 255, B = 0";
  const struct {
    short pattern;
    bool twoColours;
  } cases[] = {{PATTERN_FIRST_HATCH + 2, true},
               {PATTERN_FIRST_BITMAP, true},
               {PATTERN_LAST_BITMAP + 1, false},
               {PATTERN_FIRST_MODEL + 3, false}};
  m_chart.Select(OBJ_SERIES_RISER);
  m_chart.WriteSelected(ATTR_FILL_COLOR, {0, 0, 0xFF00});
  m_chart.WriteSelected(ATTR_PATTERN_BACKGROUND, {0xFF00, 0xFF00, 0});
  for (const auto& [pattern, twoColours] : cases) {
    SCOPED_TRACE(pattern);
    m_chart.WriteSelected(ATTR_FILL_PATTERN, pattern);
    Run([&](User& user) {
      const test::Picture sample = user.Look(IDC_FORMAT_SAMPLE);
      EXPECT_GT(sample.Count(test::kPureBlue), 0u);
      EXPECT_EQ(sample.Count(test::kPureYellow) > 0, twoColours);
      EXPECT_EQ(user.ToolTip(IDC_FORMAT_SAMPLE), patternTip);
      user.Click(IDCANCEL);
    });
  }
}

TEST_F(FormattingDialog, TheToolBarWorksFromTheKeyboard) {
  Format(OBJ_TITLE, [](User& user) {
    user.Focus(IDC_FONT_SIZE);
    // Tab leads from the size to the toolbar, where Space presses a button and Right goes to the
    // next. The three presses turn bold off, turn italic on and align the text to the left.
    for (const UINT key : {VK_TAB, VK_SPACE, VK_RIGHT, VK_SPACE, VK_RIGHT, VK_SPACE}) user.Press(key);
  });
  EXPECT_EQ(m_chart.ReadSelected(ATTR_TEXT_STYLE), TEXT_STYLE_ITALIC);
  EXPECT_EQ(m_chart.ReadSelected(ATTR_TEXT_ALIGNMENT), TEXT_ALIGN_LEFT);
}

TEST_F(FormattingDialog, OnlyAxisLabelsMaySlant) {
  Format(OBJ_Y1_TITLE, [](User& user) {
    // An axis title alone is offered quarter turns and nothing between them.
    EXPECT_EQ(user.Items(IDC_TEXT_ROTATION), (Texts{L"Normal", L"90", L"180", L"270"}));
  });

  m_chart.Select(OBJ_GROUP_LABELS);
  DetNodeRef axisTitle{};
  ASSERT_TRUE(GetDetNode(m_chart.graph, OBJ_Y1_TITLE, ID_NONE, ID_NONE, 0, &axisTitle));
  // The labels are selected first and the title is added to them, so one dialog now formats an
  // element that may slant together with one that may not.
  Select_AddItem(m_chart.graph, m_chart.selection, &axisTitle);
  Run([](User& user) {
    ExpectPreviewToFollow(user, {[&] { user.Pick(IDC_TEXT_ROTATION, L"45"); }});
    user.Click(IDOK);
  });
  EXPECT_EQ(m_chart.Read(OBJ_GROUP_LABELS, ID_NONE, 1, ATTR_TEXT_ORIENTATION), TEXT_ROTATION_45);
  // The title keeps its direction although it was part of the selection: 45 goes only to the
  // element that can take it.
  EXPECT_EQ(m_chart.Read(OBJ_Y1_TITLE, ID_NONE, ID_NONE, ATTR_TEXT_ORIENTATION), TEXT_ROTATION_NORMAL);
  Run([](User& user) { EXPECT_EQ(user.SelectedText(IDC_TEXT_ROTATION), L"45"); });
}

TEST_F(FormattingDialog, AStoredLineOpensOnTheNearestEntries) {
  const struct {
    short width, pattern;
    const wchar_t* thickness;
    int style;
    short widthAfter;
  } cases[] = {{20, 3, L"1/4 pt", 3, 25}, {45, 40, L"1/2 pt", -1, 45}, {900, 15, L"6 pt", 15, 900}};
  for (const auto& [width, pattern, thickness, style, widthAfter] : cases) {
    m_chart.Write(ATTR_LINE_WIDTH_POINTS, width);
    m_chart.Write(ATTR_LINE_PATTERN, pattern);
    Format(OBJ_GROUP_AXIS_LINE, [&](User& user) {
      EXPECT_EQ(user.SelectedText(IDC_LINE_THICKNESS), thickness);
      EXPECT_EQ(user.Selection(IDC_DASH_STYLE), style);
    });
    EXPECT_EQ(m_chart.ReadSelected(ATTR_LINE_WIDTH_POINTS), widthAfter);
  }

  // With sizes no longer kept in points, the chosen width is converted on its way into the chart
  // and back. The second dialog must still find the entry picked in the first.
  m_chart.Write(ATTR_SIZES_IN_POINTS, false);
  Format(OBJ_GROUP_AXIS_LINE, [](User& user) { user.Pick(IDC_LINE_THICKNESS, L"3 1/2 pt"); });
  Format(OBJ_GROUP_AXIS_LINE, [](User& user) { EXPECT_EQ(user.SelectedText(IDC_LINE_THICKNESS), L"3 1/2 pt"); });
}

TEST_F(FormattingDialog, ATabThatCannotBeChosenLooksSo) {
  // The row of tabs alone: the page below it changes with the frame.
  const auto lookAtTabs = [](User& user) {
    RECT tab{};
    // The lower edge of the first tab gives the height of the row, and the pixels above it are
    // taken across the full width of the control.
    SendMessageW(user.Control(IDC_TABS), TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
    const test::Picture strip = user.Look(IDC_TABS);
    std::vector<COLORREF> row;
    for (int y = 0; y < tab.bottom; ++y) {
      for (int x = 0; x < strip.Width(); ++x) row.push_back(strip.At(x, y));
    }
    return row;
  };
  Format(OBJ_TITLE, [&](User& user) {
    user.Pick(IDC_TEXT_FRAME, L"No Frame");
    const std::vector<COLORREF> unframed = lookAtTabs(user);
    user.Inspect("format-disabled-tabs");
    user.Pick(IDC_TEXT_FRAME, L"Beveled Frame");
    EXPECT_NE(lookAtTabs(user), unframed);
    user.Pick(IDC_TEXT_FRAME, L"No Frame");
    // Going back to no frame must give the very same pixels, so the difference seen before comes
    // from the frame and not from an earlier state of the control.
    EXPECT_EQ(lookAtTabs(user), unframed);
  });
}

TEST_F(FormattingDialog, ArrowKeysPassOverTheTabsThatCannotBeChosenWhereverThePointerRests) {
  Format(OBJ_TITLE, [](User& user) {
    user.Pick(IDC_TEXT_FRAME, L"No Frame");
    user.Focus(IDC_TABS);
    user.Do([&] {
      RECT fill{};
      // Tab 1 is Fill, which cannot be chosen while the title has no frame. The pointer is parked
      // on its middle, converted to screen coordinates as SetCursorPos requires.
      SendMessageW(user.Control(IDC_TABS), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&fill));
      POINT middle{(fill.left + fill.right) / 2, (fill.top + fill.bottom) / 2};
      ClientToScreen(user.Control(IDC_TABS), &middle);
      SetCursorPos(middle.x, middle.y);
    });
    user.Press(VK_RIGHT);
    // The title's tabs are Font, Fill, Border and Text, so a single press has to skip two of them.
    EXPECT_EQ(user.CurrentTab(), L"Text");
    // The page of the text takes the focus.
    user.Focus(IDC_TABS);
    user.Press(VK_LEFT);
    EXPECT_EQ(user.CurrentTab(), L"Font");
  });
}

TEST_F(FormattingDialog, TheScalesTabKeepsTheUserWhileABoundIsRefused) {
  // The range is written as maximum 80 and minimum 0, so the 90 typed below as the minimum lies
  // above the maximum.
  m_chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 80, 0});
  // Two ways of leaving the page, by another tab and by closing the dialog. Both must run into the
  // same check.
  const std::pair<const char*, std::function<void(User&)>> roads[] = {
      {"a tab", [](User& user) { user.ChooseTab(L"Layout"); }},
      {"Enter", [](User& user) { user.Press(VK_RETURN); }},
  };
  for (const auto& [road, take] : roads) {
    Format(OBJ_Y1_MAJOR_GRID, [&](User& user) {
      user.ChooseTab(L"Scales");
      user.Type(IDC_SCALE_MINIMUM, L"90");
      take(user);
      EXPECT_TRUE(user.Answer().starts_with(L"Invalid entry")) << road;
      EXPECT_EQ(user.CurrentTab(), L"Scales") << road;
      // After the message the edit shows the stored bound again. That lets the closing OK of
      // Format go through and leave the range as it was.
      EXPECT_EQ(user.Text(IDC_SCALE_MINIMUM), L"0") << road;
    });
    EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL, {}, 80, 0})) << road;
  }
}

TEST_F(FormattingDialog, ASurfaceColouredByHeightHasNoFillToChoose) {
  m_chart.Load(L"surface");
  m_chart.Write(ATTR_COLOR_MODE, COLOR_BY_HEIGHT);
  Format(OBJ_3D_RISER, [](User& user) {
    user.ChooseTab(L"Fill");
    // The heights decide the colours of this surface, so choosing Fill has no effect and the
    // dialog stays on Border.
    EXPECT_EQ(user.CurrentTab(), L"Border");
    EXPECT_TRUE(user.IsShown(IDC_DASH_STYLE));
  });
}

TEST_F(FormattingDialog, TheCustomColoursGoInAndComeBack) {
  m_chart.Select(OBJ_BACKGROUND);
  Run(
      [&](User& user) {
        EXPECT_EQ(user.Caption(), L"Paint");
        PickColor(user, {VK_DOWN, VK_UP});  // "More..."
        user.Type(COLOR_RED, L"10");
        user.Type(COLOR_GREEN, L"20");
        user.Type(COLOR_BLUE, L"30");
        user.Click(COLOR_ADD);
        // This OK closes the colour dialog; the formatting dialog is still open and shows the new
        // colour in its tip.
        user.Click(IDOK);
        EXPECT_EQ(user.ToolTip(IDC_FORMAT_SAMPLE), L"R = 10, G = 20, B = 30");
      },
      "Paint");
  // The test does not care which of the sixteen places the new colour takes, as long as it is
  // there exactly once.
  EXPECT_EQ(std::ranges::count(m_customColors, RGB(10, 20, 30)), 1);
}

// Types custom formats for the labels of the value axis and looks at both places where they can
// end up: the chart, through Chosen, and the sandbox's part of the registry, through Remembered.
// The two are compared separately because a format can be remembered without being taken.
class CustomNumberFormat : public FormattingDialog {
 protected:
  // Enter and Escape close the dialog with the focus still in the edit.
  void CloseBy(UINT key, const Story& story) {
    m_chart.Select(OBJ_Y1_LABELS);
    Run([&](User& user) {
      user.ChooseTab(L"Number");
      user.Pick(IDC_NUMBER_CATEGORY, L"Custom");
      story(user);
      // The key comes after the story, so it meets the dialog with the focus and the text that the
      // story left behind.
      user.Press(key);
    });
  }

  std::wstring Chosen() const { return m_chart.Read(ATTR_Y1_FORMAT).customFormat; }

  std::vector<std::wstring> Remembered() const {
    const std::wstring section = m_sandbox.KeyPath() + L"NumberFormat\\Custom";
    // If the entry is missing, the count stays 0 and the list comes out empty, which is how a test
    // sees that nothing was remembered.
    DWORD count = 0;
    DWORD size = sizeof count;
    RegGetValueW(HKEY_CURRENT_USER, section.c_str(), L"Nb of Custom Formats", RRF_RT_REG_DWORD, nullptr, &count, &size);
    std::vector<std::wstring> formats;
    for (DWORD index = 0; index < count; ++index) {
      wchar_t text[TV_TEXT_CAPACITY] = L"";
      // Each call overwrites the size with the number of bytes it delivered, so it has to be reset
      // to the full buffer for the next one. An entry that cannot be read adds an empty text.
      size = sizeof text;
      RegGetValueW(HKEY_CURRENT_USER, section.c_str(), std::to_wstring(index).c_str(), RRF_RT_REG_SZ, nullptr, text,
                   &size);
      formats.push_back(text);
    }
    return formats;
  }
};

TEST_F(CustomNumberFormat, ThatReachesTheChartIsRememberedHoweverTheDialogCloses) {
  CloseBy(VK_RETURN, [](User& user) {
    user.Type(IDC_CUSTOM_FORMAT, L"0.0 \"kg\"");
    EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"12345.0 kg");
  });
  EXPECT_EQ(Chosen(), L"0.0 \"kg\"");
  EXPECT_EQ(Remembered(), Texts{L"0.0 \"kg\""});
  // Escape discards the format for the chart, which keeps the one from the first dialog, but the
  // typed text still joins the list behind it.
  CloseBy(VK_ESCAPE, [](User& user) { user.Type(IDC_CUSTOM_FORMAT, L"0 \"t\""); });
  EXPECT_EQ(Chosen(), L"0.0 \"kg\"");
  EXPECT_EQ(Remembered(), (Texts{L"0.0 \"kg\"", L"0 \"t\""}));
}

TEST_F(CustomNumberFormat, ThatIsNoFormatIsNeitherTakenNorRemembered) {
  CloseBy(VK_RETURN, [](User& user) {
    // Some begin as a format, which the chart takes until the text is none.
    for (const wchar_t* text : {L"E+00", L"0 \"m", L"[>=", L"[Purple]0", L"[Red"}) {
      // A good format is typed before each bad one, so there is a known last format for the chart
      // to keep: "0 m" must survive all five attempts.
      user.Type(IDC_CUSTOM_FORMAT, L"0 m");
      user.Type(IDC_CUSTOM_FORMAT, text);
      EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"SdtFormat Failed!!") << text;
      // Leaving the edit is a moment at which a typed text could enter the list, so the focus is
      // moved away before the entries are counted.
      user.Focus(IDC_CUSTOM_FORMATS);
    }
    EXPECT_EQ(user.Items(IDC_CUSTOM_FORMATS).size(), 17u);
  });
  EXPECT_EQ(Chosen(), L"0 m");
  EXPECT_EQ(Remembered(), Texts{L"0 m"});
}

TEST_F(CustomNumberFormat, ThatIsNoFormatInAChartFileIsShownButNeitherWrittenNorListed) {
  NumberFormat format = m_chart.Read(ATTR_Y1_FORMAT);
  format.kind = NUMFMT_CUSTOM;
  wcscpy(format.customFormat, L"[Red]0 \"kg\"");
  m_chart.Write(ATTR_Y1_FORMAT, format);
  std::string file = m_chart.Bytes();
  // The format is first written in good form and then altered in the saved bytes by a word of the
  // same length, so the rest of the file stays as it was.
  file.replace(file.find("[Red]"), 5, "[Rod]");
  ASSERT_TRUE(m_chart.LoadBytes(file));
  ASSERT_EQ(Chosen(), L"[Rod]0 \"kg\"");
  // Settings written before such formats were refused.
  const std::wstring section = m_sandbox.KeyPath() + L"NumberFormat\\Custom";
  // The size is taken from the literal and so includes its terminating null, as REG_SZ data
  // should.
  RegSetKeyValueW(HKEY_CURRENT_USER, section.c_str(), L"0", REG_SZ, L"0 \"t", sizeof L"0 \"t");

  m_chart.Select(OBJ_Y1_LABELS);
  Run([](User& user) {
    user.ChooseTab(L"Number");
    EXPECT_EQ(user.SelectedText(IDC_NUMBER_CATEGORY), L"Custom");
    EXPECT_EQ(user.Text(IDC_CUSTOM_FORMAT), L"[Rod]0 \"kg\"");
    EXPECT_EQ(user.Text(IDC_NUMBER_SAMPLE), L"SdtFormat Failed!!");
    EXPECT_EQ(user.Items(IDC_CUSTOM_FORMATS).size(), 17u);
    // The text from the file is shown in the edit but matches no entry of the list, so nothing is
    // selected there and nothing can be removed.
    EXPECT_EQ(user.Selection(IDC_CUSTOM_FORMATS), LB_ERR);
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE_CUSTOM_FORMAT));
    user.Inspect("custom-format-from-file");
    // The focus leaves the edit before Enter, yet a text that the user never touched must neither
    // be written back nor remembered.
    user.Focus(IDC_CUSTOM_FORMATS);
    user.Press(VK_RETURN);
  });
  EXPECT_EQ(Chosen(), L"[Rod]0 \"kg\"");
  EXPECT_EQ(Remembered(), Texts{});
}

TEST_F(FormattingDialog, AnEmptySelectionIsRefused) {
  // Nothing has been selected, so the story meets a message box in place of the dialog. The call
  // then returns -1, and neither the applied flag nor the colours have been written.
  EXPECT_EQ(Run([](User& user) { EXPECT_EQ(user.Answer(), L"The selection list must not be empty!"); }), -1);
  EXPECT_EQ(m_applied, kUntouched);
  EXPECT_EQ(m_customColors[0], RGB(1, 2, 3));
}

TEST_F(FormattingDialog, LeavesNothingBehind) {
  test::ExpectNoLeak([&] {
    Format(OBJ_TITLE, [](User& user) {
      // Without a frame, Fill and Border could not be chosen, and their pages would be missing
      // from the leak check.
      user.Pick(IDC_TEXT_FRAME, L"Single Line Frame");
      for (const std::wstring& tab : user.Tabs()) user.ChooseTab(tab);
    });
    m_chart.Draw();
  });
}

}  // namespace
