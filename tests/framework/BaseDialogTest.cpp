/*
 * Opens a sample page in its dialog, plays a user's part against it and looks at what reached the
 * chart. Open runs its first callable on the page, where controls are bound, and its second on a
 * User, who clicks, types and answers message boxes. Attributes written to m_chart before Open are
 * what the page starts from, and those read after it are what the dialog handed back. A few tests
 * need no page and call the dialog classes directly.
 */
#include "framework/DialogFontSettings.h"
#include "framework/SamplePage.h"
#include "mfc/ScopedValue.h"
#include "support/Resources.h"

namespace {

using test::SamplePage;
using test::User;
using BaseDialog = test::SamplePageTest;

constexpr SliderTriple kDepth{IDC_DEPTH_SLIDER, IDC_DEPTH_EDIT, IDC_DEPTH_SPIN, 1, 100};

void ArmDepth(SamplePage& page) { page.BindSlider(kDepth, ATTR_DEPTH); }
void ArmNothing(SamplePage&) {}

TEST_F(BaseDialog, ATripleStaysInStepAndWritesEveryChange) {
  m_chart.Write(ATTR_USE_DEPTH, true);
  m_chart.Write(ATTR_DEPTH, 7);
  Open(ArmDepth, [](User& user) {
    user.Inspect("sample-page");
    EXPECT_EQ(user.Text(IDC_DEPTH_EDIT), L"7");
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_DEPTH_SLIDER, 80); }));
    EXPECT_EQ(user.Text(IDC_DEPTH_EDIT), L"80");

    user.Type(IDC_DEPTH_EDIT, L"555");
    user.Press(VK_TAB);
    EXPECT_EQ(user.Answer(), L"Invalid entry: You have to enter a value between 1 and 100");
    EXPECT_EQ(user.Position(IDC_DEPTH_SLIDER), 80);

    // The arrow key steps from the typed 41, not from the 80 that the slider kept after the
    // refusal, so both end at 42.
    user.Type(IDC_DEPTH_EDIT, L"41");
    user.Press(VK_UP);
    EXPECT_EQ(user.Position(IDC_DEPTH_SLIDER), 42);
  });
  EXPECT_EQ(m_chart.Read(ATTR_DEPTH), 42);
}

TEST_F(BaseDialog, AnEleventhTripleIsRefused) {
  Open([](SamplePage& page) {
    // The same triple is added each time, so it is the calls that are counted, and the limit is
    // 10.
    for (int count = 1; count <= 11; ++count) EXPECT_EQ(page.AddSliderTriple(kDepth), count <= 10);
  });
}

TEST_F(BaseDialog, AControlIsFoundByIdAfterItIsMadeOrMadeAgain) {
  constexpr int kLateId = 4242;
  Open([](SamplePage& page) {
    const auto make = [&page] {
      return CreateWindowExW(0, WC_BUTTONW, L"Late", WS_CHILD, 0, 0, 10, 10, page.m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLateId)), nullptr, nullptr);
    };
    EXPECT_EQ(page.Item(kLateId).m_hWnd, nullptr);
    const HWND first = make();
    EXPECT_EQ(page.Item(kLateId).m_hWnd, first);
    DestroyWindow(first);
    // The second window has the id of the first, so a lookup that remembered the destroyed handle
    // would fail here.
    const HWND second = make();
    EXPECT_EQ(page.Item(kLateId).m_hWnd, second);
    DestroyWindow(second);
    EXPECT_EQ(page.Item(kLateId).m_hWnd, nullptr);
  });
}

TEST_F(BaseDialog, ToolTipsComeFromTheTablesAndAreCut) {
  Open(ArmNothing, [](User& user) {
    EXPECT_EQ(user.ToolTip(IDOK), L"Accept changes and closes dialog");
    EXPECT_EQ(user.ToolTip(IDC_SHAPE).value_or(L"").size(), 511u);
    EXPECT_EQ(user.ToolTip(IDC_PIE), std::nullopt);
  });
}

