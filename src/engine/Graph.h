#pragma once

#include <torvane/attributes.h>
#include <torvane/objects.h>
#include <torvane/torvane.h>

#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/AxisKind.h"
#include "engine/FormatKind.h"
#include "engine/TitleKind.h"
#include "mfc/Object.h"
#include "mfc/String.h"

class CBitmap;
class CDC;
class CDrawEnv;
class CRamFile;
class CSelList;

/// What may be written into an attribute of type T: a T, or for a numeric attribute any bool, integer or enumerator.
template <class Value, class T>
concept AttrValue = std::is_same_v<Value, T> ||
    (std::is_arithmetic_v<T> && (std::is_integral_v<Value> || std::is_enum_v<Value>));

/// Addresses one object of the chart: `{OBJ_FRAME}`, or `{OBJ_SERIES_RISER, series}`.
struct ChartObject {
  int object;
  int series = TV_ALL;
  int group = TV_ALL;
};

/// The series and groups that a chart shows.
struct SeriesGroupCount {
  short series = 0;
  short groups = 0;
};

/// One graph of the charting engine.
///
/// A wrapper that keeps the address of a host's graph variable never frees its graph; any other owns it. Every member
/// that changes the graph marks it dirty, and none that only reads does. A null or empty selection stands for the whole
/// graph.
class CGraph : public CObject {
 public:
  // ---- Lifetime (Graph.cpp) ----

  /// Borrows the graph in the host's variable.
  explicit CGraph(TvGraph** hostVariable);
  /// Holds no graph yet.
  CGraph();
  ~CGraph() override;
  CGraph(const CGraph&) = delete;
  CGraph& operator=(const CGraph&) = delete;

  /// A copy that carries the host variable along, and so frees nothing unless that is cleared.
  std::unique_ptr<CGraph> Clone() const;
  /// A copy that frees its engine graph: the form for working copies and temporaries.
  std::unique_ptr<CGraph> CloneOwned() const;
  /// Frees this wrapper's graph, takes a copy of `source` in its place and writes that into the host variable, if there
  /// is one. Changes nothing when no copy can be made.
  BOOL ReplaceWithCopyOf(const CGraph& source);

  TvGraph* GetGraphPtr() const { return m_graph; }
  /// Frees nothing and marks nothing.
  void SetGraphPtr(TvGraph* graph) { m_graph = graph; }
  void FreeGraphPtr();
  /// Frees the graph and takes the engine's default chart.
  BOOL ReallocGraph();
  TvGraph** GetHostVariable() const { return m_hostVariable; }
  /// Makes this wrapper the owner of its graph.
  void ClearHostVariable() { m_hostVariable = nullptr; }

  void DirtyOffscreenFlag();
  void ClearOffscreenFlag();
  BOOL NeedOffscreenUpdate() const;
  void UpdateClearList();

  // ---- Attributes: of one object, graph-wide (SI), or of a selection (SL) ----
  // Getters and setters answer 1 when done. A failed getter leaves the value as it was.

  template <class T>
  short GetAttr(short layer, short object, short series, short group, Attr<T> attribute, T* value) const {
    return ::GetGraphAttr(m_graph, layer, object, series, group, attribute.id, value);
  }
  template <class T>
  short GetAttrSI(Attr<T> attribute, T* value) const {
    return ::GetGraphAttrSI(m_graph, 0, attribute.id, value);
  }
  template <class T>
  short GetAttrSL(const CSelList* selection, Attr<T> attribute, T* value) const {
    return ::GetGraphAttrSL(m_graph, ListOf(selection), attribute.id, value);
  }

  template <class T, AttrValue<T> Value = T>
  short SetAttr(short layer, short object, short series, short group, Attr<T> attribute, const Value& value) {
    const T stored = static_cast<T>(value);
    return Changed(::SetGraphAttr(m_graph, layer, object, series, group, attribute.id, &stored));
  }
  template <class T, AttrValue<T> Value = T>
  short SetAttr(ChartObject target, Attr<T> attribute, const Value& value) {
    return SetAttr(TV_CHART_LAYER, target.object, target.series, target.group, attribute, value);
  }
  template <class T, AttrValue<T> Value = T>
  short SetAttrSI(Attr<T> attribute, const Value& value) {
    const T stored = static_cast<T>(value);
    return Changed(::SetGraphAttrSI(m_graph, 0, attribute.id, &stored));
  }
  template <class T, AttrValue<T> Value = T>
  short SetAttrSL(const CSelList* selection, Attr<T> attribute, const Value& value) {
    const T stored = static_cast<T>(value);
    return Changed(::SetGraphAttrSL(m_graph, ListOf(selection), attribute.id, &stored));
  }

