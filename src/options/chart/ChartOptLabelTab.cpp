/*
 * Controls whether a chart shows data labels, where they stand and what they say. Constant tables
 * match the combo entries to engine values by index, and small functions pick the table for the
 * chart family; an empty table means that the family has no such choice. Most label settings are
 * bits of one content value, which handlers change through ChangeContent, while
 * RefreshStackControls brings the checks back in line with it. OnInitDialog fills the combos and
 * hides unused rows before the first selection is made, and m_opened keeps set-up from writing to
 * the graph.
 */
#include "options/chart/ChartOptLabelTab.h"

#include "engine/IsOneOf.h"
#include "mfc/ScaleForDpi.h"
#include "options/ComboRows.h"
#include "resources/options/LabelIds.h"

namespace {

using enum ChartFamily;

constexpr ToolTip kToolTips[] = {
    {IDC_LABELS_AS_PERCENT, IDS_TIP_LABELS_AS_PERCENT}, {IDC_SHOW_DATA_LABELS, IDS_TIP_SHOW_DATA_LABELS},
    {IDC_LABEL_LOCATION, IDS_TIP_LABEL_LOCATION},       {IDC_LABEL_FORMAT, IDS_TIP_LABEL_FORMAT},
    {IDC_CUMULATIVE_VALUES, IDS_TIP_CUMULATIVE_VALUES}, {IDC_SHOW_STACK_TOTAL, IDS_TIP_SHOW_STACK_TOTAL},
    {IDC_ABSOLUTE_VALUES, IDS_TIP_ABSOLUTE_VALUES},     {IDC_LABEL_JUSTIFICATION, IDS_TIP_LABEL_JUSTIFICATION},
};

constexpr int kLocationControls[] = {IDC_LABEL_LOCATION_LABEL, IDC_LABEL_LOCATION, IDC_LABEL_JUSTIFICATION_LABEL,
                                     IDC_LABEL_JUSTIFICATION};
constexpr int kFormatControls[] = {IDC_LABEL_FORMAT_LABEL, IDC_LABEL_FORMAT};
// These describe numbers in a stack, so they are enabled only while the labels show values.
constexpr int kStackValueControls[] = {IDC_LABELS_AS_PERCENT, IDC_CUMULATIVE_VALUES, IDC_ABSOLUTE_VALUES};

/// Where "Show Total" goes when it stands alone, in pixels at 96 dpi from its place below the radios.
constexpr SIZE kLoneTotalOffset{-10, -30};

/// What an entry of the format combo does to the DataLabelContent bits.
struct Format {
  int cleared;
  // Applied after the clearing, so a bit named in both fields ends up set.
  int set;
};

// Clears the whole content, so that the bits in set are all that remains.
constexpr int kAllContent = ~0;
// Bits that go with a number; the text-only entries of risers and scatter charts clear them.
constexpr int kStackNumbers = LABEL_STACK_TOTAL | LABEL_PERCENT;

// Row numbers of the format combo, which must match the order of kFormats. The first two also
// serve the scatter table, and the first the bubble table.
enum { kValueEntry, kTextEntry, kTextAndValueEntry };
constexpr Format kFormats[] = {
    {LABEL_TEXT, LABEL_VALUE},
    {LABEL_VALUE | kStackNumbers, LABEL_TEXT | LABEL_ABSOLUTE},
    {0, LABEL_VALUE | LABEL_TEXT},
};

// Texts and formats are matched by index, so an entry must be added or moved in both arrays.
constexpr UINT kScatterFormatTexts[] = {IDS_SCATTER_LABEL_XY, IDS_SCATTER_LABEL_TEXT};
constexpr Format kScatterFormats[] = {
    {LABEL_TEXT | LABEL_BUBBLE_SIZE, LABEL_VALUE},
    {LABEL_VALUE | LABEL_BUBBLE_SIZE | kStackNumbers, LABEL_TEXT | LABEL_ABSOLUTE},
};

// The bubble combo puts the size at row 1, which moves the text to row 2; row 0 is still
// kValueEntry.
enum { kBubbleSizeEntry = 1, kBubbleTextEntry };
constexpr UINT kBubbleFormatTexts[] = {IDS_BUBBLE_LABEL_XY, IDS_BUBBLE_LABEL_SIZE, IDS_BUBBLE_LABEL_TEXT};
constexpr Format kBubbleFormats[] = {
    {LABEL_TEXT | LABEL_BUBBLE_SIZE, LABEL_VALUE},
    {kAllContent, LABEL_VALUE | LABEL_BUBBLE_SIZE},
    {LABEL_VALUE | LABEL_BUBBLE_SIZE, LABEL_TEXT},
};

constexpr UINT kStockFormatTexts[] = {IDS_STOCK_LABEL_OPEN, IDS_STOCK_LABEL_CLOSE, IDS_STOCK_LABEL_HIGH,
                                      IDS_STOCK_LABEL_LOW};
// Runs parallel to kStockFormatTexts: row 2, for instance, is the high price in both.
constexpr short kStockLabels[] = {STOCK_LABEL_OPEN, STOCK_LABEL_CLOSE, STOCK_LABEL_HIGH, STOCK_LABEL_LOW};

/// A label's LabelPosition along the data axis and across it.
struct Location {
  short along;
  // Centred by default, so entries that differ only along the data axis need a single value.
  short across = LABEL_CENTER;

