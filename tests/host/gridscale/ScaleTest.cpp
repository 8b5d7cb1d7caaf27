/*
 * Checks the Scales page: which bounds, intervals and steps it accepts, what its boxes show for
 * automatic values, and what OK stores. The bounds and the manual interval depend on each other,
 * since the interval is allowed from a thirtieth of the span up to the whole span; a new bound can
 * therefore make an untouched interval invalid. Entries are judged when the user leaves a box, a
 * tab or an axis or presses OK, and a refused one is answered with the allowed range. The numeric
 * tests end with the stored range and interval, the last test covers group axes.
 */
#include "host/gridscale/GridScaleTest.h"

namespace {

class NumericScale : public GridScaleTest {
 protected:
  // The struct holds the maximum before the minimum, so the arguments change places here. Expected
  // ranges in the tests below are written the same way: 40, 10 means from 10 to 40.
  void FixRange(double minimum, double maximum) { m_chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, maximum, minimum}); }
};

using OrdinalScale = GridScaleTest;

TEST_F(NumericScale, EverySettingShowsAndReachesTheChart) {
  // The minor grid is switched on so that a new number of minor steps has lines to move in the
  // preview.
  m_chart.Write(ATTR_Y1_DISPLAY, AXIS_SHOW_LABELS | AXIS_SHOW_MAJOR_GRID | AXIS_SHOW_MINOR_GRID);
  const double drawnMaximum = m_chart.Read(ATTR_Y1_RANGE).maximum;
  Edit(kY1, kScales, [&](User& user) {
    user.Click(IDC_AUTO_MAXIMUM);
    // Unticking automatic must leave the maximum in the box that the chart had before, as the
    // start for the user's own value.
    EXPECT_EQ(std::stod(user.Text(IDC_SCALE_MAXIMUM)), drawnMaximum);
    TypeAndSee(user, IDC_SCALE_MAXIMUM, L"40");
    ClickAndSee(user, IDC_OUT_OF_SCALE_HIDE);
    user.Click(IDC_AUTO_MINIMUM);
    TypeAndSee(user, IDC_SCALE_MINIMUM, L"10");
    // A manual minimum decides by itself whether zero is on the axis, so this choice is greyed.
    EXPECT_FALSE(user.IsEnabled(IDC_INCLUDE_ZERO));
    user.Click(IDC_AUTO_INTERVAL);
    // The bounds are now 10 and 40, so an interval may run from 1 to 30 and 12.5 is accepted.
    TypeAndSee(user, IDC_MAJOR_INTERVAL, L"12.5");
    user.Click(IDC_AUTO_MINOR_STEPS);
    TypeAndSee(user, IDC_MINOR_STEPS, L"4");
    ClickAndSee(user, IDC_DESCENDING_AXIS);
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL, {}, 40, 10}));
  EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL), (MajorIntervalInfo{TRUE, {}, 12.5}));
  EXPECT_EQ(m_chart.Read(ATTR_Y1_SCALE).minorSteps, 4);
  EXPECT_FALSE(m_chart.Read(ATTR_Y1_SCALE).automaticInterval);
}

// Enter and a change of tab are both held back while the interval is out of range. The page
// answers with the allowed range, and Escape at the end must leave the chart byte for byte as it
// was.
TEST_F(NumericScale, AnInvalidIntervalBlocksOkAndTheTabsWithItsMessage) {
  FixRange(0, 60);
  m_chart.Write(ATTR_Y1_INTERVAL, {TRUE, {}, 10});
  const std::string before = m_chart.Bytes();
  Run(kY1, kScales, [](User& user) {
    user.Type(IDC_MAJOR_INTERVAL, L"1");
    user.Press(VK_RETURN);
    // A span of 60 allows 60 / 30 = 2 up to 60, so 1 is too small and the box returns to 10.
    EXPECT_EQ(user.Answer(), RangeMessage(L"2", L"60"));
    EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), L"10");
    EXPECT_EQ(GetFocus(), user.Control(IDC_MAJOR_INTERVAL));

    // The interval falls out of range without being touched.
    user.Type(IDC_SCALE_MINIMUM, L"54");
    user.ChooseTab(L"Layout");
    // With the minimum at 54 the span is 6, which allows 6 / 30 = 0.2 up to 6; the interval of 10
    // is now too large.
    EXPECT_EQ(user.Answer(), RangeMessage(L"0.2", L"6"));
    EXPECT_EQ(user.CurrentTab(), L"Scales");
    user.Press(VK_ESCAPE);
  });
  EXPECT_EQ(m_chart.Bytes(), before);
}