  /// The value of an attribute, or `preset` when the engine fails. The preset of a keyed record holds its key:
  /// `Read(ATTR_SERIES_ON_Y2, {series, 0}).value`.
  template <class T>
  T Read(Attr<T> attribute, std::type_identity_t<T> preset = {}) const {
    GetAttrSI(attribute, &preset);
    return preset;
  }
  template <class T>
  T Read(const CSelList* selection, Attr<T> attribute, std::type_identity_t<T> preset = {}) const {
    GetAttrSL(selection, attribute, &preset);
    return preset;
  }
  template <class T>
  T Read(ChartObject target, Attr<T> attribute, std::type_identity_t<T> preset = {}) const {
    GetAttr(TV_CHART_LAYER, target.object, target.series, target.group, attribute, &preset);
    return preset;
  }

  /// Reads an attribute, lets `change(T&)` alter it and writes it back; what cannot be read is not written.
  /// `key` is the preset for the read.
  template <class T, class Change>
  short Modify(Attr<T> attribute, Change change, std::type_identity_t<T> key = {}) {
    if (!GetAttrSI(attribute, &key)) return 0;
    change(key);
    return SetAttrSI(attribute, key);
  }
  template <class T, class Change>
  short Modify(const CSelList* selection, Attr<T> attribute, Change change, std::type_identity_t<T> key = {}) {
    if (!GetAttrSL(selection, attribute, &key)) return 0;
    change(key);
    return SetAttrSL(selection, attribute, key);
  }

  short GetAttrSLShort(const CSelList* selection, Attr<short> attribute) const;
  short SetAttrSIShort(Attr<short> attribute, short value);
  short SetAttrSLShort(const CSelList* selection, Attr<short> attribute, short value);

  void ToggleAttrSI(Attr<short> attribute);
  /// Between 0 and `value`.
  void ToggleAttrSIValue(Attr<short> attribute, short value);
  void ToggleAttrSL(const CSelList* selection, Attr<short> attribute);
  void ToggleAttrSLValue(const CSelList* selection, Attr<short> attribute, short value);
  /// Clears all of `bits` when any is set, else sets them.
  void ToggleAttrSLBits(const CSelList* selection, Attr<short> attribute, short bits);
  /// Between 0 and 2, for the whole graph.
  void ToggleAttrTwo(Attr<short> attribute);

  // ---- Chart type (GraphType.cpp) ----

  ChartType GetChartType() const;
  void GetChartType(short* major, short* minor) const;
  /// Keeps the orientation. A change between 2D and 3D resets the settings of advanced drawing.
  void SetChartType(short major, short minor);
  /// A GraphOrientation.
  int GetGraphOrientation() const;
  void SetGraphOrientation(int orientation);

  /// The engine's own type code: a TV_GRAPH_ value.
  short GetGraphType() const;
  short GetGraphType(short* code, CString* name) const;
  short SetGraphType(short code, const CString& name);
  short ChangeGraphType(short code, short subType);
  short GetGraphSubType() const;
  short GetGraphTypeIndex2(short* index) const;
  static short GetNbGraphTypeIndexes();

  BOOL Is3D() const;
  BOOL IsPieChart() const;
  BOOL IsRingPie() const;
  BOOL IsProportionalPie() const;
  BOOL IsStackedChart() const;
  BOOL IsPercentChart() const;
  BOOL IsRadarChart() const;
  BOOL IsWaterfallChart() const;
  BOOL IsGaugeChart() const;
  BOOL IsFunnelChart() const;
  BOOL IsGanttChart() const;
  /// A spectral map.
  BOOL IsSpecialType1() const;
  /// A polar chart.
  BOOL IsSpecialType2() const;
  BOOL IsScatterWithLabels() const;
  BOOL IsBubbleWithLabels() const;
  BOOL IsVariantWithoutLabels() const;

  /// A 2D scatter.
  BOOL IsGraphCode21() const;
  /// A bubble chart or a histogram.
  BOOL IsGraphCode32Or42() const;
  /// Areas that are not stacked, 2D or 3D.
  BOOL IsGraphCodeA() const;
  /// Lines and ribbons.
  BOOL IsGraphCodeB() const;
  /// Stacked areas.
  BOOL IsGraphCodeC() const;
  /// Whether an X axis is edited with the ordinal pages.
  BOOL HasOrdinalXAxis() const;