  bool operator==(const Location&) const = default;
};

// FillCombos adds no texts for risers, so this order must match the rows that the dialog template
// brings.
constexpr Location kRiserLocations[] = {{LABEL_OUTSIDE_HIGH}, {LABEL_INSIDE_HIGH}, {LABEL_CENTER}, {LABEL_INSIDE_LOW}};

constexpr UINT kMarkerLocationTexts[] = {IDS_ABOVE_MARKER, IDS_BELOW_MARKER, IDS_CENTERED_ON_MARKER, IDS_LEFT_OF_MARKER,
                                         IDS_RIGHT_OF_MARKER};
// Parallel to kMarkerLocationTexts. Left and right of the marker are centred along the data axis
// and lie outside across it.
constexpr Location kMarkerLocations[] = {
    {LABEL_OUTSIDE_HIGH},
    {LABEL_OUTSIDE_LOW},
    {LABEL_CENTER},
    {LABEL_CENTER, LABEL_OUTSIDE_LOW},
    {LABEL_CENTER, LABEL_OUTSIDE_HIGH},
};

constexpr short kJustifications[] = {LABEL_OUTSIDE_LOW, LABEL_CENTER, LABEL_OUTSIDE_HIGH};

bool HasRiserLabels(ChartFamily family) {
  return IsOneOf(family, HorizontalBar, Column, Radar, Area, Stock, Line, Histogram, Waterfall, Gantt);
}

// An empty result makes HideUnusedControls take the location row away.
std::span<const Location> LocationsOf(ChartFamily family) {
  if (IsScatterOrBubble(family)) return kMarkerLocations;
  return HasRiserLabels(family) ? kRiserLocations : std::span<const Location>{};
}

/// The combo does not offer every position; one that it lacks counts as its neighbour.
Location NearestOffered(ChartFamily family, Location stored) {
  const bool low = IsOneOf(stored.along, LABEL_OUTSIDE_LOW, LABEL_INSIDE_LOW);
  // Drops the stored across value, since the riser table holds only centred entries and the lookup
  // compares both fields. A column label stored as LABEL_OUTSIDE_LOW becomes LABEL_INSIDE_LOW and
  // is found at row 3.
  if (!IsScatterOrBubble(family)) return {low ? short{LABEL_INSIDE_LOW} : stored.along};
  if (low) return {LABEL_OUTSIDE_LOW};
  if (IsOneOf(stored.along, LABEL_INSIDE_HIGH, LABEL_OUTSIDE_HIGH)) return {LABEL_OUTSIDE_HIGH};
  // Only labels that are neither low nor high get here. The across value decides between left and
  // right of the marker; other across values fall back to the centre.
  return IsOneOf(stored.across, LABEL_OUTSIDE_LOW, LABEL_OUTSIDE_HIGH) ? stored : Location{stored.along};
}

Attr<short> JustificationOf(ChartFamily family) {
  // Scatter and bubble charts keep this choice in the side attribute, which SelectCombos also
  // reads as the across part of the location.
  return IsScatterOrBubble(family) ? ATTR_DATA_LABEL_SIDE : ATTR_DATA_LABEL_JUSTIFICATION;
}

std::span<const Format> FormatsOf(ChartFamily family) {
  if (family == Scatter) return kScatterFormats;
  if (family == Bubble) return kBubbleFormats;
  // Stock charts are left out because their combo picks a price through ATTR_STOCK_LABEL and not
  // content bits. Callers therefore test for Stock separately.
  return HasRiserLabels(family) && family != Stock ? kFormats : std::span<const Format>{};
}

// Does the reverse of OnFormat: finds the combo row that stands for the graph's present settings.
int FormatEntry(const CGraph& graph) {
  const ChartFamily family = GetChartFamily(&graph);
  if (family == Stock) {
    const int entry = IndexOf(kStockLabels, graph.Read(ATTR_STOCK_LABEL));
    // A stored value that is not in the table is shown as the high price.
    return entry == kNoEntry ? IndexOf(kStockLabels, STOCK_LABEL_HIGH) : entry;
  }

  const short content = graph.GetDataLabelContent();
  const bool text = content & LABEL_TEXT;
  if (family == Scatter) return text ? kTextEntry : kValueEntry;
  // Tested before the text bit, so content that has both counts as the size entry.
  if (family == Bubble && (content & LABEL_BUBBLE_SIZE)) return kBubbleSizeEntry;
  if (family == Bubble) return text ? int{kBubbleTextEntry} : int{kValueEntry};
  if (!HasRiserLabels(family)) return kNoEntry;
  // Content of 0 is no text entry; it falls through to the values row. Bits without LABEL_VALUE
  // mean text, and both bits together give row 2.
  if (content && !(content & LABEL_VALUE)) return kTextEntry;
  return text ? kTextAndValueEntry : kValueEntry;
}

}  // namespace

