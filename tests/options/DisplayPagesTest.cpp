// The legend and display pages that no mode lists, and the controls that only a translated template has.

#include "options/chart/ChartOptLabelTab.h"
#include "options/chart/ChartOptLegendTab.h"
#include "options/chart/ChartOptLookTab.h"
#include "options/chart/ChartOptTitleTab.h"
#include "options/chart/SliceDisplayTabs.h"
#include "options/chart/SliceLabelTabs.h"
#include "resources/options/AxesIds.h"
#include "resources/options/LabelIds.h"
#include "resources/options/LegendIds.h"
#include "resources/options/TitleIds.h"
#include "support/PageTest.h"

namespace {

using test::User;

class DisplayPages : public test::PageTest {
 protected:
  // The page is found as the parent of one of its controls. The cast to a reference throws
  // std::bad_cast if that window is not a Page, so a wrong id fails at once.
  template <class Page>
  static Page& PageWith(User& user, int id) {
    return dynamic_cast<Page&>(*CWnd::FromHandle(GetParent(user.Control(id))));
  }

  // Each button starts a group of its own, so Windows does not clear one when another is clicked.
  // For a child window the menu argument carries the control's id.
  static void AddRadio(CWnd& page, int id) {
    CreateWindowW(WC_BUTTONW, L"", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 0, 0, 1, 1, page.m_hWnd,
                  reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
  }

  // The caller owns the combo, which has to outlive the page's window. The entries are mere
  // fillers, as the tests go by index, and the height of 50 includes the list that drops down.
  static void AddCombo(CComboBox& combo, CWnd& page, int id) {
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 20, 50), &page, id);
    for (const wchar_t* entry : {L"first", L"second", L"third"}) combo.AddString(entry);
  }
};

TEST_F(DisplayPages, TheLegendPageShowsAndChangesTheLegend) {
  m_chart.Write(ATTR_LEGEND_PLACEMENT, LEGEND_LEFT);
  OpenPage<CChartOptLegendTab>([](User& user) {
    EXPECT_EQ(user.SelectedText(IDC_LEGEND_PLACEMENT), L"Legend on Left Side");
    EXPECT_TRUE(user.IsTicked(IDC_MARKERS_LEFT));
    // IDC_MARKERS_LEFT is left out because it is already ticked and would change nothing. The last
    // click decides the layout that is read at the end, LEGEND_MARKERS_ABOVE.
    ExpectEachChangesPreview(user, {IDC_MARKERS_RIGHT, IDC_TEXT_ON_MARKERS, IDC_MARKERS_BELOW, IDC_MARKERS_ABOVE});
    user.Pick(IDC_LEGEND_FRAME, L"Reverse Beveled Frame");
    user.Pick(IDC_LEGEND_PLACEMENT, L"Legend Below Chart");
    user.Inspect("legend");
    // Comes last because it hides the legend, which disables the controls used above.
    ExpectEachChangesPreview(user, {IDC_SHOW_LEGEND});
    EXPECT_FALSE(user.IsEnabled(IDC_MARKERS_LEFT));
  });
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_LAYOUT), LEGEND_MARKERS_ABOVE);
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_FRAME).style, FRAME_REVERSE_BEVELED);
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), LEGEND_BELOW);
}

TEST_F(DisplayPages, PiesAndFunnelsSwitchWhatSurroundsThem) {
  m_chart.Load(L"ring");
  OpenPage<CChartOptPieDisplayStatusTab>([](User& user) {
    user.Inspect("display-ring");
    EXPECT_FALSE(user.IsShown(IDC_PIE_SHADOW));
    ExpectEachChangesPreview(user, {IDC_SHOW_PIE_NAME, IDC_SHOW_PIE_TOTAL, IDC_SHOW_LEGEND, IDC_SHOW_DATA_LABELS});
  });

  m_chart.Load(L"funnel");
  // Set before the page opens; the shadow can then be ticked on the funnel page, whereas the ring
  // page hides that control.
  m_chart.Write(ATTR_ADVANCED_DRAWING, TRUE);
  OpenPage<CChartOptFunnelDisplayStatusTab>([](User& user) {
    user.Inspect("display-funnel");
    EXPECT_FALSE(user.IsShown(IDC_SHOW_PIE_TOTAL));
    user.Tick(IDC_PIE_SHADOW);
    ExpectEachChangesPreview(user, {IDC_SHOW_LEGEND, IDC_SHOW_DATA_LABELS});
  });
  EXPECT_TRUE(m_chart.Read(ATTR_RENDER_PIE_SHADOW));
}