// The minimum of 75 is accepted at once, but it cuts the span from 80 to 5 and leaves the interval
// of 20 too large. The message comes when the arrow key tries to change the tab, and the interval
// drops to the upper end of its new range, 5.
TEST_F(NumericScale, AKeyOnTheTabsIsCheckedAndTheIntervalFallsBackIntoItsRange) {
  FixRange(0, 80);
  m_chart.Write(ATTR_Y1_INTERVAL, {TRUE, {}, 20});
  Edit(kY1, kScales, [](User& user) {
    user.Type(IDC_SCALE_MINIMUM, L"75");
    user.Press(VK_TAB, VK_SHIFT);
    user.Press(VK_TAB, VK_SHIFT);
    // Stops the story here if the focus is elsewhere, since the arrow key would then go to another
    // control.
    ASSERT_EQ(GetFocus(), user.Control(IDC_TABS));
    user.Press(VK_RIGHT);
    EXPECT_EQ(user.Answer(), RangeMessage(L"0.16666667", L"5"));
    EXPECT_EQ(user.CurrentTab(), L"Scales");

    // The interval is put where its new range lets it be, and does not complain again.
    EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), L"5");
    user.Focus(IDC_AUTO_MINIMUM);
    EXPECT_EQ(GetFocus(), user.Control(IDC_AUTO_MINIMUM));
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL, {}, 80, 75}));
  EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL), (MajorIntervalInfo{TRUE, {}, 5}));
}

// A scatter chart's X axis is numeric, and lies above the Y axis in the selector.
TEST_F(NumericScale, AnotherAxisIsChosenOnlyOnceThePageTakesItsEntries) {
  const std::pair<const char*, std::function<void(User&)>> roads[] = {
      {"a key", [](User& user) { StepAxis(user, VK_DOWN); }},
      {"a click",
       [](User& user) {
         const HWND selector = user.Control(IDC_AXIS_SELECTOR);
         RECT area{};
         GetClientRect(selector, &area);
         // Just above the lower edge of the selector, where the axis below X is found.
         user.ClickAt(selector, {area.right / 2, area.bottom - 2});
       }},
  };
  m_chart.Load(L"scatter");
  for (const auto& [road, take] : roads) {
    // Written again for each road, since OK on the road before left 75 to 80 in steps of 5.
    m_chart.Write(ATTR_X_RANGE, {RANGE_MANUAL, {}, 80, 0});
    m_chart.Write(ATTR_X_INTERVAL, {TRUE, {}, 20});
    Edit(kX, kScales, [&](User& user) {
      user.Type(IDC_SCALE_MINIMUM, L"75");
      take(user);
      EXPECT_EQ(user.Answer(), RangeMessage(L"0.16666667", L"5")) << road;
      EXPECT_EQ(user.Text(IDC_SCALE_MINIMUM), L"75") << road;
      EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), L"5") << road;
    });
    EXPECT_EQ(m_chart.Read(ATTR_X_RANGE), (ScaleRange{RANGE_MANUAL, {}, 80, 75})) << road;
    EXPECT_EQ(m_chart.Read(ATTR_X_INTERVAL), (MajorIntervalInfo{TRUE, {}, 5})) << road;
  }
}

// A maximum of 200 begins with a 2, and a span of 2 would be too short for an interval of 10. The
// interval must survive such a half-typed number: under 200 it stays 10. Under 8 it is truly too
// large and ends as 4. Enter and plain OK have to agree.
TEST_F(NumericScale, AManualIntervalIsJudgedByTheMaximumThatIsTypedToTheEnd) {
  const struct {
    const wchar_t* maximum;
    bool byEnter;
    double interval;
  } cases[] = {{L"200", false, 10}, {L"200", true, 10}, {L"8", false, 4}, {L"8", true, 4}};
  for (const auto& [maximum, byEnter, interval] : cases) {
    FixRange(0, 100);
    m_chart.Write(ATTR_Y1_INTERVAL, {TRUE, {}, 10});
    // Enter may already have closed the dialog, so OK is pressed only if it is still open.
    Run(kY1, kScales, test::ThenOkIfOpen([&](User& user) {
          user.Type(IDC_SCALE_MAXIMUM, maximum);
          if (byEnter) user.Press(VK_RETURN);
        }));
    EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE).maximum, std::stod(maximum)) << byEnter;
    EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL).interval, interval) << test::Narrow(maximum) << " " << byEnter;
  }
}