CChartOptLabelTab::CChartOptLabelTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CBasePageTab(host, env, graph, selection) {
  Create(IDD_CHART_LABELS, host);
}

const MessageMap& CChartOptLabelTab::GetMessageMap() const {
  static const MessageMap map{CBasePageTab::GetMessageMap(),
                              {
                                  on::SelChange(IDC_LABEL_FORMAT, &CChartOptLabelTab::OnFormat),
                                  on::SelChange(IDC_LABEL_LOCATION, &CChartOptLabelTab::OnLocation),
                                  on::SelChange(IDC_LABEL_JUSTIFICATION, &CChartOptLabelTab::OnJustification),
                                  on::Clicked(IDC_LABELS_AS_PERCENT, &CChartOptLabelTab::OnPercentage),
                                  on::Clicked(IDC_CUMULATIVE_VALUES, &CChartOptLabelTab::OnCumulative),
                                  on::Clicked(IDC_ABSOLUTE_VALUES, &CChartOptLabelTab::OnAbsolute),
                                  on::Clicked(IDC_SHOW_STACK_TOTAL, &CChartOptLabelTab::OnTotal),
                              }};
  return map;
}

std::span<const ToolTip> CChartOptLabelTab::ToolTips() const { return kToolTips; }

BOOL CChartOptLabelTab::OnInitDialog() {
  CBasePageTab::OnInitDialog();
  FillCombos();
  HideUnusedControls();
  InitDataLabelsCheck();
  UpdateNumbersTabs();
  // Until now OnShowDataLabels has only brought the controls into line with the graph. From here
  // on it treats a call as the user's and changes the content too.
  m_opened = true;
  return TRUE;
}

/// Replaces the stock entries for the families that have their own.
void CChartOptLabelTab::FillCombos() {
  const ChartFamily family = Family();
  if (IsScatterOrBubble(family)) FillCombo(IDC_LABEL_LOCATION, kMarkerLocationTexts);
  if (family == Scatter) FillCombo(IDC_LABEL_FORMAT, kScatterFormatTexts);
  if (family == Stock) FillCombo(IDC_LABEL_FORMAT, kStockFormatTexts);
  if (family == Bubble) {
    FillCombo(IDC_LABEL_FORMAT, kBubbleFormatTexts);
    if (Graph().Read(ATTR_DATA_VARIANT) == VARIANT_BUBBLE_ALTERNATE) {
      // The text is the last row, so the rows before it keep their numbers and still match
      // kBubbleFormats.
      Combo(IDC_LABEL_FORMAT).DeleteString(kBubbleTextEntry);
    }
  }
}

