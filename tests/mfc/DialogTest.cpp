#include "mfc/Dialog.h"

#include <gtest/gtest.h>
#include <torvane/heap.h>

#include <memory>

#include "mfc/Controls.h"
#include "mfc/DialogTemplate.h"
#include "mfc/TestIds.h"
#include "mfc/WinApp.h"
#include "support/User.h"
#include "support/Windows.h"

namespace {

using test::User;

class CTestPage final : public CDialog {
 public:
  explicit CTestPage(CWnd* host) { Create(IDD_PAGE, host); }

  BOOL PreTranslateMessage(MSG* message) override {
    if (message->message != WM_KEYDOWN || message->wParam != VK_F5) return CDialog::PreTranslateMessage(message);
    ++refreshes;
    return TRUE;
  }

  int count = 12;
  int edits = 0;
  int refreshes = 0;
  std::function<void()> onButton;

 private:
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map{CDialog::GetMessageMap(),
                                {
                                    on::EditChange(IDC_TEST_COUNT, &CTestPage::OnCountChange),
                                    on::Clicked(IDC_TEST_BUTTON, &CTestPage::OnButton),
                                }};
    return map;
  }

  void DoDataExchange(CDataExchange* exchange) override {
    DDX_Control(exchange, IDC_TEST_BUTTON, m_button);
    DDX_Text(exchange, IDC_TEST_COUNT, count);
  }

  void OnCountChange() { ++edits; }
  void OnButton() {
    // A copy runs, since the action may delete the page.
    const std::function<void()> action = onButton;
    action();
  }

  CButton m_button;
};

class CTestHost final : public CDialog {
 public:
  explicit CTestHost(CWnd* parent = nullptr) : CDialog(IDD_HOST, parent) {}

  CString name = L"old";
  std::unique_ptr<CTestPage> page;
  std::function<void()> onInit = [] {};

 private:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    page = std::make_unique<CTestPage>(this);
    onInit();
    return TRUE;
  }

  void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, IDC_TEST_NAME, name); }

  void OnOK() override {
    if (!page || page->UpdateData()) CDialog::OnOK();
  }
};

int Play(CDialog& dialog, const test::Story& story) {
  return test::Drive([&] { return static_cast<int>(dialog.DoModal()); }, story);
}

int FocusedId() { return GetDlgCtrlID(GetFocus()); }

