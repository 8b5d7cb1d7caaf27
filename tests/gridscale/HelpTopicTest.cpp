/*
 * Checks which help topic the axis dialog reports for its tabs and what the host application
 * receives when F1 is pressed. Both tests load a sample chart, wrap its graph, selection and
 * drawing environment for the dialog, and drive the modal dialog with a user story.
 */
#include "gridscale/GridScaleDialog.h"
#include "resources/gridscale/GridScaleIds.h"
#include "support/PageTest.h"

namespace {

using HelpTopics = test::PageTest;

TEST_F(HelpTopics, FollowThePageAndTheAxis) {
  using enum AxisKind;
  // The topics stand in tab order, so a row also fixes how many tabs the dialog has: the group
  // axis of the column chart has three, that of the time chart four.
  const struct {
    const wchar_t* chart;
    AxisKind axis;
    std::vector<int> topicOfEachTab;
  } cases[] = {
      {L"column", Y1, {14039, 14047, 14110, 14028}},   {L"column", Group, {14042, 14121, 14118}},
      {L"histogram", X, {14039, 14047, 14110, 14123}}, {L"time", Group, {14042, 14121, 14508, 14118}},
      {L"3d-bar", Y1, {14039, 14047, 14110, 14028}},   {L"3d-bar", Group, {14042, 14043, 14506}},
      {L"3d-bar", Series, {14045, 14120, 14117}},
  };
  for (const auto& row : cases) {
    m_chart.Load(row.chart);
    CGraph graph(&m_chart.graph);
    CSelList selection(&m_chart.selection);
    CDrawEnv env(m_chart.env);
    CWnd parent(m_window);
    CGridScaleDialog dialog(&parent, nullptr, &graph, &env, &selection, row.axis, GridScalePageKind::Layout, "", true);

    std::vector<int> topics;
    test::Drive([&] { return static_cast<int>(dialog.DoModal()); },
                [&](test::User& user) {
                  for (const std::wstring& tab : user.Tabs()) {
                    user.ChooseTab(tab);
                    // Asked right after the switch, because the answer depends on the page now
                    // showing.
                    topics.push_back(dialog.GetHelpID());
                  }
                });
    EXPECT_EQ(topics, row.topicOfEachTab);
  }
}

// The axis strip has no topics of its own, so F1 on it is the dialog's, asked for once.
TEST_F(HelpTopics, F1OnTheAxisStripAsksForTheDialogsTopicOnce) {
  // Records the help requests instead of opening a help window.
  struct HostApp : CWinApp {
    void WinHelp(DWORD_PTR data, UINT) override { topics.push_back(data); }
    std::vector<DWORD_PTR> topics;
  } host;
  theApp.SetHelpApp(&host);
  m_chart.Load(L"column");
  CGraph graph(&m_chart.graph);
  CSelList selection(&m_chart.selection);
  CDrawEnv env(m_chart.env);
  CWnd parent(m_window);
  CGridScaleDialog dialog(&parent, nullptr, &graph, &env, &selection, AxisKind::Y1, GridScalePageKind::Layout, "",
                          true);
  test::Drive([&] { return static_cast<int>(dialog.DoModal()); },
              [&](test::User& user) {
                user.Focus(IDC_AXIS_SELECTOR);
                user.Press(VK_F1);
              });
  // MFC forms a dialog's help context by adding 0x20000 to its resource number. Comparing the
  // whole vector catches a second request as well as a wrong one.
  EXPECT_EQ(host.topics, std::vector<DWORD_PTR>{0x20000 + IDD_GRID_SCALE});
}

}  // namespace