  BOOL IsDualYAxes() const;
  /// The two data axes are split.
  BOOL IsBipolar() const;
  BOOL CanSplitDualAxes() const;
  BOOL CanUseEntireOrdAxis() const;
  /// The chart has an axis of dates.
  BOOL IsTimeAxis() const;
  /// The time scale is switched on.
  BOOL IsTimeChart() const;
  BOOL IsGroupAxisNumeric() const;
  BOOL HasAxis(AxisKind axis) const;
  BOOL IsNumericAxis(AxisKind axis) const;
  BOOL IsDateAxis(AxisKind axis) const;
  BOOL HasDepth() const;
  BOOL IsExponentialTrendBlocked() const;
  BOOL IsXGridOn() const;
  BOOL IsY1GridOn() const;
  BOOL IsY2GridOn() const;
  BOOL IsZGridOn() const;
  BOOL IsObjectTextEditable(short object) const;
  short GetAttribute9() const;
  /// A PaintMode.
  short GetBackgroundFillMode() const;
  BOOL IsLegendPlacementOff() const;

  // ---- Axes (GraphAxes.cpp) ----
  // For an axis that lacks the setting, a setter does nothing and a getter leaves its output alone.

  /// Turns the group axis into the X axis when it carries numbers. The members from here to SetAxisDisplayFlags do so
  /// by themselves.
  BOOL ResolveNumericGroupAxis(AxisKind* axis) const;
  /// -1 for an axis that lacks the setting.
  int IsAxisDescending(AxisKind axis) const;
  void SetAxisDescending(AxisKind axis, BOOL descending);
  BOOL IsZeroAlwaysIncluded(AxisKind axis) const;
  void SetZeroAlwaysIncluded(AxisKind axis, BOOL include);
  /// The id of a ready-made number format, or -1.
  short GetAxisNumberFormat(AxisKind axis) const;
  ScaleInfo GetScaleInfo(AxisKind axis) const;
  void GetScaleInfo(AxisKind axis, ScaleInfo* scale) const;
  void SetScaleInfo(AxisKind axis, const ScaleInfo& scale);
  BOOL IsLogScale(AxisKind axis) const;
  void SetLogScale(AxisKind axis, short logarithmic);
  ScaleRange GetScaleRange(AxisKind axis) const;
  void GetScaleRange(AxisKind axis, ScaleRange* range) const;
  void SetScaleRange(AxisKind axis, const ScaleRange& range);
  MajorIntervalInfo GetMajorInterval(AxisKind axis) const;
  void GetMajorInterval(AxisKind axis, MajorIntervalInfo* interval) const;
  void SetMajorInterval(AxisKind axis, const MajorIntervalInfo& interval);
  /// HiddenEndLabel bits, or -1.
  short GetHideMinMaxLabels(AxisKind axis) const;
  void SetHideMinMaxLabels(AxisKind axis, short bits);
  /// -1 for an axis that lacks the setting.
  int IsZeroLineShown(AxisKind axis) const;
  void SetZeroLineShown(AxisKind axis, BOOL shown);
  /// The scale that the axis is drawn with now, automatic or not.
  short GetAxisScaleMinMax(AxisKind axis, double* minimum, double* maximum, short* steps) const;
  /// The step between major gridlines that the axis is drawn with now, and the minor gridlines in each step.
  short GetAxisScaleSteps(AxisKind axis, double* step, short* minorSteps) const;
  void GetScaleBoundaries(AxisKind axis, double* low, double* high) const;
  /// The engine is told the axis of a custom line as it is changed; reading leaves the line as it is.
  double GetCustomLineValue(AxisKind axis) const;
  void SetCustomLineValue(AxisKind axis, double value);
  BOOL IsCustomLineDrawn(AxisKind axis) const;
  void SetCustomLineDrawn(AxisKind axis, BOOL drawn);
  /// AxisDisplayFlag bits. A 3D chart knows only AXIS_SHOW_LABELS and AXIS_SHOW_MAJOR_GRID.
  short GetAxisDisplayFlags(AxisKind axis) const;
  void SetAxisDisplayFlags(AxisKind axis, short flags);

  OrdinalScaleInfo GetOrdinalScale(AxisKind axis) const;
  void GetOrdinalScale(AxisKind axis, OrdinalScaleInfo* scale) const;
  void SetOrdinalScale(AxisKind axis, const OrdinalScaleInfo& scale);
  OutOfScaleMode GetOutOfScaleMode(AxisKind axis) const;
  void SetOutOfScaleMode(AxisKind axis, int mode);
  void SetOutOfScaleModeAll(int mode);
  /// All axes of a 3D chart share one side.
  AxisSide GetAxisSide(AxisKind axis) const;
  void SetAxisSide(AxisKind axis, AxisSide side);
  BOOL IsLabelStaggered(AxisKind axis) const;
  void SetLabelStaggered(AxisKind axis, BOOL staggered);
  /// A value n above 1 shows every n-th label.
  short GetLabelSkip(AxisKind axis) const;
  void SetLabelSkip(AxisKind axis, short skip);
  /// OBJ_NONE for an axis without 2D labels.
  static short GetAxisLabelObjectId(AxisKind axis);
  TimeAxisInfo GetTimeAxisInfo() const;
  void GetTimeAxisInfo(TimeAxisInfo* info) const;
  /// A time scale whose dates are out of range is written as the year 2000 with everything automatic.
  void SetTimeAxisInfo(TimeAxisInfo info);
  void SetShortQuads(const ShortQuad& groupLimits, const ShortQuad& seriesLimits);