// An interval of 1 is below the 2 that a span of 60 demands. Cancel must not stop to complain
// about it, so no window may be left in front.
TEST_F(NumericScale, CancelEndsTheDialogWhateverItsBoxesHold) {
  FixRange(0, 60);
  m_chart.Write(ATTR_Y1_INTERVAL, {TRUE, {}, 10});
  const std::string before = m_chart.Bytes();
  EXPECT_EQ(Run(kY1, kScales,
                [](User& user) {
                  user.Type(IDC_MAJOR_INTERVAL, L"1");
                  user.Click(IDCANCEL);
                  EXPECT_EQ(user.Front(), nullptr);
                }),
            IDCANCEL);
  EXPECT_EQ(m_chart.Bytes(), before);
}

// A maximum below the minimum, equal to it, empty or too large for a double is refused alike.
// Enter must not slip past the check and close the dialog, and the box goes back to 60, which OK
// then stores.
TEST_F(NumericScale, TheBoundsCannotCrossEvenByEnter) {
  FixRange(0, 60);
  Edit(kY1, kScales, [](User& user) {
    user.Type(IDC_SCALE_MINIMUM, L"5");
    for (const wchar_t* text : {L"3", L"5", L"", L"1e999"}) {
      user.Type(IDC_SCALE_MAXIMUM, text);
      user.Press(VK_RETURN);
      // Only the lower end matters here, so the message is compared up to the point where the
      // upper bound begins.
      EXPECT_TRUE(user.Answer().starts_with(RangeMessage(L"5", L"")));
    }
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL, {}, 60, 5}));
}

TEST_F(NumericScale, EqualBoundsAreMendedByMovingOneOfThem) {
  FixRange(60, 60);
  Edit(kY1, kScales, [](User& user) {
    // The axis reaches out to the data beyond bounds that meet.
    EXPECT_EQ(user.Text(IDC_SCALE_MAXIMUM), L"61");
    user.Type(IDC_SCALE_MINIMUM, L"0");
    // Leaving the box makes the page take the new minimum before OK is pressed.
    user.Focus(IDC_AUTO_MAXIMUM);
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL, {}, 61, 0}));
}

// An interval of 1 on a span of 100 is below the 100 / 30 that typing would allow, yet it opens as
// it is and OK keeps it, because the user did not enter it. The 25 minor steps open as 20, and
// that is what OK stores.
TEST_F(NumericScale, StoredStepsOpenAsTheAxisDrawsThemAndOkKeepsWhatIsShown) {
  FixRange(0, 100);
  m_chart.Write(ATTR_Y1_INTERVAL, {TRUE, {}, 1});
  ScaleInfo scale = m_chart.Read(ATTR_Y1_SCALE);
  scale.minorSteps = 25;
  m_chart.Write(ATTR_Y1_SCALE, scale);
  const test::ScopedLocale german(L"de-DE");
  Edit(kY1, kScales, [](User& user) {
    EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), L"1");
    EXPECT_EQ(user.Text(IDC_MINOR_STEPS), L"20");
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL).interval, 1);
  EXPECT_EQ(m_chart.Read(ATTR_Y1_SCALE).minorSteps, 20);

  Edit(kY1, kScales, [](User& user) { user.Type(IDC_MAJOR_INTERVAL, L"5"); });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL).interval, 5);
  EXPECT_EQ(m_chart.Read(ATTR_Y1_SCALE).minorSteps, 20);
}

