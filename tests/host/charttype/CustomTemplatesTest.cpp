/*
 * Tests the Custom tab of the chart type dialog, which offers chart files from category folders as
 * templates. The tests write template files into a sandbox folder, open the dialog on that tab
 * through RunCustom, and then compare the chart with the template and with what it held before.
 * Between them they cover restyling an existing chart, replacing it, damaged files, and having no
 * templates at all.
 */
#include "host/charttype/ChartTypeTest.h"
#include "support/Files.h"

namespace {

using test::User;

class CustomTemplates : public test::ChartTypeTest {
 protected:
  // Creates the folder if need be, so a call on its own adds an empty category and repeated calls
  // can fill the same one.
  std::filesystem::path Category(const wchar_t* name) const {
    const std::filesystem::path folder = m_sandbox.Folder() + L"Templates\\" + name;
    create_directories(folder);
    return folder;
  }

  // The file has no thumbnail.
  void AddTemplate(const wchar_t* category, const wchar_t* file, const wchar_t* sample) const {
    test::WriteBytes(Category(category) / file, test::TestChart(sample).Bytes());
  }

  // As with Run, OK is pressed afterwards unless the story has closed the dialog, so an empty
  // story applies the template selected at the start.
  int RunCustom(const Story& story) {
    return Run([&](User& user) {
      user.ChooseTab(L"Custom");
      story(user);
    });
  }

  // The first template is selected to begin with, so one step to the right reaches the second.
  static void SelectNext(User& user) {
    user.Focus(IDC_TEMPLATE_THUMBNAILS);
    user.Press(VK_RIGHT);
  }
};

TEST_F(CustomTemplates, TheShippedOnesShowThumbnailsAndRestyleAChart) {
  m_sandbox.CopySampleData();
  Personalize();
  // Taken after Personalize, because the title it sets belongs to this part of the file.
  const std::string data = Data();
  RunCustom([](User& user) {
    EXPECT_EQ(user.Items(IDC_TEMPLATE_CATEGORIES), (std::vector<std::wstring>{L"Basic", L"Corporate", L"Gradients"}));
    // Ends on index 1, so the template applied below is the second one of Corporate.
    for (const int category : {0, 2, 1}) {
      user.Pick(IDC_TEMPLATE_CATEGORIES, category);
      user.Inspect("templates-" + std::to_string(category));
      EXPECT_GT(user.Look(IDC_TEMPLATE_THUMBNAILS).ColorCount(), 100u);
    }
    EXPECT_FALSE(user.IsShown(IDC_USE_TEMPLATE_DATA));
    SelectNext(user);
  });
  EXPECT_EQ(m_appliedKind, kFromTemplateFile);
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).major, MAJOR_LINE);
  EXPECT_EQ(m_chart.Read(ATTR_LEGEND_PLACEMENT), LEGEND_BELOW);
  EXPECT_EQ(Data(), data);
  EXPECT_TRUE(HasHostColor() && HasHostSize());
}

TEST_F(CustomTemplates, TemplatesAreInTheOrderOfTheirNames) {
  // By their paths, the second would come first.
  AddTemplate(L"Sales", L"a.KVT", L"pie");
  // A space sorts before a full stop, so by whole file names "A b.kvt" would precede "a.KVT"; by
  // bare names "a" comes before "A b".
  AddTemplate(L"Sales", L"A b.kvt", L"radar");
  AddTemplate(L"Sales", L"c.KVT", L"area");
  m_newGraphMode = TRUE;
  Personalize();
  RunCustom(SelectNext);
  // In new graph mode nothing of the host's chart survives, so the title, colour and size set
  // above must be gone.
  EXPECT_EQ(m_chart.Bytes(), test::TestChart(L"radar").Bytes());
}