  // ---- The fields of an axis's AxisSlotRecord (GraphAxisSlots.cpp); slots run from 0 to 2 ----

  double GetAxisRecordValue1(AxisKind axis) const;
  void SetAxisRecordValue1(AxisKind axis, double value);
  double GetAxisRecordValue2(AxisKind axis) const;
  void SetAxisRecordValue2(AxisKind axis, double value);
  short GetAxisRecordShort1(AxisKind axis) const;
  void SetAxisRecordShort1(AxisKind axis, short value);
  short GetAxisRecordShort2(AxisKind axis) const;
  void SetAxisRecordShort2(AxisKind axis, short value);
  short GetAxisRecordShort3(AxisKind axis) const;
  void SetAxisRecordShort3(AxisKind axis, short value);
  short GetAxisRecordShort4(AxisKind axis) const;
  void SetAxisRecordShort4(AxisKind axis, short value);
  short GetAxisRecordShort5(AxisKind axis) const;
  void SetAxisRecordShort5(AxisKind axis, short value);
  short GetAxisRecordShort6(AxisKind axis) const;
  void SetAxisRecordShort6(AxisKind axis, short value);
  short GetAxisRecordShort7(AxisKind axis) const;
  void SetAxisRecordShort7(AxisKind axis, short value);
  short GetAxisRecordShort8(AxisKind axis) const;
  void SetAxisRecordShort8(AxisKind axis, short value);
  short GetAxisRecordShort9(AxisKind axis) const;
  void SetAxisRecordShort9(AxisKind axis, short value);
  short GetAxisRecordStep(AxisKind axis) const;
  void SetAxisRecordStep(AxisKind axis, short step);
  BOOL IsAxisRecordFlagOn(AxisKind axis) const;
  void SetAxisRecordFlagOn(AxisKind axis, BOOL on);
  short GetAxisRecordSlotShort(AxisKind axis, int slot) const;
  void SetAxisRecordSlotShort(AxisKind axis, int slot, short value);
  /// The flag of slot 1 is always on.
  short GetAxisRecordSlotFlag(AxisKind axis, int slot) const;
  void SetAxisRecordSlotFlag(AxisKind axis, int slot, short flag);
  void GetAxisRecordSlotText(AxisKind axis, int slot, CString* text) const;
  void SetAxisRecordSlotText(AxisKind axis, int slot, const CString& text);
  void GetAxisSlotObjectColor(AxisKind axis, int slot, COLORREF* color, int* mode) const;
  void SetAxisSlotObjectColor(AxisKind axis, int slot, COLORREF color, int mode);

  // ---- Titles and labels (GraphTexts.cpp) ----
  // A plain buffer holds TV_TEXT_CAPACITY characters. The members that answer a short answer non-zero on success.

  CString GetTitle(TitleKind kind) const;
  short GetTitle(TitleKind kind, wchar_t* text) const;
  short SetTitleText(TitleKind kind, const wchar_t* text);
  /// Also lets the engine move an axis title so that the text fits.
  short SetTitle(TitleKind kind, const wchar_t* text, CDC* dc, CDrawEnv* env);
  BOOL PlaceTitle(TitleKind kind, CDC* dc, CDrawEnv* env, CSelList* selection);
  void CopyTitles(const CGraph* source);

  /// `index` counts in data order, whether or not the chart swaps or reverses.
  CString GetSeriesGroupLabel(LabelKind kind, short index) const;
  short GetSeriesGroupLabel(LabelKind kind, short index, wchar_t* text) const;
  short SetSeriesGroupLabel(LabelKind kind, short index, const wchar_t* text);
  short GetMDGroupsLabel(short level, short index, wchar_t* text) const;
  short SetMDGroupsLabel(short level, short index, const CString& text);
  /// The getters append the labels to `text`, separated by carriage returns. The setters take theirs off its front; the
  /// last line stays, and serves every label that remains.
  void GetAllSeriesLabels(CString* text) const;
  void GetAllGroupLabels(CString* text) const;
  void SetAllSeriesLabels(CString* text);
  void SetAllGroupLabels(CString* text);

