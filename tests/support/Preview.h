// Checking that what the user does shows in a dialog's preview.
#pragma once

#include <functional>
#include <vector>

#include "support/User.h"

namespace test {

// Whether the preview looks different after the action.
[[nodiscard]] bool ChangesPreview(User& user, const std::function<void()>& action);

void ExpectPreviewToFollow(User& user, const std::vector<std::function<void()>>& actions);

// Operates the controls in turn: clicks a button, picks the next entry of a list, moves a slider to its far end.
void ExpectEachChangesPreview(User& user, const std::vector<int>& ids);

}  // namespace test
