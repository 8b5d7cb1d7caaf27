/*
 * Runs the options dialog on one sample chart after another, steps through its tabs as a user
 * would, and compares what it finds with a table of expected texts. Most tests hand their rows to
 * ExpectTabs, which loads a chart, selects something on it and has VisitTabs open the dialog.
 * VisitTabs folds the tabs into one string, such as "Appearance 14078, Data Labels 14082", so
 * captions, help ids and order are all compared at once.
 */
#include "options/OptionsDialog.h"
#include "support/PageTest.h"
#include "support/Windows.h"

namespace {

using test::User;

// Every family in every mode. A tab is told by its caption and its page's help id, which is mostly that of the page's
// template; "off" stands for a disabled tab.
class OptionsTabs : public test::PageTest {
 protected:
  // `chart` is the name that Load takes and that labels a failure; `tabs` must match the string of
  // VisitTabs to the letter, separators included.
  struct Row {
    const wchar_t* chart;
    std::string tabs;
  };

  // The wrappers live on this stack frame because the dialog holds pointers to them; they have to
  // outlast DoModal.
  std::string VisitTabs(OptionsDialogMode mode, const std::string& name, BOOL showNumbers = TRUE) {
    CGraph graph(&m_chart.graph);
    CSelList selection(&m_chart.selection);
    selection.SetGraphPtr(m_chart.graph);
    CDrawEnv env(m_chart.env);
    CWnd parent(m_window);
    COptionsDialog dialog(&parent, nullptr, &graph, &env, &selection, mode, OptionsPageKind::None, nullptr,
                          showNumbers);

    std::string visited;
    const auto visitEach = [&](User& user) {
      for (const std::wstring& tab : user.Tabs()) {
        user.ChooseTab(tab);
        // A disabled tab refuses to be chosen, so another one is still current afterwards and the
        // captions differ. The help id is read only once the tab has really changed, since the
        // dialog answers for its current page.
        const std::string page = user.CurrentTab() == tab ? std::to_string(dialog.GetHelpID()) : "off";
        // The name tells chart and page apart, as in "tabs-chart-bar-14057". A disabled tab is
        // left out, as the page on show would still be that of another tab.
        if (page != "off") user.Inspect(name + "-" + page);
        visited += (visited.empty() ? "" : ", ") + test::Narrow(tab) + " " + page;
      }
    };
    // The story plays while DoModal runs, so `visited` is complete once Drive returns.
    test::Drive([&] { return static_cast<int>(dialog.DoModal()); }, visitEach);
    return visited;
  }

  // The selection follows the load because it is made on the new chart. A mismatch does not end
  // the loop, and the trace names the chart it belongs to.
  void ExpectTabs(OptionsDialogMode mode, const std::string& name, std::span<const Row> rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.chart);
      m_chart.Load(row.chart);
      SelectFirstSeries();
      EXPECT_EQ(VisitTabs(mode, name + "-" + test::Narrow(row.chart)), row.tabs);
    }
  }

  // Tries one kind of object after another until something is selected, as families differ in what
  // they draw for a series. It counts on Load leaving nothing selected: an item already there
  // would stop every attempt.
  void SelectFirstSeries() {
    for (const short object : {OBJ_SERIES_RISER, OBJ_SERIES_MARKER, OBJ_SERIES_AREA, OBJ_PIE_SLICE, OBJ_FUNNEL_SEGMENT,
                               OBJ_GAUGE_NEEDLE, OBJ_STOCK_RANGE_LINE, OBJ_3D_RISER}) {
      if (!Select_GetFirstItem(m_chart.selection, 0)) m_chart.Select(object);
    }
  }
};

