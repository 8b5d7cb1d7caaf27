// The entries of combo boxes come from the string table, so that a translation needs no templates of its own.

#include "framework/BaseDialog.h"
#include "resources/common/ComboIds.h"

namespace {

// The entries are added in array order, so in a box that does not sort, an entry's index is its
// position here: IDS_LINES_ONLY is 2. Reordering an array changes what a stored or compared index
// means.
constexpr UINT kLineStyles[] = {IDS_MARKERS_AND_LINES, IDS_MARKERS_ONLY, IDS_LINES_ONLY};
// Five boxes in three templates share this list, so an entry added here appears in the major and
// the minor grid boxes alike.
constexpr UINT kGridStyles[] = {IDS_REGULAR_GRIDS, IDS_GRIDS_AND_TICKS, IDS_INNER_TICKS, IDS_OUTER_TICKS,
                                IDS_SPANNING_TICKS};
constexpr UINT kNumberCategories[] = {
    IDS_CATEGORY_GENERAL,    IDS_CATEGORY_NUMBER,   IDS_CATEGORY_CURRENCY,   IDS_CATEGORY_DATE,    IDS_CATEGORY_TIME,
    IDS_CATEGORY_PERCENTAGE, IDS_CATEGORY_FRACTION, IDS_CATEGORY_SCIENTIFIC, IDS_CATEGORY_SPECIAL, IDS_CATEGORY_CUSTOM};
constexpr UINT kAbbreviations[] = {IDS_ABBREVIATE_NONE, IDS_ABBREVIATE_THOUSANDS, IDS_ABBREVIATE_MILLIONS,
                                   IDS_ABBREVIATE_BILLIONS};
// Serves both the text and the value location of a slice, which therefore offer the same choices
// at the same indexes.
constexpr UINT kSliceLocations[] = {IDS_CENTER_SLICE, IDS_INSIDE_EDGE, IDS_OUTSIDE_EDGE, IDS_OUTSIDE_PIE,
                                    IDS_SIDE_OF_FRAME};
constexpr UINT kLabelLocations[] = {IDS_OUTSIDE_MAXIMUM, IDS_INSIDE_MAXIMUM, IDS_LABEL_AT_CENTER, IDS_BASE_OF_CHART};
constexpr UINT kLabelFormats[] = {IDS_SHOW_VALUE, IDS_SHOW_LABEL, IDS_SHOW_LABEL_AND_VALUE};
constexpr UINT kLegendPlacements[] = {IDS_LEGEND_ON_RIGHT, IDS_LEGEND_ON_LEFT, IDS_LEGEND_BELOW_CHART};
constexpr UINT kLegendLayouts[] = {IDS_MARKERS_LEFT_OF_TEXT, IDS_MARKERS_RIGHT_OF_TEXT, IDS_TEXT_ON_MARKER,
                                   IDS_MARKERS_ABOVE_TEXT, IDS_MARKERS_BELOW_TEXT};
// Used for the legend frames of three templates and for the text frame of IDD_FORMAT_FONT.
constexpr UINT kFrames[] = {IDS_NO_FRAME, IDS_SINGLE_LINE_FRAME, IDS_DOUBLE_LINE_FRAME, IDS_BEVELED_FRAME,
                            IDS_REVERSE_BEVELED_FRAME};
constexpr UINT kSurfaceTypes[] = {IDS_SURFACE_PLAIN, IDS_SURFACE_WITH_SIDES, IDS_SURFACE_HONEYCOMB};
constexpr UINT kRiserShapes[] = {
    IDS_RISER_BAR,     IDS_RISER_X,           IDS_RISER_THIN_PLUS,           IDS_RISER_CIRCLE,
    IDS_RISER_DIAMOND, IDS_RISER_TRIANGLE,    IDS_RISER_THICK_PLUS,          IDS_RISER_SQUARE,
    IDS_RISER_STAR,    IDS_RISER_BEVELED_BOX, IDS_RISER_REVERSED_BEVELED_BOX};
constexpr UINT kSeriesDisplays[] = {IDS_SERIES_AS_RISER, IDS_SERIES_AS_LINE, IDS_SERIES_AS_AREA, IDS_SERIES_AS_DEFAULT};
// The steps are uneven, so an index cannot be turned into a thickness by a formula: going by the
// ids, index 3 is 1, index 6 is 2.25 and index 13 is 6.
constexpr UINT kThicknesses[] = {IDS_THICKNESS_0_25, IDS_THICKNESS_0_5, IDS_THICKNESS_0_75, IDS_THICKNESS_1,
                                 IDS_THICKNESS_1_5,  IDS_THICKNESS_2,   IDS_THICKNESS_2_25, IDS_THICKNESS_3,
                                 IDS_THICKNESS_3_5,  IDS_THICKNESS_4,   IDS_THICKNESS_4_5,  IDS_THICKNESS_5,
                                 IDS_THICKNESS_5_5,  IDS_THICKNESS_6};
constexpr UINT kRotations[] = {IDS_ROTATION_NORMAL, IDS_ROTATION_HOTEL, IDS_ROTATION_45, IDS_ROTATION_90,
                               IDS_ROTATION_180,    IDS_ROTATION_270,   IDS_ROTATION_315};
constexpr UINT kTimeUnits[] = {IDS_UNIT_DAYS, IDS_UNIT_MONTHS, IDS_UNIT_YEARS};

// One combo box and its entries. The box is named by template and control together, because a
// control id such as IDC_LINE_STYLE occurs in several templates.
struct ComboStrings {
  UINT templateId;
  int comboId;
  // A view that owns nothing; it stays valid because the arrays above have static storage.
  std::span<const UINT> strings;
};

// A box gets its entries only if it has a row here. Rows may stand in any order, but a repeated
// row would add its strings twice.
constexpr ComboStrings kCombos[] = {
    {IDD_GALLERY_LINE, IDC_LINE_STYLE, kLineStyles},
    {IDD_NUMERIC_GRID, IDC_MAJOR_GRID_STYLE, kGridStyles},
    {IDD_NUMERIC_GRID, IDC_MINOR_GRID_STYLE, kGridStyles},
    {IDD_ORDINAL_GRID, IDC_MAJOR_GRID_STYLE, kGridStyles},
    {IDD_ORDINAL_GRID, IDC_MINOR_GRID_STYLE, kGridStyles},
    {IDD_HISTOGRAM_GRID, IDC_MAJOR_GRID_STYLE, kGridStyles},
    {IDD_NUMBER_FORMAT, IDC_NUMBER_CATEGORY, kNumberCategories},
    {IDD_NUMBER_DETAILS, IDC_ABBREVIATION, kAbbreviations},
    {IDD_PIE_LABELS, IDC_SLICE_TEXT_LOCATION, kSliceLocations},
    {IDD_PIE_LABELS, IDC_SLICE_VALUE_LOCATION, kSliceLocations},
    {IDD_CHART_LABELS, IDC_LABEL_LOCATION, kLabelLocations},
    {IDD_CHART_LABELS, IDC_LABEL_FORMAT, kLabelFormats},
    {IDD_LOOK, IDC_LEGEND_PLACEMENT, kLegendPlacements},
    {IDD_LOOK, IDC_LEGEND_LAYOUT, kLegendLayouts},
    {IDD_LOOK, IDC_LEGEND_FRAME, kFrames},
    {IDD_PIE_LOOK, IDC_LEGEND_PLACEMENT, kLegendPlacements},
    {IDD_PIE_LOOK, IDC_LEGEND_LAYOUT, kLegendLayouts},
    {IDD_PIE_LOOK, IDC_LEGEND_FRAME, kFrames},
    {IDD_3D_SCATTER_LOOK, IDC_3D_LEGEND_LAYOUT, kLegendLayouts},
    {IDD_3D_SCATTER_LOOK, IDC_3D_LEGEND_FRAME, kFrames},
    {IDD_SURFACE_GENERAL, IDC_SURFACE_TYPE, kSurfaceTypes},
    {IDD_LINE_GENERAL, IDC_LINE_STYLE, kLineStyles},
    {IDD_RISER_SHAPES, IDC_SHAPE, kRiserShapes},
    {IDD_SERIES_BAR_GENERAL, IDC_SHOW_SERIES_AS, kSeriesDisplays},
    {IDD_SERIES_LINE_GENERAL, IDC_SHOW_SERIES_AS, kSeriesDisplays},
    {IDD_SERIES_LINE_GENERAL, IDC_LINE_STYLE, kLineStyles},
    {IDD_FORMAT_LINE, IDC_LINE_THICKNESS, kThicknesses},
    {IDD_FORMAT_FONT, IDC_TEXT_FRAME, kFrames},
    {IDD_FORMAT_FONT, IDC_TEXT_ROTATION, kRotations},
    {IDD_TIME_SCALE, IDC_TIME_MAJOR_UNIT, kTimeUnits},
    {IDD_TIME_SCALE, IDC_TIME_MINOR_UNIT, kTimeUnits},
    {IDD_TIME_SCALE, IDC_TIME_BASE_UNIT, kTimeUnits},
};

}  // namespace

// Scans the whole table and fills the boxes whose row names this template; a template without rows
// is left as it is. Nothing is cleared first, so a second call on the same dialog would append
// every entry again. The controls must already exist when this runs.
void CBaseDialog::InitComboStrings(UINT templateId) {
  for (const ComboStrings& combo : kCombos) {
    // The scan goes on after a match, since one template can own several rows: IDD_LOOK fills
    // three boxes.
    if (combo.templateId != templateId) continue;
    for (const UINT stringId : combo.strings) AddComboString(combo.comboId, stringId);
  }
}

void CBaseDialog::AddComboString(int comboId, UINT stringId) {
  // The loaded string is a temporary that lives until AddString has returned.
  Combo(comboId).AddString(CString::FromResource(stringId));
}
