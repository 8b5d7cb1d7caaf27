#include "support/Preview.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "resources/common/CommonIds.h"
#include "support/Windows.h"

namespace test {
namespace {

void Operate(User& user, int id) {
  const HWND control = user.Control(id);
  if (WindowClass(control) == WC_COMBOBOXW) {
    user.Pick(id, (user.Selection(id) + 1) % static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0)));
  } else if (WindowClass(control) == TRACKBAR_CLASSW) {
    const auto low = static_cast<int>(SendMessageW(control, TBM_GETRANGEMIN, 0, 0));
    const auto high = static_cast<int>(SendMessageW(control, TBM_GETRANGEMAX, 0, 0));
    user.Slide(id, user.Position(id) > (low + high) / 2 ? low : high);
  } else {
    user.Click(id);
  }
}

}  // namespace

bool ChangesPreview(User& user, const std::function<void()>& action) {
  const Picture before = user.Look(IDC_PREVIEW);
  action();
  return user.Look(IDC_PREVIEW) != before;
}

void ExpectPreviewToFollow(User& user, const std::vector<std::function<void()>>& actions) {
  for (int step = 1; const auto& action : actions) {
    EXPECT_TRUE(ChangesPreview(user, action)) << "step " << step;
    ++step;
  }
}

void ExpectEachChangesPreview(User& user, const std::vector<int>& ids) {
  for (const int id : ids) EXPECT_TRUE(ChangesPreview(user, [&] { Operate(user, id); })) << "control " << id;
}

}  // namespace test