void CChartOptLabelTab::HideUnusedControls() {
  const CGraph& graph = Graph();
  const bool plainScatter = Family() == Scatter && graph.Read(ATTR_DATA_VARIANT) != VARIANT_SCATTER_LABELLED;
  // A chart that places its labels itself, or draws them in one form only (a gauge), has no rows for the combos.
  const bool placesLabels = !LocationsOf(Family()).empty();
  const bool formatsLabels = !FormatsOf(Family()).empty() || Family() == Stock;
  if (graph.Is3D() || !placesLabels) Hide(kLocationControls);
  // Gantt charts and histograms do have formats in FormatsOf, so they must be named here to lose
  // the row.
  if (graph.Is3D() || !formatsLabels || plainScatter || IsOneOf(Family(), Gantt, Histogram)) Hide(kFormatControls);

  if (graph.IsStackedChart()) {
    // A stacked chart keeps the cumulative, absolute and total controls and loses only the
    // percentage, hence the early return.
    Hide(IDC_LABELS_AS_PERCENT);
    return;
  }
  // The plain radar shares its minor type with the percent charts, but has no stacks.
  if (!graph.IsPercentChart() || graph.IsRadarChart() || graph.Is3D()) Hide(kStackValueControls);
  if (graph.IsWaterfallChart()) {
    CRect place = GetDlgItemRect(IDC_SHOW_STACK_TOTAL);
    // At 96 dpi the check moves 10 pixels left and 30 up; at 144 dpi it moves 15 and 45.
    const CSize offset = ScaleForDpi(kLoneTotalOffset);
    place.OffsetRect(offset.cx, offset.cy);
    Item(IDC_SHOW_STACK_TOTAL).MoveWindow(place);
  } else {
    Hide(IDC_SHOW_STACK_TOTAL);
  }
}

void CChartOptLabelTab::OnShowDataLabels(BOOL shown) {
  if (m_opened && shown) {
    DropPercentage();
    // Turning labels on for a chart with the stack controls starts from absolute values.
    if (IsShown(IDC_ABSOLUTE_VALUES)) ChangeContent(0, LABEL_ABSOLUTE);
  } else if (m_opened) {
    // The total is a content bit of its own, so it has to be cleared along with the labels.
    if (Graph().IsWaterfallChart()) ChangeContent(LABEL_STACK_TOTAL, 0);
    for (const short object : {OBJ_STACK_LABEL, OBJ_DATA_LABEL, OBJ_3D_DATA_LABEL}) {
      // Labels about to vanish must not stay highlighted, whichever label object they belong to.
      Graph().ClearHighLight(object, TV_ANY, TV_ANY);
    }
  }

  // Set before RefreshStackControls, which reads this check to decide what to enable.
  Tick(IDC_SHOW_DATA_LABELS, shown);
  Enable(kLocationControls, shown && !Graph().Is3D());
  Enable(kFormatControls, shown && !Graph().Is3D());
  SelectCombos();
  RefreshStackControls();
}

void CChartOptLabelTab::SelectCombos() {
  const ChartFamily family = Family();
  const Location stored{Graph().Read(Selection(), ATTR_DATA_LABEL_POSITION),
                        Graph().Read(Selection(), ATTR_DATA_LABEL_SIDE)};
  // The stored position is first mapped to one that the table holds; otherwise the lookup could
  // miss.
  Combo(IDC_LABEL_LOCATION).SetCurSel(IndexOf(LocationsOf(family), NearestOffered(family, stored)));

  const short justification = Graph().Read(Selection(), JustificationOf(family));
  // A value that is not in the table selects row 0.
  Combo(IDC_LABEL_JUSTIFICATION).SetCurSel(std::max(IndexOf(kJustifications, justification), 0));
  Combo(IDC_LABEL_FORMAT).SetCurSel(FormatEntry(Graph()));
}

void CChartOptLabelTab::RefreshStackControls() {
  const short content = Graph().GetDataLabelContent();
  Tick(IDC_LABELS_AS_PERCENT, content & LABEL_PERCENT);
  // Cumulative and absolute are the two states of one bit, so one of them is ticked at a time.
  Tick(IDC_CUMULATIVE_VALUES, !(content & LABEL_ABSOLUTE));
  Tick(IDC_ABSOLUTE_VALUES, content & LABEL_ABSOLUTE);
  Tick(IDC_SHOW_STACK_TOTAL, content & LABEL_STACK_TOTAL);

  const bool shown = IsTicked(IDC_SHOW_DATA_LABELS);
  const bool values = content & LABEL_VALUE;
  // Outside waterfall charts a total needs values, and these must be absolute unless a total is
  // already on; that last case lets the user turn it off. Cumulative values without a total leave
  // the check disabled.
  const bool mayTotal = Graph().IsWaterfallChart() || (values && (content & (LABEL_ABSOLUTE | LABEL_STACK_TOTAL)));
  Enable(kStackValueControls, shown && values);
  Enable(IDC_SHOW_STACK_TOTAL, shown && mayTotal);
}