TEST_F(BaseDialog, HelpTakesOneOfThreeWays) {
  struct HostApp : CWinApp {
    void WinHelp(DWORD_PTR data, UINT) override { topics.push_back(data); }
    std::vector<DWORD_PTR> topics;
  } host;
  Open(ArmNothing, [&](User& user) {
    user.Click(IDHELP);
    EXPECT_EQ(user.Answer(), L"Failed to launch help.");

    theApp.SetHelpApp(&host);
    user.Press(VK_F1);
    user.Do([&] { SendMessageW(user.Front(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0); });
    // Both F1 and the context help command arrive as the frame's topic: its dialog id on top of
    // 0x20000.
    EXPECT_EQ(host.topics, std::vector<DWORD_PTR>(2, 0x20000 + IDD_PAGE_FRAME));

    // The host's help is still set here, so the different message shows that a help file path goes
    // first.
    theApp.m_pszHelpFilePath = L"C:\\Varnoth Reports\\reports.chm";
    user.Click(IDHELP);
    EXPECT_EQ(user.Answer(), L"Help is not available for this item!");
  });

  theApp.EnableHelp(false);
  Open(ArmNothing, [&](User& user) {
    EXPECT_FALSE(user.IsShown(IDHELP));
    user.Press(VK_F1);
  });
}

TEST_F(BaseDialog, TheHostsFontReachesDialogAndPage) {
  const ScopedValue restore(GetDialogFontSettings(), {});
  GetDialogFontSettings().SetFont(L"Arial", 10);
  SamplePage* page = nullptr;
  Open([&](SamplePage& created) { page = &created; },
       [&](User& user) {
         for (const int id : {IDOK, IDC_PIE}) {
           LOGFONTW font{};
           GetObjectW(CWnd(user.Control(id)).GetFont(), sizeof font, &font);
           EXPECT_STREQ(font.lfFaceName, L"Arial");
           EXPECT_EQ(font.lfHeight, PointsToFontHeight(10));
         }
         EXPECT_EQ(page->GetHelpID(), IDD_SAMPLE_PAGE);
       });

  constexpr UINT kMissingTemplate = 31999;
  EXPECT_EQ(CBaseDialog(kMissingTemplate).DoModal(), -1);
}

TEST_F(BaseDialog, ThePreviewStopsAbove400Points) {
  const auto colorsWith = [&](short groups) {
    CGraph graph(&m_chart.graph);
    short row = 0, column = 0, lastRow = 0, lastColumn = 0;
    graph.GetDataRange(&row, &column, &lastRow, &lastColumn);
    graph.SetDataRange(row, column, row, column + groups - 1);
    EXPECT_EQ(graph.GetDataPointCount(), groups);
    const COLORREF series = graph.GetSeriesColor(0);
    std::size_t pixels = 0;
    Open(ArmNothing, [&](User& user) { pixels = user.Look(IDC_PREVIEW).Count(series); });
    return pixels;
  };
  // A chart that is drawn leaves pixels in its first series' colour; at 401 points there are none.
  EXPECT_GT(colorsWith(400), 0u);
  EXPECT_EQ(colorsWith(401), 0u);
}

TEST_F(BaseDialog, ARectangleIsFittedToTheDocumentUnlessEitherIsEmpty) {
  // The rect shrinks around its centre to the document's aspect: at 2 to 1, 100 by 100 becomes 100
  // by 50, from 35 to 85. In the second row the width goes from 101 to 50, and the odd pixel left
  // over falls on the right.
  const struct {
    SIZE document;
    CRect rect, fitted;
  } cases[] = {
      {{400, 200}, {10, 10, 110, 110}, {10, 35, 110, 85}},
      {{200, 400}, {10, 10, 111, 110}, {35, 10, 85, 110}},
      {{400, 200}, {10, 10, 10, 110}, {10, 10, 10, 110}},
  };
  CGraph graph(&m_chart.graph);
  for (auto [document, rect, fitted] : cases) {
    graph.SetGraphDocSize(document);
    CBaseDialog::FitRectToGraphAspect(&graph, rect);
    EXPECT_EQ(rect, fitted);
  }

  CGraph none;
  CRect rect(0, 0, 100, 50);
  CBaseDialog::FitRectToGraphAspect(&none, rect);
  EXPECT_EQ(rect, CRect(0, 0, 100, 50));
}

TEST_F(BaseDialog, ControlsCanBeScaledAndHelpMovedToTheCaption) {
  CResizeableDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PAGE_FRAME));
  const CRect help = dialog.GetDlgItemRect(IDHELP);
  // Saved before the Help button is moved, because the scaling below is expected to start from
  // these rects, not from where the buttons are by then.
  dialog.SaveChildRects(&dialog);

  dialog.MoveHelpToCaption();
  EXPECT_EQ(dialog.GetDlgItemRect(IDCANCEL).right, help.right);
  EXPECT_TRUE(dialog.GetExStyle() & WS_EX_CONTEXTHELP);

  dialog.ScaleChildRects(&dialog, 2, 1);
  EXPECT_EQ(dialog.GetDlgItemRect(IDHELP), CRect(2 * help.left, help.top, 2 * help.right, help.bottom));

  dialog.CenterOnOwner();
  EXPECT_NEAR(dialog.GetWindowRect().CenterPoint().x, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
}

TEST_F(BaseDialog, HandingBackReplacesTheHostsGraphAndKeepsItsSelection) {
  m_chart.Select(OBJ_SERIES_RISER);
  const int selected = Select_GetListInfo(m_chart.selection, SEL_INFO_ITEMS);
  test::ExpectNoLeak([&] {
    const TvGraph* before = m_chart.graph;
    Open(ArmDepth);
    // The host's graph pointer is replaced, so a pointer kept from before Open must not be used
    // afterwards.
    EXPECT_NE(m_chart.graph, before);
    m_chart.Draw();
    EXPECT_EQ(Select_GetListInfo(m_chart.selection, SEL_INFO_ITEMS), selected);
  });
}

}  // namespace
