#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/Graph.h"
#include "engine/Sellist.h"
#include "framework/BaseDialog.h"
#include "framework/ChartFamily.h"
#include "framework/OptionsPageKind.h"
#include "resources/common/OptionGroupIds.h"

/// How one series is drawn, whatever the chart's type.
enum class SeriesDisplayKind { ChartDefault = 0, Line = 1, Riser = 2, Area = 3 };

/// What `CBasePageTab::ApplyLayout` can do to the chart type.
enum class LayoutChange {
  Clustered = 0,
  Stacked = 1,
  Percent = 2,
  Overlaid = 3,
  True3D = 4,
  DualAxesOn = 5,
  SplitOn = 6,
  DualAxesOff = 7,
  SplitOff = 8,
};

/// Whether the labels that `selection` shows hold numbers, so that a number format matters to them.
bool DataLabelsShowNumbers(const CGraph& graph, const CSelList* selection);

/// The base of every tab page: a child dialog that writes each change into a working graph at once, and talks to its
/// host by the messages of Messages.h.
///
/// It also runs the groups of controls that several pages show (groups/). A page arms one by calling its `Init...`
/// from `OnInitDialog`; from then on the group sees its controls' commands before the page's message map does.
///
/// A page creates its window in its own constructor, so it must be `final`, and its members must be ready by then.
class CBasePageTab : public CBaseDialog {
 public:
  /// A null selection stands for the whole graph. Nothing is owned.
  CBasePageTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection);

  LRESULT UpdatePreview(BOOL now) override;
  /// Sets the controls from the graph again.
  virtual void RefreshFromGraph() {}
  /// Whether the page may be left.
  virtual BOOL ValidatePage() { return TRUE; }

 protected:
  const MessageMap& GetMessageMap() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  CWnd* Host() const { return m_host; }
  CDrawEnv* Env() const { return m_env; }
  CGraph& Graph() const { return *m_graph; }
  CSelList* Selection() const { return m_selection; }
  /// The first selected element; TV_ALL thrice without a selection.
  const ElementIds& FirstSelected() const { return m_firstSelected; }
  ChartFamily Family() const { return GetChartFamily(m_graph); }

  void EnableTab(OptionsPageKind kind, BOOL enable);
  AxisKind GetCurrentAxis() const;

  // Controls that simply stand for one attribute, of the selection when the page has one. Binding shows the value;
  // from then on each change is written and previewed, before the page's message map hears of it.

  void BindCheck(int id, Attr<short> attribute);
  /// The attribute holds `factor` times what the user sees. A page that overrides `GetSliderValue` or
  /// `OnSliderChanged` for other sliders passes the bound ones on to this class.
  void BindSlider(const SliderTriple& triple, Attr<short> attribute, int factor = 1);
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;

  BOOL IsLegendShown() const;
  /// A legend that comes back takes the place that it had.
  void ShowLegend(BOOL show);
  /// Where the chart says it is; one that the user has moved stays there.
  void PlaceLegendAgain();
  void PlaceDefaultElements(PlacementFlags flags, int mode);
  void RestoreSlices();
  /// Writes a number format; a pie's total takes it too.
  void SetSelectionAttr(Attr<NumberFormat> attribute, const NumberFormat& format);
  /// Enables the "Numbers" tabs while the data labels show numbers.
  void UpdateNumbersTabs();

  // Single checks that several pages show. A page maps the handlers itself.

  virtual void OnLeftWall();
  virtual void OnRightWall();
  virtual void OnFloor();
  virtual void InitSwapSeriesGroupsCheck();
  virtual void OnSwapSeriesGroups();
  void OnShowZeroLine();
  void InitGridsOnTopCheck();

  // What the groups tell their page.

  virtual void EnableMarkerControls(BOOL /*markersShown*/) {}
  virtual void EnableDepthControls(BOOL /*depthUsed*/) {}
  virtual void OnShapeChanged(int /*shape*/) {}
  virtual void OnShowSeriesAsChanged(SeriesDisplayKind /*kind*/) {}
  virtual void OnShowDataLabels(BOOL /*shown*/) {}

  // groups/Layout.cpp, groups/DualAxes.cpp

  void InitLayoutRadios();
  void ApplyLayout(LayoutChange change);
  void InitDualAxesChecks(BOOL allowSplit);
  /// Puts the later half of the series on the second axis, unless each axis has some already.
  void SplitSeriesAcrossAxes();

  // groups/Variants.cpp, groups/Stock.cpp, groups/Pie.cpp

  void InitOrientationRadios();
  void InitScatterFormatRadios();
  void InitBubbleFormatRadios();
  void InitSurfaceKindRadios();
  void InitStockKindRadios();
  void InitPieKindRadios();
  void ClearPieKindRadios();
  void InitCircularPie2DCheck();
  void InitFunnel2DCheck();

  // groups/Depth.cpp

  void InitUseDepthCheck(int checkId);
  void OnUseDepth();
  void InitAdvancedDrawingCheck();

  // groups/Markers.cpp, groups/Lines.cpp, groups/Shapes.cpp, groups/SeriesDisplay.cpp

  void InitShowMarkersCheck(int checkId);
  BOOL IsShowMarkers() const;
  /// Also puts the marker shape back to a rectangle.
  void SetMarkersShown(BOOL shown);
  void RefreshMarkerControls();

  struct ConnectSmoothState {
    bool connected;
    bool smooth;
  };
  void InitConnectSmoothChecks(BOOL connect, BOOL smooth);
  ConnectSmoothState GetConnectSmoothState() const;
  void SetLinesShown(BOOL shown);
  void RefreshLineStyleControls();

  void InitShapeCombo(int comboId);
  void FillShapeCombo();
  /// A MarkerShape, or for the risers of a 3D chart a ChartMinor.
  void SetShape(int shape);

  void InitShowSeriesAsCombo(int comboId);
  /// With `resolveDefault`, a series that follows the chart type gives the kind of that type.
  SeriesDisplayKind GetSeriesDisplayKind(BOOL resolveDefault) const;
  void SetSeriesDisplay(SeriesDisplayKind kind);

  // groups/DropLines.cpp, groups/DataLabels.cpp, groups/OutOfScale.cpp

  void Init3DScatterDropLines();
  void InitDataLabelsCheck();
  void InitOutOfScaleRadios(BOOL enable);
  short GetOutOfScaleAll() const;
  void SetOutOfScaleAll(short mode);

 private:
  enum Group {
    kLayout,
    kDualAxes,
    kSplitAxes,
    kDataLabels,
    kConnectLines,
    kOrientation,
    kScatterFormat,
    kBubbleFormat,
    kSurfaceKind,
    kPieKind,
    kFlatPie,
    kOutOfScale,
    kAdvancedDrawing,
    kDropLines,
    kStockKind,
    kGroupCount,
  };

  struct Binding {
    int control;
    Attr<short> attribute;
    int factor = 1;
  };

  /// Not -1, which is the id of every plain label.
  static constexpr int kNoControl = -2;

  bool RunGroups(int id, UINT notification);
  void RunArmedGroups(int clickedId);
  void WriteCheck(int id, Attr<short> attribute);
  void OnCreateChart();

  // Each group's answer to a click on any button of the page.
  void OnLayoutClick(int id);
  void OnDualAxesClick(int id);
  void OnSplitAxesClick(int id);
  void OnDataLabelsClick(int id);
  void OnConnectLinesClick(int id);
  void OnOrientationClick(int id);
  void OnScatterFormatClick(int id);
  void OnBubbleFormatClick(int id);
  void OnSurfaceKindClick(int id);
  void OnPieKindClick(int id);
  void OnFlatPieClick(int id);
  void OnOutOfScaleClick(int id);
  void OnAdvancedDrawingClick(int id);
  void OnDropLinesClick(int id);
  void OnStockKindClick(int id);

  void OnShowMarkers();
  void OnLineStyle();
  void OnShapeSelected();
  void OnShowSeriesAs();

  void RefreshDualAxesChecks();
  void ShowPieKind(int radioId, bool proportional);
  void EnableProportionalPies();
  void ShowMarkerState(BOOL shown);
  int GetShape() const;
  void SetSelected3DShape(short shape);
  short GetLineFlags() const;
  void SetLineFlags(short flags);
  void SetLineFlag(SeriesLineFlag flag, bool on);

  CWnd* m_host;
  CDrawEnv* m_env;
  CGraph* m_graph;
  CSelList* m_selection;
  ElementIds m_firstSelected{TV_ALL, TV_ALL, TV_ALL};

  std::vector<Binding> m_boundChecks;
  std::vector<Binding> m_boundSliders;
  std::bitset<kGroupCount> m_armed;
  std::optional<bool> m_hasMarkerControls;
  int m_showMarkersCheck = kNoControl;
  int m_shapeCombo = kNoControl;
  int m_showSeriesAsCombo = kNoControl;
  int m_useDepthCheck = kNoControl;
};
