/*
 * Plays a user on the visual effects pages of a stacked chart, then checks what reached the chart.
 * A test acts inside the callback given to VisualEffects, reads attributes after that call has
 * returned, and often opens the page again to see the stored value displayed. The selection
 * decides what a page changes, so a selected series is compared with its neighbour.
 */
#include "host/options/OptionsTest.h"
#include "resources/options/EffectIds.h"

namespace {

using test::User;
using enum OptionsPageKind;

// The first series of a stacked chart is selected.
class EffectPages : public test::OptionsTest {
 protected:
  EffectPages() {
    m_chart.Load(L"stacked");
    m_chart.Select(OBJ_SERIES_RISER);
  }

  template <class T>
  T OfSeries(short series, Attr<T> attribute) const {
    return m_chart.Read(OBJ_SERIES_RISER, series, 1, attribute);
  }
};

TEST_F(EffectPages, TheOpacityComesBackAsItWasSet) {
  VisualEffects(Transparency, [](User& user) {
    EXPECT_EQ(user.Text(IDC_OPACITY_EDIT), L"100");
    EXPECT_TRUE(ChangesPreview(user, [&] { user.Slide(IDC_OPACITY_SLIDER, 50); }));
    user.Inspect("effects-transparency");
  });
  // Half is stored as the whole number 127, which the reopened page must turn into 50 again, so
  // both conversions have to agree in their rounding.
  EXPECT_EQ(OfSeries(0, ATTR_FILL_OPACITY), 127);
  EXPECT_EQ(OfSeries(1, ATTR_FILL_OPACITY), OPACITY_FULL);
  VisualEffects(Transparency, [](User& user) { EXPECT_EQ(user.Text(IDC_OPACITY_EDIT), L"50"); });
}

TEST_F(EffectPages, AGlowHasColourThicknessAndMode) {
  VisualEffects(Glow, [](User& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_GLOW_COLOR));
    // The order matters, as the colour is disabled until IDC_GLOW is on. The mode is listed twice
    // to be changed twice, which ends on Both.
    ExpectEachChangesPreview(user, {IDC_GLOW, IDC_GLOW_COLOR, IDC_GLOW_THICKNESS_SLIDER, IDC_GLOW_MODE, IDC_GLOW_MODE});
    EXPECT_GT(user.Look(IDC_GLOW_COLOR).Count(RGB(0xFF, 0x4C, 0x4C)), 1000u);
    user.Inspect("effects-glow");
  });
  EXPECT_TRUE(OfSeries(0, ATTR_GLOW));
  EXPECT_FALSE(OfSeries(1, ATTR_GLOW));
  EXPECT_EQ(OfSeries(0, ATTR_GLOW_COLOR), (EngineColor{0xFFFF, 0x4C4C, 0x4C4C}));
  EXPECT_EQ(OfSeries(0, ATTR_GLOW_THICKNESS), MAX_GLOW_THICKNESS);
  VisualEffects(Glow, [](User& user) { EXPECT_EQ(user.SelectedText(IDC_GLOW_MODE), L"Both"); });
}

// Entry 0 is displayed for the unlisted colour, and switching the glow on must not store that
// entry. The second visit has nothing selected and must not clear the glow.
TEST_F(EffectPages, LookingAtTheGlowPageLosesNoGlow) {
  const EngineColor unlisted{0x0101, 0x0202, 0x0303};
  m_chart.Write(ATTR_GLOW_COLOR, unlisted);
  VisualEffects(Glow, [](User& user) {
    EXPECT_EQ(user.Selection(IDC_GLOW_COLOR), 0);
    user.Click(IDC_GLOW);
  });
  Select_ClearList(m_chart.selection);
  VisualEffects(Glow, [](User&) {});
  EXPECT_TRUE(OfSeries(0, ATTR_GLOW));
  EXPECT_EQ(OfSeries(0, ATTR_GLOW_COLOR), unlisted);
}

TEST_F(EffectPages, LookingAtTheGlowPageLeavesEachElementItsOwnGlow) {
  // One riser of series 0 glows by itself, so the unticked box must not be written over it on
  // closing.
  m_chart.Write(OBJ_SERIES_RISER, 0, 3, ATTR_GLOW, TRUE);
  const std::string before = m_chart.Bytes();
  VisualEffects(Glow, [](User& user) { EXPECT_FALSE(user.IsTicked(IDC_GLOW)); });
  EXPECT_EQ(m_chart.Bytes(), before);
}

TEST_F(EffectPages, SuppressionTakesOnlyTheSelection) {
  VisualEffects(Suppression, [](User& user) {
    user.Inspect("effects-suppression");
    user.Tick(IDC_RESCALE_AFTER_SUPPRESSION);
    // This press also empties the selection, so the next one finds nothing to act on. The rescale
    // attribute stays true although its box is unticked in between.
    ExpectEachChangesPreview(user, {IDC_SUPPRESS});
    user.Tick(IDC_RESCALE_AFTER_SUPPRESSION, false);
    EXPECT_FALSE(ChangesPreview(user, [&] { user.Click(IDC_SUPPRESS); }));
  });
  EXPECT_TRUE(OfSeries(0, ATTR_SUPPRESSED));
  EXPECT_FALSE(OfSeries(1, ATTR_SUPPRESSED));
  EXPECT_TRUE(m_chart.Read(ATTR_RESCALE_AFTER_SUPPRESSION));
  EXPECT_EQ(Select_GetFirstItem(m_chart.selection, 0), nullptr);
}

TEST_F(EffectPages, ASeriesMovesWithinItsStack) {
  Select_ClearList(m_chart.selection);
  AddToSelection(OBJ_SERIES_RISER, 1, 0);
  VisualEffects(MoveSeries, [](User& user) {
    EXPECT_TRUE(user.IsTicked(IDC_SERIES_IN_PLACE));
    // The middle choice is ticked at the start, so it changes the preview only after another has
    // been taken.
    ExpectEachChangesPreview(user, {IDC_SERIES_ON_TOP, IDC_SERIES_IN_PLACE, IDC_SERIES_ON_BOTTOM});
    user.Inspect("effects-move-series");
  });
  EXPECT_EQ(OfSeries(1, ATTR_SERIES_POSITION), SERIES_ON_BOTTOM);
  VisualEffects(MoveSeries, [](User& user) { EXPECT_TRUE(user.IsTicked(IDC_SERIES_ON_BOTTOM)); });
}

}  // namespace