TEST_F(OptionsTabs, OfAChart) {
  const std::string titles = ", Titles 14009";
  // The pieces begin with a comma so that they can be appended to the Appearance entry, and each
  // builds on the one before: `flat` comes to Titles, Data Labels, Numbers, Legend, Gridlines and
  // Axes.
  const std::string labels = titles + ", Data Labels 14058";
  const std::string axes = ", Gridlines 6137, Axes 14062";
  const std::string flat = labels + ", Numbers off, Legend 14061" + axes;
  const std::string solid = labels + ", Numbers off, Color Mode 14129" + axes;
  // A tab that is off differs from one that is absent: bar expects this entry, while radar expects
  // no Multi-Axes at all.
  const std::string oneAxis = ", Multi-Axes off";
  const Row rows[] = {
      {L"bar", "Appearance 14057" + flat + oneAxis},
      {L"dual-axes", "Appearance 14057" + flat + ", Multi-Axes 14059"},
      {L"line", "Appearance 14075" + flat + oneAxis},
      {L"area", "Appearance 14055" + flat + oneAxis},
      {L"bubble", "Appearance 14064" + flat + oneAxis},
      {L"scatter", "Appearance 14063" + labels + ", Legend 14061" + axes + oneAxis},
      {L"radar", "Appearance 14067" + flat},
      {L"stock", "Appearance 14066" + flat},
      {L"histogram", "Appearance 14501" + flat},
      {L"waterfall", "Appearance 14057" + flat},
      {L"gantt", "Appearance 14057" + flat},
      {L"pie", "Appearance 14050" + titles + ", Data Labels 14053, Numbers off, Legend 14111"},
      {L"funnel", "Appearance 14148" + titles + ", Data Labels 14150, Numbers off, Legend 14111"},
      {L"gauge", "Appearance 14141" + titles + ", Quality Bands 14146, Numbers off, Legend 14061" + axes},
      {L"3d-bar", "Appearance 14057" + solid},
      {L"3d-line", "Appearance 14133" + solid},
      {L"surface", "Appearance 14065" + titles + ", Color Mode 14500" + axes},
      {L"3d-scatter", "Appearance 6128" + titles + ", Color Mode 6130, Gridlines 6137, Axes 6131"},
  };
  ExpectTabs(OPTIONS_MODE_CHART, "tabs-chart", rows);
}

TEST_F(OptionsTabs, OfASeries) {
  const std::string risers = "Appearance 14078, Data Labels 14082";
  const std::string trendline = ", Trendline 14083";
  const Row rows[] = {
      {L"bar", risers + trendline},
      {L"column", risers + trendline},
      {L"area", risers + trendline},
      {L"radar", risers + trendline},
      {L"stock", risers + trendline},
      {L"histogram", risers + trendline},
      {L"waterfall", risers + trendline},
      {L"gantt", risers},
      {L"3d-bar", risers},
      {L"line", "Appearance 14079, Data Labels 14082" + trendline},
      {L"scatter", "Appearance 14503, Data Labels 14082" + trendline},
      {L"bubble", "Appearance 14502, Data Labels 14082" + trendline},
      {L"pie", "Appearance 14080, Data Labels 14504"},
      {L"funnel", "Appearance 14152, Data Labels 14150"},
      {L"gauge", "Appearance 14078" + trendline},
      {L"surface", "Appearance 14078"},
      {L"3d-scatter", "Appearance 6133"},
  };
  ExpectTabs(OPTIONS_MODE_SERIES, "tabs-series", rows);
}

TEST_F(OptionsTabs, OfTheVisualEffects) {
  const std::string effects = "Transparency 14130, Glow 14131, Suppress 14132";
  // Only the stacked chart is to offer Move Series; the other families share the plain three
  // effects.
  std::vector<Row> rows = {{L"stacked", effects + ", Move Series 14134"}};
  for (const wchar_t* chart :
       {L"bar", L"line", L"area", L"pie", L"scatter", L"bubble", L"radar", L"stock", L"histogram", L"waterfall",
        L"gantt", L"gauge", L"funnel", L"3d-bar", L"surface", L"3d-scatter"}) {
    rows.push_back({chart, effects});
  }
  ExpectTabs(OPTIONS_MODE_VISUALIZE, "tabs-effects", rows);
}

TEST_F(OptionsTabs, TheHostDecidesOnTitlesAndNumbers) {
  m_chart.Load(L"pie");
  // With percentages in its labels the pie has numbers to format, so the Numbers tab is enabled
  // here, whereas OfAChart expects it off.
  m_chart.Write(ATTR_SLICE_LABEL_CONTENT, {SERIES_EVERY, LABEL_PERCENT});
  int titleSource = 0;
  // A title source of 0 takes the Titles tab away altogether.
  CGraph(&m_chart.graph).InitDataInfo(&titleSource, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(VisitTabs(OPTIONS_MODE_CHART, "tabs-host"),
            "Appearance 14050, Data Labels 14053, Numbers 14112, Legend 14111");
  // Without `showNumbers` the tab is gone, not merely disabled, even though the labels still show
  // percentages.
  EXPECT_EQ(VisitTabs(OPTIONS_MODE_CHART, "tabs-host", FALSE), "Appearance 14050, Data Labels 14053, Legend 14111");
}

}  // namespace