TEST(Dialog, WithAChildPageIsDrivenByKeyboard) {
  CTestHost host;
  int presses = 0;
  const int result = Play(host, [&](User& user) {
    host.page->onButton = [&] { ++presses; };
    EXPECT_EQ(FocusedId(), IDC_TEST_NAME);
    user.Press('A');

    for (int id : {IDOK, IDCANCEL, IDC_TEST_COUNT}) {
      user.Press(VK_TAB);
      EXPECT_EQ(FocusedId(), id);
    }
    EXPECT_EQ(host.page->edits, 0) << "neither the spin button's nor the page's own filling is an entry";
    user.Press('7');
    user.Press(VK_F5);
    EXPECT_EQ(host.page->edits, 1);
    EXPECT_EQ(host.page->refreshes, 1);

    user.Press(VK_TAB);
    user.Press(VK_RETURN);
    EXPECT_EQ(presses, 1);
    user.Press(VK_TAB);
    EXPECT_EQ(FocusedId(), IDC_TEST_NAME);
    user.Press(VK_TAB, VK_SHIFT);
    user.Press(VK_TAB, VK_SHIFT);
    EXPECT_EQ(FocusedId(), IDC_TEST_COUNT);
    user.Press(VK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_STREQ(host.name, L"a");
  EXPECT_EQ(host.page->count, 7);
}

TEST(Dialog, RefusesABadEntryAndEscapeInAPageCancels) {
  CTestHost host;
  const int result = Play(host, [&](User& user) {
    EXPECT_EQ(user.Items(IDC_TEST_CHOICE), (std::vector<std::wstring>{L"one", L"three"}));
    user.Type(IDC_TEST_NAME, L"new");
    user.Type(IDC_TEST_COUNT, L"1.5");
    user.Click(IDOK);
    EXPECT_EQ(user.Answer(), L"Please enter a whole number.");
    EXPECT_EQ(FocusedId(), IDC_TEST_COUNT);
    user.Press(VK_ESCAPE);
    EXPECT_EQ(user.Front(), nullptr);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_STREQ(host.name, L"old");
}

TEST(Dialog, CentresOnItsOwnerAndDisablesItWhileItRuns) {
  CWnd owner;
  CStatic child;
  owner.CreateEx(0, nullptr, L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 500), nullptr);
  child.Create(L"", WS_VISIBLE, CRect(0, 0, 10, 10), &owner, 1);
  child.SetFocus();

  CTestHost host(&child);
  Play(host, [&](User& user) {
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_EQ(host.GetWindowRect().CenterPoint(), owner.GetWindowRect().CenterPoint());
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_TRUE(child.HasFocus());

  owner.EnableWindow(FALSE);
  Play(host, [](User& user) { user.Click(IDCANCEL); });
  EXPECT_FALSE(owner.IsWindowEnabled());
}

TEST(Dialog, PassesOnTheRequestToQuit) {
  CTestHost host;
  host.onInit = [] { PostQuitMessage(3); };
  EXPECT_EQ(host.DoModal(), IDCANCEL);

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  EXPECT_EQ(message.wParam, 3u);
}

TEST(Dialog, ReportsHowARunThatNeverShowedEnded) {
  EXPECT_EQ(CDialog(IDD_MISSING).DoModal(), -1);

  CTestHost host;
  host.onInit = [] { throw std::bad_alloc(); };
  EXPECT_EQ(host.DoModal(), -1);
  host.onInit = [&] { host.EndDialog(IDNO); };
  EXPECT_EQ(host.DoModal(), IDNO);
  EXPECT_EQ(host.m_hWnd, nullptr);
}

TEST(Dialog, SurvivesAHandlerThatThrowsAndAPageThatDeletesItself) {
  CTestHost host;
  const int result = Play(host, [&](User& user) {
    host.page->onButton = [] { throw std::bad_alloc(); };
    user.Click(IDC_TEST_BUTTON);
    EXPECT_EQ(user.Answer(), L"Out of memory.");

    host.page->onButton = [&] { host.page.reset(); };
    user.Click(IDC_TEST_BUTTON);
    EXPECT_EQ(user.Find(IDC_TEST_BUTTON), nullptr);
    user.Press(VK_TAB);
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
}

TEST(Dialog, LeavesNoBlockOrWindowBehind) {
  const auto run = [] {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CTestHost host;
    host.onInit = [&] {
      host.GetDlgItem(IDOK)->SetFocus();
      CWnd::FromHandle(GetDesktopWindow());
      host.PostMessage(WM_COMMAND, IDOK);
    };
    return host.DoModal();
  };
  { AFX_MANAGE_STATE(AfxGetStaticModuleState()); }
  const long blocks = EngineLiveBlocks();
  const INT_PTR result = run();
  EXPECT_EQ(EngineLiveBlocks(), blocks);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(FindWindowW(nullptr, L"Host"), nullptr);
}

TEST(DialogTemplate, KeepsItsControlsWhateverTheFont) {
  for (UINT id : {IDD_HOST, IDD_CLASSIC}) {
    for (const wchar_t* face : {L"Arial", L"Tahoma", L"A face with a name of 31 letter"}) {
      CDialogTemplate rewritten;
      ASSERT_TRUE(rewritten.Load(id));
      ASSERT_TRUE(rewritten.SetFont(face, 14));
      EXPECT_FALSE(rewritten.SetFont(CString(L'x', LF_FACESIZE), 9));

      CString storedFace;
      WORD points = 0;
      EXPECT_TRUE(CDialogTemplate(rewritten.Get()).GetFont(storedFace, points));
      EXPECT_STREQ(storedFace, face);
      EXPECT_EQ(points, 14);

      CDialog dialog;
      ASSERT_TRUE(dialog.CreateIndirect(rewritten.Get()));
      LOGFONTW font{};
      GetObjectW(dialog.GetFont(), sizeof font, &font);
      EXPECT_STREQ(font.lfFaceName, face);
      EXPECT_STREQ(dialog.GetDlgItemText(IDOK), L"OK");
    }
  }
}

}  // namespace
