// The radios for clustered, stacked, percent and true 3D, and the changes of chart type behind them and the dual axes.

#include <algorithm>
#include <array>

#include "framework/BasePageTab.h"

namespace {

struct LayoutRadio {
  int id;
  LayoutChange change;
};

constexpr LayoutRadio kRadios[] = {
    {IDC_LAYOUT_CLUSTERED, LayoutChange::Clustered}, {IDC_LAYOUT_STACKED, LayoutChange::Stacked},
    {IDC_LAYOUT_PERCENT, LayoutChange::Percent},     {IDC_LAYOUT_OVERLAID, LayoutChange::Overlaid},
    {IDC_LAYOUT_3D, LayoutChange::True3D},
};

/// The minors of areas, bars and lines come in runs of four, one run per layout; this is the place in a run.
enum Axes : short { kSingle, kDual, kBipolar, kSplit, kRunLength };
using AxesMap = std::array<Axes, kRunLength>;

// In these four maps the index is the present place in the run and the value is the new one:
// kDualOn takes kSingle to kDual and kBipolar to kSplit.
constexpr AxesMap kDualOn = {kDual, kSingle, kSplit, kSingle};
constexpr AxesMap kDualOff = {kSingle, kSingle, kBipolar, kSingle};
constexpr AxesMap kSplitOn = {kSplit, kSplit, kSplit, kDual};
constexpr AxesMap kSplitOff = {kSingle, kDual, kBipolar, kDual};

/// The special types that have a twin with two data axes.
struct Twins {
  short single;
  short dual;
};

constexpr Twins kSpecialTwins[] = {
    {MINOR_POLAR, MINOR_POLAR_DUAL},
    {MINOR_SCATTER, MINOR_SCATTER_DUAL},
    {MINOR_STOCK, MINOR_STOCK_DUAL},
    {MINOR_RADAR, MINOR_RADAR_DUAL},
    {MINOR_RADAR_STACKED, MINOR_RADAR_STACKED_DUAL},
    {MINOR_BUBBLE, MINOR_BUBBLE_DUAL},
};

// Relies on the order of the constants: the runs lie together from MINOR_OVERLAID up to just
// before MINOR_PERCENT.
bool IsInRun(short minor) { return minor >= MINOR_OVERLAID && minor < MINOR_PERCENT; }

Axes AxesOf(short minor) {
  // Correct only while each run starts at a multiple of four.
  if (IsInRun(minor)) return static_cast<Axes>(minor % kRunLength);
  // Minors outside the runs, percent aside, count as bipolar, which makes the Stacked change leave
  // them alone.
  return minor == MINOR_PERCENT ? kSingle : kBipolar;
}

short WithAxes(short minor, const AxesMap& map) {
  // Steps back to the start of the run and on to the mapped place, so the layout stays: at place
  // 2, kDualOn gives minor - 2 + 3. Minors outside the runs pass unchanged.
  return IsInRun(minor) ? minor - AxesOf(minor) + map[AxesOf(minor)] : minor;
}

short WithLayout(short minor, short firstOfRun) {
  // Keeps the axes while changing the layout: a dual chart lands on firstOfRun + 1. A bipolar
  // place becomes the split one.
  return firstOfRun + (AxesOf(minor) == kBipolar ? kSplit : AxesOf(minor));
}

// The two member pointers set the direction, so one table serves both switching on and switching
// off. A special type without a twin keeps its minor.
short Twin(short minor, short Twins::*from, short Twins::*to) {
  const auto twins = std::ranges::find(kSpecialTwins, minor, from);
  return twins == std::end(kSpecialTwins) ? minor : twins->*to;
}

// Gives a 3D chart the flat type from which the other layouts are worked out. The result is
// stacked, since the 3D type does not record an earlier flat layout.
ChartType Flattened(ChartType type) {
  if (type.major != MAJOR_3D) return type;
  if (type.minor == MINOR_3D_SERIES_AREA || type.minor == MINOR_3D_GROUP_AREA) return {MAJOR_AREA, MINOR_STACKED};
  if (type.minor == MINOR_3D_SERIES_LINE || type.minor == MINOR_3D_GROUP_LINE) return {MAJOR_LINE, MINOR_STACKED};
  return {MAJOR_BAR, MINOR_STACKED};
}

short Minor3D(ChartType flat, bool byGroup) {
  if (flat.major == MAJOR_AREA) return byGroup ? MINOR_3D_GROUP_AREA : MINOR_3D_SERIES_AREA;
  if (flat.major == MAJOR_LINE) return byGroup ? MINOR_3D_GROUP_LINE : MINOR_3D_SERIES_LINE;
  // A type other than area, line or bar keeps its minor; ApplyLayout changes only its major.
  return flat.major == MAJOR_BAR ? short{MINOR_3D_BAR} : flat.minor;
}

short ChangedMinor(ChartType flat, LayoutChange change, bool byGroup) {
  const short minor = flat.minor;
  const bool special = flat.major == MAJOR_SPECIAL;
  switch (change) {
    case LayoutChange::Clustered: return WithLayout(minor, MINOR_CLUSTERED);
    case LayoutChange::Stacked: return AxesOf(minor) == kBipolar ? minor : WithLayout(minor, MINOR_STACKED);
    case LayoutChange::Percent: return MINOR_PERCENT;
    case LayoutChange::Overlaid: return WithLayout(minor, MINOR_OVERLAID);
    case LayoutChange::True3D: return Minor3D(flat, byGroup);
    case LayoutChange::DualAxesOn:
      return special ? Twin(minor, &Twins::single, &Twins::dual) : WithAxes(minor, kDualOn);
    case LayoutChange::DualAxesOff:
      if (special) return Twin(minor, &Twins::dual, &Twins::single);
      // kDualOff would leave a bipolar place as it is, so the stacked bipolar type is turned into
      // plain stacked here.
      return minor == MINOR_STACKED_BIPOLAR ? short{MINOR_STACKED} : WithAxes(minor, kDualOff);
    case LayoutChange::SplitOn: return WithAxes(minor, kSplitOn);
    case LayoutChange::SplitOff: return WithAxes(minor, kSplitOff);
  }
  return minor;
}

int RadioOf(ChartType type) {
  // Tested first, because the minors of 3D charts are numbered separately and mean nothing to the
  // tests below.
  if (type.major == MAJOR_3D) return IDC_LAYOUT_3D;
  if (type.minor >= MINOR_STACKED && type.minor <= MINOR_STACKED_SPLIT) return IDC_LAYOUT_STACKED;
  // Whatever is neither stacked nor percent, overlaid included, shows as clustered.
  return type.minor == MINOR_PERCENT ? IDC_LAYOUT_PERCENT : IDC_LAYOUT_CLUSTERED;
}

}  // namespace