// Switching to logarithmic drops the manual bounds of 0 and 60, and ticks and greys the automatic
// boxes. Going back to a linear scale does not bring the old bounds back: the maximum is still
// automatic, and only the minimum typed afterwards becomes manual.
TEST_F(NumericScale, ALogarithmicScaleIsAutomaticAndStaysSoWhenLeft) {
  FixRange(0, 60);
  Edit(kY1, kScales, [](User& user) {
    ClickAndSee(user, IDC_LOGARITHMIC_SCALE);
    for (int id : {IDC_AUTO_MINIMUM, IDC_AUTO_MAXIMUM, IDC_AUTO_INTERVAL, IDC_AUTO_MINOR_STEPS}) {
      EXPECT_TRUE(user.IsTicked(id) && !user.IsEnabled(id)) << id;
    }
    // The axis steps by decades, which no box could tell.
    for (int id : kValueBoxes) EXPECT_EQ(user.Text(id), L"") << id;
  });
  Edit(kY1, kScales, [](User& user) {
    for (int id : kValueBoxes) EXPECT_EQ(user.Text(id), L"") << id;
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE).mode, RANGE_AUTOMATIC);

  Edit(kY1, kScales, [](User& user) {
    ClickAndSee(user, IDC_LOGARITHMIC_SCALE);
    EXPECT_TRUE(user.IsTicked(IDC_AUTO_MAXIMUM));
    ClickAndSee(user, IDC_INCLUDE_ZERO);
    // A negative minimum can be entered here because the scale is linear again.
    user.Click(IDC_AUTO_MINIMUM);
    user.Type(IDC_SCALE_MINIMUM, L"-10");
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE).mode, RANGE_MANUAL_MINIMUM);
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE).minimum, -10);
}

// With 75 as the minimum, the automatic maximum becomes 85 and the step 2.
TEST_F(NumericScale, AMinimumAboveTheDataGetsARoundMaximumAndRoundSteps) {
  Edit(kY1, kScales, [](User& user) {
    user.Click(IDC_AUTO_MINIMUM);
    user.Type(IDC_SCALE_MINIMUM, L"75");
    user.Click(IDC_AUTO_INTERVAL);
    EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), L"2");
    // The second click makes the interval automatic again, so the scale read below is the one that
    // the axis finds by itself.
    user.Click(IDC_AUTO_INTERVAL);
    user.Inspect("axes-scale-minimum-above-data");
  });
  double minimum = 0;
  double maximum = 0;
  short gridlines = 0;
  // Asked of the graph itself, not of the boxes. The expected count of gridlines, 4, is one less
  // than the five steps of 2 between 75 and 85.
  GetAxisScaleMinMax(m_chart.graph, TV_AXIS_Y1, &minimum, &maximum, &gridlines);
  EXPECT_EQ(std::tuple(minimum, maximum, gridlines), std::tuple(75.0, 85.0, short{4}));
}

// Unlike the test before, this one leaves the interval manual: the 2 that the box showed as
// automatic must be stored as the user's own value.
TEST_F(NumericScale, TheBoxesOfAutomaticValuesShowWhatTheAxisIsDrawnWith) {
  Edit(kY1, kScales, [](User& user) {
    user.Click(IDC_AUTO_MINIMUM);
    user.Type(IDC_SCALE_MINIMUM, L"75");
    EXPECT_EQ(user.Text(IDC_SCALE_MAXIMUM), L"85");
    EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), L"2");
    user.Inspect("axes-scale-automatic-values");
    // What the box showed is what the chart is to keep.
    user.Click(IDC_AUTO_INTERVAL);
    EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), L"2");
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL), (MajorIntervalInfo{TRUE, {}, 2}));
}