  /// The text that an element shows; TV_ALL gives all labels of its kind. `text` stays for an element without one.
  void GetObjectText(short object, short series, short group, CString* text) const;
  void SetObjectText(short object, short series, short group, CString* text);
  short GetAnnotationText(short object, CString* text) const;
  short SetAnnotationText(CDrawEnv* env, short object, const wchar_t* text);

  // ---- All texts as one block of lines (GraphTextBlock.cpp) ----

  /// Gathers the texts that are shown, each followed by a carriage return, and remembers which they were.
  BOOL GetAllTexts(CString* block);
  /// Takes the texts that GetAllTexts gathered off the block and writes them back, once.
  BOOL SetAllTexts(CString* block);

  // ---- The look of texts (GraphTextStyle.cpp) ----

  /// A TextOrientation, or 0xFFFF when the engine fails.
  WORD GetTextOrientation(short object, short series, short group) const;
  /// In whole points, of the first selected text; 0 when no text is selected.
  int GetFontSize(CSelList* selection, CDrawEnv* env) const;
  void SetFontSize(const CSelList* selection, CDrawEnv* env, int points);
  void DisableTextAutoFit(short object, BOOL disable);
  /// -1 lifts a limit.
  static void SetAutofitSizeLimits(short minimum, short maximum);
  static void SetLabelClipping(short clip);
  /// The colour behind the object's text, or one that contrasts with the text when the two are the same.
  EngineColor GetTextBackgroundColor(short object) const;

  // ---- Data (GraphData.cpp) ----
  // Rows are series and columns groups. They count from the first data cell, except in the VDM members, which take
  // the engine's sheet coordinates.

  void GetDataRange(short* firstRow, short* firstColumn, short* lastRow, short* lastColumn) const;
  void GetDataRangeRect(RECT* range) const;
  short SetDataRange(short firstRow, short firstColumn, short lastRow, short lastColumn);
  short SetDataRangeRect(const RECT* range);
  void UpdateRisers();
  int GetDataPointCount() const;
  /// `range` holds TV_TEXT_CAPACITY characters.
  short GetExcelRange(wchar_t* range) const;
  short SetExcelRange(const wchar_t* range);
  SeriesGroupCount GetSGCount() const;
  short GetSGCount(short mode, short* series, short* groups) const;
  short GetSeriesHeaderString(short series, wchar_t* text) const;
  short GetDataFormatID() const;
  /// One letter for each cell of a data point: "d" a value, "l" a label, "s" one that is skipped.
  void GetDataPointFormats(CString* formats, short* count) const;

  short GetCellType(short row, short column, short* type) const;
  short GetGraphRowColData(short row, short column, double* value) const;
  short SetGraphRowColData(short row, short column, const double* value);
  short GetGraphRowColString(short row, short column, CString* text) const;
  short SetGraphRowColString(short row, short column, const CString* text);
  short GetVDMReal(short row, short column, double* value) const;
  short SetVDMReal(short row, short column, const double* value);
  short GetVDMString(short row, short column, CString* text) const;
  short SetVDMString(short row, short column, const CString* text);
  BOOL ClearSheetCells();

  BOOL GetDataInfoField(short* layout) const;
  BOOL SetDataInfoField(short layout);
  /// `cells` has room for TV_SOURCE_CELL_COUNT. An output stays as it is when the host has given nothing for it.
  void GetDataInfo(short* layout, TvCell* cells, TvLabelRange* seriesLabels, TvLabelRange* groupLabels,
                   int* options) const;
  /// The engine keeps the pointers, so what they point to must outlive the graph.
  void SetDataInfo(short layout, const TvCell* cells, const TvLabelRange* seriesLabels, const TvLabelRange* groupLabels,
                   int options);
  /// Sources that the graph already has stay.
  void InitDataInfo(void* titleSource, void* labelSource, void* dataSource, void* context, void* formatSource);
  /// Whether the host supplies the titles, so that the user may not edit them.
  BOOL HasGraphDataInfo() const;
  short SetGraphResizeDataInfo(short allowed);
  short GetFlag246() const;
  void SetFlag246(short flag);

  /// Width and height in hundredths of a millimetre.
  SIZE GetGraphDocSize() const;
  void GetGraphDocSize(int size[2]) const;
  void SetGraphDocSize(SIZE size);
  void SetGraphDocSize(const int size[2]);
  short GetGraphResolutionUnit() const;
  short SetGraphResolutionUnit(short unit);

  // ---- Data labels (GraphDataLabels.cpp) ----

  static constexpr short kAnySeries = -1;