TEST_F(DisplayPages, TheTitlePageOffersTheTitleItIsGiven) {
  // The checks run inside the factory, right after construction, so they see the focus and
  // selection that the constructor leaves.
  const auto make = [](CWnd* host, CDrawEnv* env, CGraph* graph, CSelList*) {
    auto page = std::make_unique<CChartOptTitleTab>(host, env, graph, IDC_TITLE_TEXT);
    const CEdit edit = page->Item<CEdit>(IDC_TITLE_TEXT);
    // GetSel overwrites both values; -1 matches no expected position.
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(GetFocus(), edit.m_hWnd);
    // The whole title is selected, so typing replaces it.
    EXPECT_EQ(std::pair(start, end), std::pair(0, graph->GetTitle(TitleKind::Title).GetLength()));
    return page;
  };
  OpenPage(make, [](User&) {});
}

TEST_F(DisplayPages, NamesAreAddedToWhatTheSlicesShow) {
  m_chart.Load(L"pie");
  m_chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, LABEL_VALUE});
  // The names are switched on by a direct call to the page, made through Do, and not by a click.
  OpenPage<CChartOptPieLabelTab>(
      [](User& user) { user.Do([&] { PageWith<CSliceLabelTab>(user, IDC_SLICE_NAMES).SetNamesShown(TRUE); }); });
  // The content is a set of flags: the names are added to the values that were there, and the
  // change reaches series 1 as well.
  EXPECT_EQ(m_chart.Read(ATTR_SLICE_LABEL_CONTENT, {1, 0}).value, LABEL_VALUE | LABEL_TEXT);
}

TEST_F(DisplayPages, AJustificationComboTakesOverTheSideOfTheLabels) {
  m_chart.Load(L"scatter");
  // Declared outside the story so that it still exists when the page's window is destroyed.
  CComboBox justification;
  OpenPage<CChartOptLabelTab>([&](User& user) {
    user.Do([&] { AddCombo(justification, PageWith<CWnd>(user, IDC_LABEL_LOCATION), IDC_LABEL_JUSTIFICATION); });
    user.Tick(IDC_SHOW_DATA_LABELS);
    // The page has to pick up a combo that was added after it opened: switching the labels on
    // selects the middle entry.
    EXPECT_EQ(user.Selection(IDC_LABEL_JUSTIFICATION), 1);
    user.Pick(IDC_LABEL_JUSTIFICATION, 2);
    // Picked after the justification to show that a new location does not reset the side chosen
    // before.
    user.Pick(IDC_LABEL_LOCATION, L"Below Marker");
  });
  EXPECT_EQ(m_chart.Read(ATTR_DATA_LABEL_SIDE), LABEL_OUTSIDE_HIGH);
}

TEST_F(DisplayPages, SeriesLabelsReplaceTheLegend) {
  CComboBox place;
  OpenPage<CChartOptLookTab>([&](User& user) {
    // The template used here lacks these controls, so they are added before the first click needs
    // them.
    user.Do([&] {
      CWnd& page = PageWith<CWnd>(user, IDC_SHOW_LEGEND);
      for (const int id : {IDC_USE_SERIES_LABELS, IDC_USE_LEGEND_BOX}) AddRadio(page, id);
      AddCombo(place, page, IDC_SERIES_LABEL_PLACE);
    });
    user.Click(IDC_USE_SERIES_LABELS);
    // Series labels take the legend's place: the frame can no longer be chosen, and the legend
    // itself is off when the page has closed.
    EXPECT_FALSE(user.IsEnabled(IDC_LEGEND_FRAME));
    EXPECT_EQ(user.Selection(IDC_SERIES_LABEL_PLACE), 1);
    user.Pick(IDC_SERIES_LABEL_PLACE, 2);
  });
  // Index 2 of the combo stands for labels at both ends.
  EXPECT_EQ(m_chart.Read(ATTR_SERIES_LABELS), SERIES_LABELS_AT_BOTH_ENDS);
  EXPECT_FALSE(m_chart.Read(ATTR_LEGEND_SHOWN));
}

}  // namespace