// What the axis is drawn with, whatever the bounds, the sign or the size of the data, and what OK then hands back.
TEST_F(NumericScale, EveryBoxShowsTheScaleThatTheAxisIsDrawnWith) {
  using Chart = test::TestChart;
  // Each row prepares a freshly loaded chart and names the texts that the three boxes must show.
  // OK without a change must then keep every byte, and making the shown interval manual must leave
  // the drawn scale the same.
  const struct {
    const char* name;
    void (*setUp)(Chart&);
    const wchar_t* minimum;
    const wchar_t* maximum;
    const wchar_t* interval;
  } cases[] = {
      {"bounds off the step grid",
       [](Chart& chart) {
         // Neither bound is a multiple of the step of 20, and the boxes must show 3 and 97 without
         // rounding them to it.
         chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 97, 3});
       },
       L"3", L"97", L"20"},
      {"manual bounds",
       [](Chart& chart) {
         chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 75, 0});
       },
       L"0", L"75", L"20"},
      {"manual maximum",
       [](Chart& chart) {
         // The mode makes only the maximum manual; the minimum shown is the one that the axis
         // finds.
         chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL_MAXIMUM, {}, 75, 0});
       },
       L"0", L"75", L"20"},
      {"negative data below a manual maximum",
       [](Chart& chart) {
         ScaleData(chart, -1);
         // Lets the axis leave zero out, since the data and the maximum of -75 all lie below it.
         // The 0 stored as the minimum is not used in this mode: the box shows -86.
         chart.Write(ATTR_Y1_ZERO_OPTIONAL, 1);
         chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL_MAXIMUM, {}, -75, 0});
       },
       L"-86", L"-75", L"2"},
      {"manual interval as long as the span",
       [](Chart& chart) {
         chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 80, 75});
         chart.Write(ATTR_Y1_INTERVAL, {TRUE, {}, 5});
         ScaleInfo scale = chart.Read(ATTR_Y1_SCALE);
         scale.automaticInterval = FALSE;  // as a page leaves it beside a manual interval
         chart.Write(ATTR_Y1_SCALE, scale);
       },
       L"75", L"80", L"5"},
      {"tiny data", [](Chart& chart) { ScaleData(chart, 1e-26); }, L"0", L"8e-25", L"2e-25"},
      {"tiny data off the step grid",
       [](Chart& chart) {
         // The same bounds of 3 and 97 as in the first row, scaled with the data, so the step of
         // 20 becomes 2e-25. A fixed tolerance or a fixed number of decimals would turn all of
         // these into zero.
         ScaleData(chart, 1e-26);
         chart.Write(ATTR_Y1_RANGE, {RANGE_MANUAL, {}, 97e-26, 3e-26});
       },
       L"3e-26", L"9.7e-25", L"2e-25"},
      {"huge data", [](Chart& chart) { ScaleData(chart, 1e250); }, L"0", L"8e+251", L"2e+251"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    m_chart.Load(L"column");
    row.setUp(m_chart);
    // Taken before the dialog opens, as the measure for the axis after the interval was made
    // manual.
    const DrawnScale drawn = DrawnScale::Of(m_chart.graph, TV_AXIS_Y1);
    const std::string before = m_chart.Bytes();
    bool manualInterval = false;
    Edit(kY1, kScales, [&](User& user) {
      EXPECT_EQ(user.Text(IDC_SCALE_MINIMUM), row.minimum);
      EXPECT_EQ(user.Text(IDC_SCALE_MAXIMUM), row.maximum);
      EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), row.interval);
      // Clicking the box in a row that is already manual would make the interval automatic, so the
      // second dialog is for the other rows only.
      manualInterval = !user.IsTicked(IDC_AUTO_INTERVAL);
      user.Inspect(std::string("axes-scale-drawn-") + row.name);
    });
    EXPECT_EQ(m_chart.Bytes(), before);

    // Unticking keeps the step, so the axis stays as it was.
    if (!manualInterval) {
      Edit(kY1, kScales, [&](User& user) {
        user.Click(IDC_AUTO_INTERVAL);
        EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), row.interval);
      });
    }
    EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL), (MajorIntervalInfo{TRUE, {}, drawn.step}));
    EXPECT_EQ(DrawnScale::Of(m_chart.graph, TV_AXIS_Y1), drawn);
  }
}

// Stored by a host or a file: the boxes show what the axis makes of it, and OK hands that back.
TEST_F(NumericScale, AValueThatTheAxisCannotDrawIsShownAndKeptAsItIsDrawn) {
  // The distance between these bounds, 1.8e308, is more than a double can hold. The axis draws
  // them as -1e300 and 1e300, and the interval of 1e308 as their whole span, 2e300.
  FixRange(-9e307, 9e307);
  m_chart.Write(ATTR_Y1_INTERVAL, {TRUE, {}, 1e308});
  ScaleInfo scale = m_chart.Read(ATTR_Y1_SCALE);
  scale.minorSteps = 25;
  m_chart.Write(ATTR_Y1_SCALE, scale);
  Edit(kY1, kScales, [](User& user) {
    EXPECT_EQ(user.Text(IDC_SCALE_MINIMUM), L"-1e+300");
    EXPECT_EQ(user.Text(IDC_SCALE_MAXIMUM), L"1e+300");
    EXPECT_EQ(user.Text(IDC_MAJOR_INTERVAL), L"2e+300");
    EXPECT_EQ(user.Text(IDC_MINOR_STEPS), L"20");
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL, {}, 1e300, -1e300}));
  EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL).interval, 2e300);
  EXPECT_EQ(m_chart.Read(ATTR_Y1_SCALE).minorSteps, 20);
}