  /// DataLabelContent bits. Only pies and funnels have them by series; kAnySeries then gives the largest.
  short GetDataLabelContent(short series = kAnySeries, const CSelList* selection = nullptr) const;
  /// `series` is an index or a SeriesCode; it counts only for a pie or funnel with a selection.
  void SetDataLabelContent(const CSelList* selection, short content, short series = SERIES_SELECTED);
  BOOL IsDataLabelShown(const CSelList* selection) const;
  void SetDataLabelShown(const CSelList* selection, BOOL shown);
  /// What the legend of a pie or funnel adds to each name.
  void GetShowValuesPercents(BOOL* values, BOOL* percents) const;
  void SetShowValuesPercents(BOOL values, BOOL percents);
  void FormatDataValue(double value, CString* text) const;

  // These are for scatter and bubble charts whose points have labels.

  /// In sheet coordinates.
  void GetPointLabelCell(short series, short group, int* row, int* column) const;
  void GetDataLabelText(short object, short series, short group, CString* text) const;
  void SetDataLabelText(short object, short series, short group, const CString* text);
  /// "(x,y)" or "(x,y,size)", with the list separator of the viewing locale.
  void GetPointCoordinatesText(short series, short group, CString* text) const;
  void SetPointCoordinatesText(short series, short group, const CString* text);
  void GetAllPointLabels(CString* text) const;
  void SetAllPointLabels(CString* text);

  // ---- Colours and visual effects (GraphColors.cpp) ----

  /// `mode` is a PaintMode.
  void GetFormatColor(FormatKind kind, const CSelList* selection, int* mode, COLORREF* color) const;
  /// The colour is written only with PAINT_COLOR.
  void SetFormatColor(FormatKind kind, const CSelList* selection, int mode, COLORREF color);
  /// Gives a frame to selected texts that have none, so that their fill and line show.
  void MarkOwnColor(const CSelList* selection);
  BOOL GetSchemeEntry(short index, EngineColor* color) const;
  BOOL SetSchemeEntry(short index, const EngineColor& color);
  void CopyScheme(const CGraph& source);
  void BindColors();
  void SetWholeAreaColor(COLORREF color);
  void SetWholeTextColor(COLORREF color);
  void SetWholeLineColor(COLORREF color);
  /// White when the series has no plain colour.
  COLORREF GetSeriesColor(short series) const;
  /// The engine draws the frame only while its line has an explicit colour, which is mode 0.
  BOOL IsFrameHidden() const;
  void SetFrameHidden(BOOL hidden);

  BOOL GetGlow(const CSelList* selection) const;
  void SetGlow(const CSelList* selection, BOOL on);
  COLORREF GetGlowColor(const CSelList* selection) const;
  void SetGlowColor(const CSelList* selection, COLORREF color);
  /// 0 outer, 1 inner, 2 both.
  int GetGlowMode(const CSelList* selection) const;
  void SetGlowMode(const CSelList* selection, int index);
  int GetGlowThickness(const CSelList* selection) const;
  void SetGlowThickness(const CSelList* selection, int thickness);
  /// 0 to OPACITY_FULL.
  int GetOpacity(const CSelList* selection) const;
  void SetOpacity(const CSelList* selection, int opacity);
  /// A SeriesPosition.
  void GetMoveSeriesPosition(const CSelList* selection, int* position) const;
  void SetMoveSeriesPosition(const CSelList* selection, int position);
  /// Also empties the selection.
  void SuppressSelection(CSelList* selection, BOOL suppress, BOOL rescale);
  BOOL IsAdvancedDrawing() const;
  void EnableAdvancedDrawing(BOOL enable);
  BOOL AreVisualizeEffectUsed() const;
  void RestoreVisualizeGraph();

  // ---- Gauges (GraphGauges.cpp); bands run from 0 to 4 ----

  int GetGaugeStartAngle() const;
  void SetGaugeStartAngle(int degrees);
  int GetGaugeStopAngle() const;
  void SetGaugeStopAngle(int degrees);
  int GetGaugeThickness() const;
  void SetGaugeThickness(int thickness);
  BOOL IsGaugeBandOn(int band) const;
  void SetGaugeBandOn(int band, BOOL on);
  double GetGaugeBandStart(int band) const;
  void SetGaugeBandStart(int band, double value);
  double GetGaugeBandEnd(int band) const;
  void SetGaugeBandEnd(int band, double value);
  int GetGaugesPerRow() const;
  void SetGaugesPerRow(int count);
  BOOL GetGaugeBeveledFrame() const;
  void SetGaugeBeveledFrame(BOOL on);

  // ---- Drawing (GraphDrawing.cpp) ----
  // The members that answer a short answer TV_OK on success. A draw that does not allow advanced drawing leaves it off.