void CBasePageTab::InitLayoutRadios() {
  TickOnly(RadioOf(Graph().GetChartType()),
           {IDC_LAYOUT_CLUSTERED, IDC_LAYOUT_STACKED, IDC_LAYOUT_PERCENT, IDC_LAYOUT_3D});
  m_armed.set(kLayout);
}

void CBasePageTab::OnLayoutClick(int id) {
  EnableTab(OptionsPageKind::Legend, id != IDC_LAYOUT_3D);
  const auto clicked = std::ranges::find(kRadios, id, &LayoutRadio::id);
  if (clicked == std::end(kRadios)) return;

  for (const LayoutRadio& radio : kRadios) Tick(radio.id, radio.id == id);
  // Read before ApplyLayout, so that the shape combo is refilled only when the chart crosses
  // between 2D and 3D.
  const bool was3D = Graph().Is3D();
  ApplyLayout(clicked->change);
  const bool is3D = Graph().Is3D();
  const ChartFamily family = Family();

  if (IsScatterOrBubble(family)) {
    Hide(m_useDepthCheck);
  } else {
    Enable(m_useDepthCheck, !is3D && !Graph().IsAdvancedDrawing());
  }
  // 3D areas and ribbons have no marker shapes to offer, so the combo is left as it was for them.
  const bool hasShapes = !is3D || (family != ChartFamily::Area && family != ChartFamily::Line);
  if (hasShapes && is3D != was3D) FillShapeCombo();

  EnableTab(OptionsPageKind::DualY, Graph().IsDualYAxes());
  EnableTab(OptionsPageKind::Labels, TRUE);
  UpdatePreview(FALSE);
}

void CBasePageTab::ApplyLayout(LayoutChange change) {
  // Also used by the dual axes checks. Since each change starts from the flat type, all but True3D
  // take a 3D chart back to 2D: switching on dual axes for a 3D bar chart gives a stacked bar
  // chart with two axes.
  const ChartType flat = Flattened(Graph().GetChartType());
  const short minor = ChangedMinor(flat, change, Graph().Read(ATTR_COLOR_MODE) == COLOR_BY_GROUP);
  Graph().SetChartType(change == LayoutChange::True3D ? short{MAJOR_3D} : flat.major, minor);

  // The new type can allow other markers and shapes, so these controls are filled again from the
  // graph.
  if (HasControl(IDC_LINE_STYLE)) {
    RefreshLineStyleControls();
    InitShapeCombo(IDC_SHAPE);
  }
}
