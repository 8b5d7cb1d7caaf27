/*
 * Runs the chart type dialog with its resources taken from a translation library. The fixture
 * makes that library the resource source before a dialog exists, and each test then works the
 * dialog through a story and looks at the graph left in the slot after OK.
 */
#include "charttype/ChartTypeDialog.h"
#include "engine/Graph.h"
#include "mfc/Resources.h"
#include "resources/charttype/ChartTypeIds.h"
#include "support/LibraryTest.h"
#include "support/User.h"

namespace {

using test::User;

// The translation renames the category "Corporate", and its column template is damaged.
class TranslatedDialog : public test::LibraryTest {
 protected:
  TranslatedDialog() { AfxSetResourceHandle(m_translation); }
  // The handle is reset before the library is freed, so that no resource lookup can go to an
  // unloaded module.
  ~TranslatedDialog() override {
    AfxSetResourceHandle(nullptr);
    FreeLibrary(m_translation);
  }

  // Starts from an empty slot.
  void Run(const test::Story& story) {
    CChartTypeDialog dialog(nullptr, nullptr, &m_slot, TRUE, nullptr, nullptr, TRUE);
    test::Drive([&] { return static_cast<int>(dialog.DoModal()); }, story);
  }

  // Initialized before the constructor's body, which already uses it.
  const HMODULE m_translation = LoadLibraryW(L"test_translation.dll");
  CChartTypeDialog::GraphSlot m_slot;
};

TEST_F(TranslatedDialog, AFamilyWhoseTemplateDoesNotLoadIsNotListed) {
  Run([](User& user) {
    EXPECT_EQ(std::ranges::count(user.Items(IDC_FAMILIES), L"Column"), 0);
    user.Click(IDOK);
  });
  ASSERT_NE(m_slot, nullptr);
  // With nothing picked, OK gives an area chart.
  EXPECT_EQ(m_slot->GetChartType().major, MAJOR_AREA);
}

TEST_F(TranslatedDialog, CategoriesShowTheirTranslatedNamesInTheOrderOfTheirFolders) {
  // Copied before the dialog opens, so that it finds the categories.
  m_sandbox.CopySampleData();
  Run([](User& user) {
    user.ChooseTab(L"Custom");
    // Sorted by the names shown, Unternehmen would come last; its folder, Corporate, keeps it
    // between the other two.
    EXPECT_EQ(user.Items(IDC_TEMPLATE_CATEGORIES), (std::vector<std::wstring>{L"Basic", L"Unternehmen", L"Gradients"}));
    user.Pick(IDC_TEMPLATE_CATEGORIES, L"Unternehmen");
    user.Click(IDOK);
  });
  ASSERT_NE(m_slot, nullptr);
  EXPECT_EQ(m_slot->Read(ATTR_LEGEND_PLACEMENT), LEGEND_BELOW);
}

}  // namespace