  static constexpr short kBitmapNotMade = 1;
  static constexpr short kNoBitmapGiven = 2;

  /// Draws into the environment's destination rectangle, which the caller has set to `rect`.
  short Draw(CDC* dc, int pass, CDrawEnv* env, const RECT* rect, CSelList* selection, BOOL allowAdvanced,
             BOOL drawSelection);
  short DrawTheGraph(CDrawEnv* env, short chart, short background, short annotations);
  /// Lays the chart out without painting.
  short DryRunTheGraph(CDrawEnv* env, short chart, short background, short annotations);
  /// Makes `bitmap` anew. A transparent background shows the first colour of the scheme.
  short DrawToBitmap(CDC* dc, int pass, int width, int height, CSelList* selection, BOOL allowAdvanced, CBitmap* bitmap,
                     BOOL drawSelection);
  /// Draws what `DrawToBitmap` would put in its bitmap on `memory`, whose bitmap is `size`.
  short DrawOnto(CDC* memory, int pass, SIZE size, CSelList* selection, BOOL allowAdvanced, BOOL drawSelection);
  short DrawToBitmapOnColor(CDC* dc, int pass, int width, int height, CSelList* selection, BOOL allowAdvanced,
                            CBitmap* bitmap, COLORREF background);
  /// On white; null when no bitmap can be made.
  std::unique_ptr<CBitmap> DrawToNewBitmap(CDC* dc, int width, int height);
  BOOL DrawTransparentOver(CDC* dc, int pass, const RECT* destination, CSelList* selection);
  short CheckWireframe() const;
  short ClearWireframe();
  short DrawWireframe(CDrawEnv* env);
  void CreateRisers(short count, short groups = 0);

  // ---- Placement (GraphPlacement.cpp) ----

  /// The TV_PLACE_ bits of what the chart shows.
  PlacementFlags GetPlacementFlags(BOOL full, BOOL withLegend) const;
  PlacementFlags GetAxisPlacementFlags(AxisKind axis) const;
  PlacementMode GetPlacementMode() const;
  /// Unless forced, does nothing when the user has switched automatic placement off.
  short PlaceDefaultElements(CDC* dc, CDrawEnv* env, CSelList* selection, PlacementFlags flags, int mode, BOOL force);
  void AutoPlaceElements(CDC* dc, CDrawEnv* env, CSelList* selection);
  /// Does nothing when something is selected and the legend's text is not part of it.
  void RecalcLegend(CDC* dc, CDrawEnv* env, CSelList* selection);
  /// In virtual units; empty for pies and 3D charts.
  void GetPlotRect(RECT* rect) const;
  void SetRect199(int ignored, const RECT* rect);

  // ---- Layout editing (GraphLayout.cpp) ----

  /// Dragging a riser to a new value. Points are in device units.
  void StartResizeDataObject(CDrawEnv* env, CSelList* selection, POINT point, short object, short series, short group);
  void ResizingDataObject(CDrawEnv* env, POINT point, CString* text);
  void EndResizeDataObject(CDrawEnv* env, short keep, double* value);
  /// Drops the formatting of single points; TV_ANY matches every series or group.
  void ClearHighLight(short object, short series, short group);
  void ClearQdrHighLight();
  void ClearMovableHighLightsByObjID(short object);

  short AlignInsideEdges(CDrawEnv* env, CSelList* selection);
  short AlignSelList_Bottom(CDrawEnv* env, CSelList* selection);
  short AlignSelList_Center(CDrawEnv* env, CSelList* selection);
  short AlignSelList_Left(CDrawEnv* env, CSelList* selection);
  short AlignSelList_Right(CDrawEnv* env, CSelList* selection);
  short AlignSelList_Top(CDrawEnv* env, CSelList* selection);
  short CenterOnPage(CDrawEnv* env, CSelList* selection);
  short Duplicate(CDrawEnv* env, CSelList* selection);
  short MakeSameSize(CDrawEnv* env, CSelList* selection);
  short JoinHoriz(CDrawEnv* env, CSelList* selection);
  short JoinToFirst(CDrawEnv* env, CSelList* selection);
  short JoinVert(CDrawEnv* env, CSelList* selection);
  short SizeToPicture(CDrawEnv* env, CSelList* selection);
  short Bring2Front(CSelList* selection);
  short BringForward(CSelList* selection);
  short Send2Back(CSelList* selection);
  short SendBackward(CSelList* selection);
  short Remove(CSelList* selection);