TEST_F(CustomTemplates, UseTemplateDataTakesAllButColorsAndSize) {
  AddTemplate(L"Sales", L"Pie.KVT", L"pie");
  test::ExpectNoLeak([&] {
    Personalize();
    RunCustom([](User& user) {
      // As a translated template may.
      user.Do([&] { ShowWindow(user.Control(IDC_USE_TEMPLATE_DATA), SW_SHOW); });
      user.Tick(IDC_USE_TEMPLATE_DATA);
    });
  });
  // The sheet and titles end the file, so comparing the tails leaves out the differences in style
  // before them.
  EXPECT_TRUE(test::TestChart(L"pie").Bytes().ends_with(Data()));
  EXPECT_TRUE(HasHostColor() && HasHostSize());
}

TEST_F(CustomTemplates, AHostWithoutAGraphGetsTheWholeTemplate) {
  AddTemplate(L"Sales", L"Pie.KVT", L"pie");
  // Clears the member as the graph is freed, so the fixture is not left with a dangling pointer.
  FreeGraphPtr(std::exchange(m_chart.graph, nullptr));
  RunCustom([](User&) {});
  EXPECT_EQ(m_chart.Bytes(), test::TestChart(L"pie").Bytes());
}

TEST_F(CustomTemplates, ADamagedFileIsNamedAndHarmsNothing) {
  const std::string whole = test::TestChart(L"pie").Bytes();
  // Half of a valid file begins like a chart and breaks off midway, so the failure comes while
  // reading.
  test::WriteBytes(Category(L"Sales") / L"Torn.KVT", whole.substr(0, whole.size() / 2));
  const std::string before = m_chart.Bytes();
  for (const BOOL newGraphMode : {FALSE, TRUE}) {
    m_newGraphMode = newGraphMode;
    const int result = RunCustom([](User& user) {
      // The failed OK brings up a message naming the file and leaves the dialog open, so the story
      // still has to cancel it.
      user.Click(IDOK);
      EXPECT_NE(user.Answer().find(L"Sales\\Torn.KVT"), std::wstring::npos);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_applied, 0);
    EXPECT_EQ(m_appliedKind, kUntouched);
    EXPECT_EQ(m_chart.Bytes(), before);
  }
}

TEST_F(CustomTemplates, OkNeedsATemplate) {
  RunCustom([&](User& user) {
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // Enter must not get round the disabled OK button; the steps below need the dialog to be still
    // open.
    user.Press(VK_RETURN);
    // These folders appear while the dialog is open. On the return to the tab OK is still
    // disabled, and it takes picking the category that holds a file to provide a template.
    Category(L"Empty");
    AddTemplate(L"Sales", L"Pie.KVT", L"pie");
    user.ChooseTab(L"Gallery");
    EXPECT_TRUE(user.IsEnabled(IDOK));
    user.ChooseTab(L"Custom");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Pick(IDC_TEMPLATE_CATEGORIES, L"Sales");
  });
  EXPECT_EQ(m_chart.Read(ATTR_CHART_TYPE).major, MAJOR_PIE);
}

TEST_F(CustomTemplates, AreAllThatIsOfferedWithoutTheGallery) {
  // Calls Drive directly, because Run uses an entry point without the caption and the final flag
  // that leaves out the gallery.
  test::Drive(
      [&] { return PromptChartTypesDialog(m_window, nullptr, &m_chart.graph, FALSE, &m_applied, "Ours", FALSE); },
      [](User& user) {
        EXPECT_EQ(user.Caption(), L"Ours");
        EXPECT_EQ(user.Tabs(), std::vector<std::wstring>{L"Custom"});
        user.Click(IDCANCEL);
      });
}

// A host that gave no data folder has no templates of its own, whatever lies in its current folder.
TEST_F(CustomTemplates, WithoutADataFolderThereAreNone) {
  m_sandbox.CopySampleData();
  wchar_t hostFolder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, hostFolder);
  // The current folder now really contains a Templates folder, so a lookup by relative path would
  // find it and fail the test.
  SetCurrentDirectoryW(m_sandbox.Folder().c_str());
  InitTolvaDialog(nullptr, HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str(), nullptr);
  RunCustom([](User& user) {
    EXPECT_EQ(user.Items(IDC_TEMPLATE_CATEGORIES), std::vector<std::wstring>{});
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  SetCurrentDirectoryW(hostFolder);
}

}  // namespace