// Bounds as far apart as they may be still leave an interval that can be typed, and no bound goes further.
TEST_F(NumericScale, TheBoundsKeepASpanThatAnIntervalCanBeJudgedBy) {
  FixRange(-9e307, 9e307);
  m_chart.Write(ATTR_Y1_INTERVAL, {TRUE, {}, 1e306});
  Edit(kY1, kScales, [](User& user) {
    user.Type(IDC_MAJOR_INTERVAL, L"5e299");
    user.Focus(IDC_AUTO_MAXIMUM);
    user.Type(IDC_SCALE_MAXIMUM, L"9e307");
    user.Focus(IDC_AUTO_MAXIMUM);
    EXPECT_EQ(user.Answer(), RangeMessage(L"-1e+300", L"1e+300"));
    EXPECT_EQ(user.Text(IDC_SCALE_MAXIMUM), L"1e+300");
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL, {}, 1e300, -1e300}));
  EXPECT_EQ(m_chart.Read(ATTR_Y1_INTERVAL).interval, 5e299);
}

// A refused entry brings back the last one that the box took, not the one that it was first given.
TEST_F(NumericScale, ARefusedBoundFallsBackToTheLastOneAccepted) {
  Edit(kY1, kScales, [](User& user) {
    user.Click(IDC_AUTO_MAXIMUM);
    user.Type(IDC_SCALE_MAXIMUM, L"30");
    user.Click(IDC_AUTO_MINIMUM);
    user.Type(IDC_SCALE_MINIMUM, L"20");
    user.Type(IDC_SCALE_MAXIMUM, L"10");
    user.Focus(IDC_AUTO_MAXIMUM);
    EXPECT_EQ(user.Answer(), RangeMessage(L"20", L"1e+300"));
    EXPECT_EQ(user.Text(IDC_SCALE_MAXIMUM), L"30");
  });
  EXPECT_EQ(m_chart.Read(ATTR_Y1_RANGE), (ScaleRange{RANGE_MANUAL, {}, 30, 20}));
}

// The same entries must show on axes of very different charts. The logarithmic scale comes last,
// because it makes the bounds and the interval automatic and greys their boxes.
TEST_F(NumericScale, TheRangeShowsOnEveryKindOfAxis) {
  const std::pair<const wchar_t*, Axis> cases[] = {
      {L"dual-axes", kY2}, {L"scatter", kX}, {L"histogram", kX},  {L"gauge", kY1},
      {L"radar", kY1},     {L"3d-bar", kY1}, {L"3d-scatter", kX}, {L"3d-scatter", kZ},
  };
  for (const auto& [chart, axis] : cases) {
    SCOPED_TRACE(test::Narrow(chart) + " " + std::to_string(axis));
    m_chart.Load(chart);
    Run(axis, kScales, [](User& user) {
      user.Click(IDC_AUTO_MAXIMUM);
      TypeAndSee(user, IDC_SCALE_MAXIMUM, L"600");
      user.Click(IDC_AUTO_INTERVAL);
      TypeAndSee(user, IDC_MAJOR_INTERVAL, L"250");
      // Where the page greys the descending order, that step is left out.
      if (user.IsEnabled(IDC_DESCENDING_AXIS)) ClickAndSee(user, IDC_DESCENDING_AXIS);
      ClickAndSee(user, IDC_LOGARITHMIC_SCALE);
    });
  }
}

// Group axes have no bounds to type, so their Scales page is checked by its two switches, each of
// which must show in the preview and reach the chart.
TEST_F(OrdinalScale, TheGroupsAreReversedAndRunFromEdgeToEdge) {
  m_chart.Load(L"line");
  Edit(kGroup, kScales, [](User& user) {
    ClickAndSee(user, IDC_REVERSE_AXIS_ORDER);
    ClickAndSee(user, IDC_CROSS_BETWEEN_GROUPS);
  });
  EXPECT_TRUE(m_chart.Read(ATTR_REVERSE_GROUPS));
  EXPECT_TRUE(m_chart.Read(ATTR_USE_ENTIRE_GROUP_AXIS));
}

}  // namespace