  /// Answers the size of `*packed`, which the caller frees.
  int PackSelectedAnodes(CSelList* selection, void** packed) const;
  short UnpackAndSelectAnodes(CDrawEnv* env, CSelList* selection, const void* packed);
  short CreateAnode(short kind, POINT first, POINT second);
  short CreatePolyAnode(short kind, std::span<const POINT> points);
  short CreateTextAnode(short kind, short subKind, const CString& text);

  // ---- Templates and 3D views (GraphFiles.cpp) ----
  // `parts` holds TV_PARTS_ bits. The members that answer a short answer TV_OK on success.

  /// An empty wrapper gets a graph first. Switches advanced drawing off.
  short LoadTIFFGraph(const CString& path, uint32_t parts);
  short LoadFromRamFile(const CRamFile* file, uint32_t parts);
  /// Loads a built-in template; changes nothing when it is missing or damaged.
  BOOL LoadFromResource(UINT templateId);
  short SaveTIFFGraph(const CString& path, uint32_t parts) const;
  /// Answers the number of bytes written, or -1.
  int SaveToRamFile(CRamFile* file, uint32_t parts) const;
  /// Answers 0 when the file can be written to, else -1.
  static int TestRamFile(CRamFile* file);
  /// Takes those parts of `source`. Changes nothing when `source` cannot be saved.
  BOOL ApplyTemplate(const CGraph* source, uint32_t parts);
  /// Whether both save to the same bytes.
  static BOOL CompareGraphs(const CGraph* first, const CGraph* second);

  static constexpr SIZE kThumbnailSize{80, 60};

  short GetFileDescription(CString* description) const;
  short SetFileDescription(const CString* description);
  /// A packed bitmap that the caller frees with GlobalFree, or null.
  HGLOBAL GetThumbnail() const;
  short UpdateThumbnail();

  short LoadMatrixFile(const CString& path);
  short SaveMatrixFile(const CString& path) const;
  short LoadLightingFile(const CString& path);
  short SaveLightingFile(const CString& path) const;
  /// RestoreMatrix fetches a 3D chart's view into this wrapper, and SaveMatrix stores that in the chart again.
  short SaveMatrix();
  short RestoreMatrix();
  static short GetViewAngle3D(View3DRecord* view, short index);
  /// Turns `view` into the standard view that has its angles and answers the index of that, or -1.
  static short MatchViewAngles(View3DRecord* view);
  /// `step` is a TV_VIEW_ value.
  void Customize3DView(short step, short amount);

 private:
  /// A label of the data sheet.
  struct LabelRef {
    LabelKind kind;
    short index;  ///< TV_ALL for all of the kind
  };

  static TvSelList* ListOf(const CSelList* selection);

  /// Marks the graph dirty and passes the engine's result on.
  template <class Result>
  Result Changed(Result result) {
    DirtyOffscreenFlag();
    return result;
  }

  AxisKind Resolved(AxisKind axis) const;
  std::optional<ChartObject> FindCustomLine(AxisKind axis) const;
  std::optional<ChartObject> PrepareCustomLine(AxisKind axis);
  short GetAxisDisplayFlags3D(AxisKind axis) const;
  void SetAxisDisplayFlags3D(AxisKind axis, short flags);

  bool IsSwapped() const;
  int GetLabelCount(LabelKind kind) const;
  void GetAllLabels(LabelKind kind, CString* text) const;
  void SetAllLabels(LabelKind kind, CString* text);
  std::optional<LabelRef> LabelOfElement(short object, short series, short group) const;
  void GetPointText(short object, short series, short group, CString* text) const;
  void SetPointText(short object, short series, short group, const CString* text);
  std::optional<ChartObject> PointInDataOrder(ChartObject point) const;

  bool HasSliceLabels() const;
  bool HasPointLabels() const;
  int GetCellsPerPoint() const;
  std::vector<TvCell> GetPointLabelCells() const;
  std::vector<TvCell> GetCoordinateCells(short series, short group) const;
  std::optional<double> ParseDataValue(const CString& text) const;

  struct TextGroup;
  bool IsShown(const TextGroup& group) const;
  int CountLines(const TextGroup& group) const;

  short DrawOnBackdrop(CDC* dc, int pass, SIZE size, CSelList* selection, BOOL allowAdvanced, CBitmap* bitmap,
                       BOOL drawSelection, COLORREF backdrop);
  short DrawOnBackdrop(CDC* memory, int pass, SIZE size, CSelList* selection, BOOL allowAdvanced, BOOL drawSelection,
                       COLORREF backdrop);
  COLORREF SchemeBackdrop() const;

  TvGraph* m_graph = nullptr;
  View3DRecord m_savedView{};
  TvGraph** m_hostVariable = nullptr;
  uint32_t m_textGroups = 0;  ///< what the last GetAllTexts gathered
  bool m_resizing = false;
};