/// When the content has lost its percentage, the number format must lose it too, or 42 would read "4200%".
void CChartOptLabelTab::DropPercentage() {
  // Acts only when the check still shows a percentage that the content no longer has. It must
  // therefore run after the content changes and before RefreshStackControls, which resets the
  // check.
  if (!IsTicked(IDC_LABELS_AS_PERCENT) || (Graph().GetDataLabelContent() & LABEL_PERCENT)) return;
  // OnPercentage takes its direction from the check, so the tick has to go first.
  Tick(IDC_LABELS_AS_PERCENT, false);
  OnPercentage();
}

void CChartOptLabelTab::ChangeContent(int cleared, int set) {
  // Clears first and sets second. Content of LABEL_VALUE and LABEL_PERCENT under the riser text
  // entry loses both and becomes LABEL_TEXT with LABEL_ABSOLUTE.
  Graph().SetDataLabelContent(Selection(), static_cast<short>((Graph().GetDataLabelContent() & ~cleared) | set));
  UpdatePreview(FALSE);
}

void CChartOptLabelTab::OnFormat() {
  const int entry = Combo(IDC_LABEL_FORMAT).GetCurSel();
  if (const Format* format = RowAt(FormatsOf(Family()), entry)) {
    ChangeContent(format->cleared, format->set);
    // Keep this order: after a refresh the percent check would already be clear, DropPercentage
    // would return at once, and the number format would stay a percentage.
    DropPercentage();
    RefreshStackControls();
  } else if (const short* price = RowAt(kStockLabels, entry); price && Family() == Stock) {
    // The price table has a row for low entry numbers in other families as well, so the condition
    // above also asks for Stock.
    Graph().SetAttrSI(ATTR_STOCK_LABEL, *price);
    UpdatePreview(FALSE);
  }
  UpdateNumbersTabs();
}

void CChartOptLabelTab::OnLocation() {
  const Location* location = RowAt(LocationsOf(Family()), Combo(IDC_LABEL_LOCATION).GetCurSel());
  // With no row selected, or no table for the family, the graph is left unchanged.
  if (!location) return;
  Graph().SetAttrSL(Selection(), ATTR_DATA_LABEL_POSITION, location->along);
  // Negative values get the same position, so one choice covers both signs.
  Graph().SetAttrSL(Selection(), ATTR_DATA_LABEL_POSITION_NEGATIVE, location->along);
  // Where the page has a justification combo, the placement across the axis is left to
  // OnJustification.
  if (!HasControl(IDC_LABEL_JUSTIFICATION)) Graph().SetAttrSL(Selection(), ATTR_DATA_LABEL_SIDE, location->across);
  UpdatePreview(FALSE);
}

void CChartOptLabelTab::OnJustification() {
  const short* justification = RowAt(kJustifications, Combo(IDC_LABEL_JUSTIFICATION).GetCurSel());
  // No selection counts as centred.
  Graph().SetAttrSL(Selection(), JustificationOf(Family()), justification ? *justification : short{LABEL_CENTER});
  UpdatePreview(FALSE);
}

void CChartOptLabelTab::OnPercentage() {
  const bool percent = IsTicked(IDC_LABELS_AS_PERCENT);
  Graph().Modify(ATTR_DATA_FORMAT, [percent](NumberFormat& format) {
    format.kind = percent ? NUMFMT_PERCENT : NUMFMT_GENERAL;
    // Whole percentages are the starting point. Turning the percentage off resets the kind but
    // leaves the decimals alone.
    if (percent) format.decimals = 0;
  });
  // The bit is cleared in either case and set again only for a tick, so it ends up equal to the
  // check. ChangeContent also updates the preview.
  ChangeContent(LABEL_PERCENT, percent ? LABEL_PERCENT : 0);
}

void CChartOptLabelTab::OnCumulative() {
  // The total goes along with the absolute bit, because outside waterfall charts it is offered for
  // absolute values only.
  ChangeContent(LABEL_ABSOLUTE | LABEL_STACK_TOTAL, 0);
  RefreshStackControls();
}

void CChartOptLabelTab::OnAbsolute() {
  ChangeContent(0, LABEL_ABSOLUTE);
  // Needed because absolute values are what makes the total check available.
  RefreshStackControls();
}

void CChartOptLabelTab::OnTotal() {
  // Uses the same clear-then-set pattern as OnPercentage, so repeating a state does no harm.
  ChangeContent(LABEL_STACK_TOTAL, IsTicked(IDC_SHOW_STACK_TOTAL) ? LABEL_STACK_TOTAL : 0);
}
