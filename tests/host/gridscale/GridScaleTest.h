/*
 * Holds what the tests of the grid and scale dialog share: the numbers of axes and pages, the
 * calls that open the dialog under a story, and steps that must show in the preview. Run opens the
 * dialog on the fixture's chart, and Edit builds on it with OK.
 */
#pragma once

#include "resources/common/CommonIds.h"
#include "resources/gridscale/GridScaleIds.h"
#include "support/ChartTest.h"
#include "support/Scales.h"
#include "support/Windows.h"

using test::User;
using Texts = std::vector<std::wstring>;

// The values of the export's arguments.
enum Axis { kSelectedAxis = -1, kY1, kY2, kX, kGroup, kSeries, kZ };
// The dialog gets these numbers as they are, and 3 is skipped, so the values are written out.
enum Page { kLayout = 1, kScales = 2, kGridlines = 4, kNumbers = 5 };

// The boxes of the numeric Scales page that show the scale.
constexpr int kValueBoxes[] = {IDC_SCALE_MINIMUM, IDC_SCALE_MAXIMUM, IDC_MAJOR_INTERVAL, IDC_MINOR_STEPS};

using test::DrawnScale;
using test::ScaleData;

class GridScaleTest : public test::ChartTest {
 protected:
  // Returns the dialog's own result, IDOK or IDCANCEL. The graph goes in by address, so the call
  // can put another one in its place.
  int Run(Axis axis, Page page, const Story& story, const char* caption = nullptr) {
    return test::Drive(
        [&] {
          return PromptGridScaleDialog(m_window, nullptr, &m_chart.graph, m_chart.env, &m_chart.selection, axis, page,
                                       &m_applied, caption, m_singleAxis);
        },
        story);
  }

  // Plays the story and presses OK.
  void Edit(Axis axis, Page page, const Story& story) { EXPECT_EQ(Run(axis, page, test::ThenOk(story)), IDOK); }

  // VK_UP for the next axis, VK_DOWN for the one before.
  static void StepAxis(User& user, UINT key = VK_UP) {
    user.Focus(IDC_AXIS_SELECTOR);
    user.Press(key);
  }

  // Fails when the click leaves the preview as it was, so the control must have something visible
  // to change.
  static void ClickAndSee(User& user, int id) {
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Click(id); })) << "control " << id;
  }
  static void TypeAndSee(User& user, int id, std::wstring_view text) {
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Type(id, text); })) << "control " << id;
  }
  static void PickAndSee(User& user, int id, std::wstring_view text) {
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Pick(id, text); })) << "control " << id;
  }

  // An empty high bound gives the beginning of the message, for tests that compare only the start.
  static std::wstring RangeMessage(const std::wstring& low, const std::wstring& high) {
    return L"Invalid entry: You have to enter a value between " + low + L" and " + high;
  }

  // Read when Run is called, so a test sets it beforehand.
  BOOL m_singleAxis = FALSE;
};
