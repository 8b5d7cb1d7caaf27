#include "gridscale/GridScaleNumScaleTab.h"

#include <algorithm>
#include <limits>

#include "engine/IsOneOf.h"
#include "mfc/ScopedValue.h"
#include "resources/gridscale/GridScaleIds.h"

namespace {

constexpr double kMostIntervals = 30;
// The axis keeps its bounds within its limit, so that the span between them is a number that an interval can be judged
// by. A little beyond it, for the boxes whose ranges are open take the limit itself.
constexpr double kUnbounded = TV_SCALE_LIMIT * (1 + std::numeric_limits<double>::epsilon());

constexpr int kBoundChecks[] = {IDC_AUTO_MINIMUM, IDC_AUTO_MAXIMUM};
constexpr int kBoundEdits[] = {IDC_SCALE_MINIMUM, IDC_SCALE_MAXIMUM};
constexpr int kStepChecks[] = {IDC_AUTO_INTERVAL, IDC_AUTO_MINOR_STEPS};
constexpr int kOutOfScaleGroup[] = {IDC_OUT_OF_SCALE_GROUP, IDC_OUT_OF_SCALE_HIDE, IDC_OUT_OF_SCALE_CLIP,
                                    IDC_OUT_OF_SCALE_MARK};

constexpr ToolTip kToolTips[] = {
    {IDC_AUTO_MAXIMUM, IDS_TIP_MANUAL_MAXIMUM},           {IDC_SCALE_MAXIMUM, IDS_TIP_SCALE_MAXIMUM},
    {IDC_AUTO_MINIMUM, IDS_TIP_MANUAL_MINIMUM},           {IDC_SCALE_MINIMUM, IDS_TIP_SCALE_MINIMUM},
    {IDC_OUT_OF_SCALE_GROUP, IDS_TIP_OUT_OF_SCALE_GROUP}, {IDC_INCLUDE_ZERO, IDS_TIP_INCLUDE_ZERO},
    {IDC_LOGARITHMIC_SCALE, IDS_TIP_LOGARITHMIC_SCALE},
};

bool HasManualMinimum(const ScaleRange& range) { return IsOneOf(range.mode, RANGE_MANUAL, RANGE_MANUAL_MINIMUM); }

bool HasManualMaximum(const ScaleRange& range) { return IsOneOf(range.mode, RANGE_MANUAL, RANGE_MANUAL_MAXIMUM); }

RangeMode RangeModeOf(bool manualMinimum, bool manualMaximum) {
  if (manualMinimum) return manualMaximum ? RANGE_MANUAL : RANGE_MANUAL_MINIMUM;
  return manualMaximum ? RANGE_MANUAL_MAXIMUM : RANGE_AUTOMATIC;
}

short ClampMinorSteps(short steps) { return std::clamp<short>(steps, MIN_MINOR_STEPS, MAX_MINOR_STEPS); }

}  // namespace

CGridScaleNumScaleTab::CGridScaleNumScaleTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CAxisTab(host, env, graph) {
  Create(IDD_NUMERIC_SCALE, host);
}

const MessageMap& CGridScaleNumScaleTab::GetMessageMap() const {
  using Page = CGridScaleNumScaleTab;
  static const MessageMap map{CAxisTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_DESCENDING_AXIS, &Page::OnDescending),
                                  on::Clicked(IDC_OUT_OF_SCALE_HIDE, &Page::OnOutOfScale),
                                  on::Clicked(IDC_INCLUDE_ZERO, &Page::OnIncludeZero),
                                  on::Clicked(IDC_LOGARITHMIC_SCALE, &Page::OnLogarithmic),
                                  on::Clicked(IDC_AUTO_MINIMUM, &Page::OnAutoBound),
                                  on::Clicked(IDC_AUTO_MAXIMUM, &Page::OnAutoBound),
                                  on::Clicked(IDC_AUTO_INTERVAL, &Page::OnAutoSteps),
                                  on::Clicked(IDC_AUTO_MINOR_STEPS, &Page::OnAutoSteps),
                                  on::EditChange(IDC_SCALE_MINIMUM, &Page::OnBoundChange),
                                  on::EditChange(IDC_SCALE_MAXIMUM, &Page::OnBoundChange),
                                  on::EditChange(IDC_MAJOR_INTERVAL, &Page::OnStepsChange),
                                  on::EditChange(IDC_MINOR_STEPS, &Page::OnStepsChange),
                                  on::Control(EN_KILLFOCUS, IDC_SCALE_MINIMUM, &Page::OnMinimumKillFocus),
                                  on::Control(EN_KILLFOCUS, IDC_SCALE_MAXIMUM, &Page::OnMaximumKillFocus),
                                  on::Notify(TCN_SELCHANGING, IDC_TABS, &Page::OnTabSelChanging),
                              }};
  return map;
}

std::span<const ToolTip> CGridScaleNumScaleTab::ToolTips() const { return kToolTips; }

void CGridScaleNumScaleTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_SCALE_MINIMUM, m_minimum);
  DDX_Control(exchange, IDC_SCALE_MAXIMUM, m_maximum);
  DDX_Control(exchange, IDC_MAJOR_INTERVAL, m_interval);
  DDX_Control(exchange, IDC_MINOR_STEPS, m_minorSteps);
}

BOOL CGridScaleNumScaleTab::OnInitDialog() {
  CAxisTab::OnInitDialog();
  const AxisKind axis = GetCurrentAxis();
  using enum ChartFamily;
  if (axis == AxisKind::Group && IsOneOf(Family(), Column, Area, Stock, Line, Gauge)) {
    SetHelpID(HID_NUMERIC_GROUP_SCALE);
  }

  InitOutOfScaleCheck();
  Tick(IDC_LOGARITHMIC_SCALE, IsLogarithmic());
  Enable(IDC_LOGARITHMIC_SCALE, !IsPercentScale());
  Tick(IDC_DESCENDING_AXIS, Graph().IsAxisDescending(axis) > 0);
  Enable(IDC_DESCENDING_AXIS, !Graph().Is3D());
  if (Graph().Is3D()) Hide({IDC_AUTO_MINOR_STEPS, IDC_MINOR_STEPS});
  m_minorSteps.SetRealMode(FALSE);
  m_minorSteps.SetRange(MIN_MINOR_STEPS, MAX_MINOR_STEPS);

  ShowBounds();
  ShowSteps();
  KeepDrawnScale();
  AdoptManualInterval(axis);
  return TRUE;
}

// The bounds too: Enter takes no focus from them, and would let the scale collapse to nothing.
BOOL CGridScaleNumScaleTab::ValidatePage() {
  // Enter leaves the maximum where it was typed.
  if (m_maximum.HasFocus()) FitIntervalToRange();
  return AcceptEntry(m_minimum) && AcceptEntry(m_maximum) && AcceptEntry(m_interval) && AcceptEntry(m_minorSteps);
}

void CGridScaleNumScaleTab::OnTabSelChanging(NMHDR*, LRESULT* refuse) { *refuse = !ValidatePage(); }

CGridScaleNumScaleTab::DrawnScale CGridScaleNumScaleTab::GetDrawnScale() const {
  DrawnScale scale;
  Graph().GetAxisScaleMinMax(GetCurrentAxis(), &scale.low, &scale.high, nullptr);
  Graph().GetAxisScaleSteps(GetCurrentAxis(), &scale.step, &scale.minorSteps);
  return scale;
}

// The plain radar shares its minor type with the percent charts, but not their fixed scale.
bool CGridScaleNumScaleTab::IsPercentScale() const { return Graph().IsPercentChart() && !Graph().IsRadarChart(); }

// ---- From the graph to the controls ----

void CGridScaleNumScaleTab::ShowBounds() {
  const ScopedValue showing(m_showing, true);
  const ScaleRange range = Graph().GetScaleRange(GetCurrentAxis());
  const DrawnScale drawn = GetDrawnScale();
  const bool logarithmic = IsLogarithmic();
  const bool adjustable = !logarithmic && !IsPercentScale();

  m_minimum.SetValue(drawn.low);
  m_maximum.SetValue(drawn.high);
  KeepBoundsApart(drawn.low, drawn.high);
  for (CNumberEdit* edit : {&m_minimum, &m_maximum}) edit->SetLowerLimit(logarithmic, drawn.low);

  Enable(kBoundChecks, adjustable);
  Tick(IDC_AUTO_MINIMUM, adjustable && !HasManualMinimum(range));
  Tick(IDC_AUTO_MAXIMUM, adjustable && !HasManualMaximum(range));
  Enable(IDC_SCALE_MINIMUM, adjustable && HasManualMinimum(range));
  Enable(IDC_SCALE_MAXIMUM, adjustable && HasManualMaximum(range));
  Tick(IDC_INCLUDE_ZERO, !logarithmic && Graph().IsZeroAlwaysIncluded(GetCurrentAxis()));
  EnableIncludeZero();
}

void CGridScaleNumScaleTab::ShowSteps() {
  const ScopedValue showing(m_showing, true);
  const DrawnScale drawn = GetDrawnScale();
  const MajorIntervalInfo major = Graph().GetMajorInterval(GetCurrentAxis());
  const short minorSteps = Graph().GetScaleInfo(GetCurrentAxis()).minorSteps;

  SetIntervalRange(drawn.Span(), drawn.step);
  m_interval.SetValue(drawn.step);
  m_minorSteps.SetValue(drawn.minorSteps);

  Tick(IDC_AUTO_INTERVAL, !major.manual);
  // A stored count of 0 is not the automatic 1, though the axis draws it as 1.
  Tick(IDC_AUTO_MINOR_STEPS, minorSteps == MIN_MINOR_STEPS || IsLogarithmic());
  EnableStepControls();
  if (IsLogarithmic()) ShowDrawnValues();
}

// The chart may come from a host or a file with a bound beyond the axis's reach, bounds that meet, an interval that
// the axis cannot draw or a count of minor steps out of range. The boxes show what the axis draws instead, and that is
// what OK is to hand back. A chart that the axis draws as it is stored is left as it is.
void CGridScaleNumScaleTab::KeepDrawnScale() {
  if (IsLogarithmic()) return;
  const AxisKind axis = GetCurrentAxis();
  const DrawnScale drawn = GetDrawnScale();

  ScaleRange range = Graph().GetScaleRange(axis);
  const bool minimumMoved = HasManualMinimum(range) && range.minimum != drawn.low;
  const bool maximumMoved = HasManualMaximum(range) && range.maximum != drawn.high;
  if (!IsPercentScale() && (minimumMoved || maximumMoved)) {
    if (minimumMoved) range.minimum = drawn.low;
    if (maximumMoved) range.maximum = drawn.high;
    Graph().SetScaleRange(axis, range);
  }

  MajorIntervalInfo major = Graph().GetMajorInterval(axis);
  if (major.manual && major.interval != drawn.step) {
    major.interval = drawn.step;
    Graph().SetMajorInterval(axis, major);
  }

  ScaleInfo scale = Graph().GetScaleInfo(axis);
  if (scale.minorSteps != drawn.minorSteps) {
    scale.minorSteps = drawn.minorSteps;
    Graph().SetScaleInfo(axis, scale);
  }
}

// Every change of the scale may move what the engine chooses, and the box of an automatic value is to show what the
// axis is drawn with: unticking its check keeps that value.
void CGridScaleNumScaleTab::ShowDrawnValues() {
  const ScopedValue showing(m_showing, true);
  // The engine alone sets a logarithmic scale, in decades, which none of the boxes could tell.
  if (IsLogarithmic()) {
    for (CNumberEdit* edit : {&m_minimum, &m_maximum, &m_interval, &m_minorSteps}) edit->SetWindowText(L"");
    return;
  }
  const DrawnScale drawn = GetDrawnScale();
  if (IsTicked(IDC_AUTO_MINIMUM)) m_minimum.SetValue(drawn.low);
  if (IsTicked(IDC_AUTO_MAXIMUM)) m_maximum.SetValue(drawn.high);
  if (IsTicked(IDC_AUTO_INTERVAL)) {
    SetIntervalRange(drawn.Span(), drawn.step);
    m_interval.SetValue(drawn.step);
  }
  if (IsTicked(IDC_AUTO_MINOR_STEPS)) m_minorSteps.SetValue(drawn.minorSteps);
}

void CGridScaleNumScaleTab::EnableStepControls() {
  const bool linear = !IsLogarithmic();
  Enable(kStepChecks, linear);
  Enable(IDC_MAJOR_INTERVAL, linear && !IsTicked(IDC_AUTO_INTERVAL));
  Enable(IDC_MINOR_STEPS, linear && !IsTicked(IDC_AUTO_MINOR_STEPS));
}

void CGridScaleNumScaleTab::EnableIncludeZero() {
  const ScaleRange range = Graph().GetScaleRange(GetCurrentAxis());
  const bool zeroIsShutOut =
      (HasManualMaximum(range) && range.maximum < 0) || (HasManualMinimum(range) && range.minimum > 0);
  Enable(IDC_INCLUDE_ZERO, !IsLogarithmic() && !zeroIsShutOut);
}

void CGridScaleNumScaleTab::KeepBoundsApart(double low, double high) {
  m_minimum.SetRange(-kUnbounded, high, TRUE);
  m_maximum.SetRange(low, kUnbounded, TRUE);
}

void CGridScaleNumScaleTab::SetIntervalRange(double span, double shown) {
  // Rounded as the edit shows them, or it would refuse the very limits that it names, or the interval it shows.
  const auto asShown = [this](double value) { return m_interval.ParseText(m_interval.FormatValue(value)); };
  m_interval.SetRange(asShown(std::min(span / kMostIntervals, shown)), asShown(std::max(span, shown)));
}

// ---- The bounds ----

void CGridScaleNumScaleTab::SetMaxManual(bool manual) {
  ScaleRange range = Graph().GetScaleRange(GetCurrentAxis());
  range.mode = RangeModeOf(HasManualMinimum(range), manual);
  Graph().SetScaleRange(GetCurrentAxis(), range);
}

void CGridScaleNumScaleTab::SetMinManual(bool manual) {
  ScaleRange range = Graph().GetScaleRange(GetCurrentAxis());
  range.mode = RangeModeOf(manual, HasManualMaximum(range));
  Graph().SetScaleRange(GetCurrentAxis(), range);
}

void CGridScaleNumScaleTab::OnAutoBound(UINT checkId) {
  const bool autoMinimum = IsTicked(IDC_AUTO_MINIMUM);
  const bool autoMaximum = IsTicked(IDC_AUTO_MAXIMUM);
  SetMinManual(!autoMinimum);
  SetMaxManual(!autoMaximum);
  Enable(IDC_SCALE_MINIMUM, !autoMinimum);
  Enable(IDC_SCALE_MAXIMUM, !autoMaximum);
  if (HasControl(IDC_OUT_OF_SCALE_GROUP)) Enable(kOutOfScaleGroup, !autoMinimum || !autoMaximum);

  const DrawnScale drawn = GetDrawnScale();
  if (autoMinimum || autoMaximum) {
    m_minimum.SetRange(-kUnbounded, kUnbounded);
    m_maximum.SetRange(-kUnbounded, kUnbounded);
  } else {
    KeepBoundsApart(drawn.low, drawn.high);
  }
  if (autoMinimum || checkId == IDC_AUTO_MINIMUM) m_minimum.SetValue(drawn.low);
  if (autoMaximum || checkId == IDC_AUTO_MAXIMUM) m_maximum.SetValue(drawn.high);
  OnRangeChanged(drawn.high, drawn.low);
  ShowDrawnValues();
  UpdatePreview(FALSE);
}

void CGridScaleNumScaleTab::OnBoundChange(UINT editId) {
  if (m_showing) return;
  ScaleRange range = Graph().GetScaleRange(GetCurrentAxis());
  if (editId == IDC_SCALE_MAXIMUM) {
    range.maximum = m_maximum.GetValue();
  } else {
    range.minimum = m_minimum.GetValue();
  }
  Graph().SetScaleRange(GetCurrentAxis(), range);
  EnableIncludeZero();

  // A manual interval is judged once the bound is typed to its end: on the way to 200, a maximum passes 2 and 20.
  const double span = GetDrawnScale().Span();
  SetIntervalRange(span, span);
  ShowDrawnValues();
  UpdatePreview(FALSE);
}

// An edit has checked itself by now, so its entry is the one to fall back to, and it limits the other bound.

void CGridScaleNumScaleTab::OnMinimumKillFocus() {
  if (AreBothBoundsTyped() && m_minimum.IsValid()) m_maximum.SetRange(m_minimum.GetValue(), kUnbounded, TRUE);
}

void CGridScaleNumScaleTab::OnMaximumKillFocus() {
  if (AreBothBoundsTyped() && m_maximum.IsValid()) m_minimum.SetRange(-kUnbounded, m_maximum.GetValue(), TRUE);
  FitIntervalToRange();
}

void CGridScaleNumScaleTab::FitIntervalToRange() {
  const DrawnScale drawn = GetDrawnScale();
  OnRangeChanged(drawn.high, drawn.low);
}

void CGridScaleNumScaleTab::OnRangeChanged(double maximum, double minimum) {
  const double span = maximum - minimum;
  // A bound that is half typed may lie beyond the other one.
  if (span <= 0) return;
  SetIntervalRange(span, span);
  if (!IsTicked(IDC_AUTO_INTERVAL) && !m_interval.IsValid()) m_interval.SetValue(span / 2);
}

// ---- The steps ----

void CGridScaleNumScaleTab::SetIntervalAuto(bool automatic, AxisKind axis) {
  MajorIntervalInfo major = Graph().GetMajorInterval(axis);
  // The check of the minor steps comes here too, and is to leave a typed interval alone.
  if (major.manual && !automatic) return;
  major.manual = !automatic;
  major.interval = GetDrawnScale().step;
  Graph().SetMajorInterval(axis, major);
  if (major.manual) m_interval.SetValue(major.interval);
  AdoptManualInterval(axis);
}

void CGridScaleNumScaleTab::AdoptManualInterval(AxisKind axis) {
  ScaleInfo scale = Graph().GetScaleInfo(axis);
  if (!scale.automaticInterval || scale.logarithmic || !Graph().GetMajorInterval(axis).manual) return;
  scale.automaticInterval = FALSE;
  Graph().SetScaleInfo(axis, scale);
}

void CGridScaleNumScaleTab::SetMinorAuto(bool automatic, AxisKind axis) {
  ScaleInfo scale = Graph().GetScaleInfo(axis);
  scale.minorSteps = ClampMinorSteps(automatic ? short{MIN_MINOR_STEPS} : scale.minorSteps);
  Graph().SetScaleInfo(axis, scale);
  m_minorSteps.SetValue(scale.minorSteps);
}

void CGridScaleNumScaleTab::OnAutoSteps() {
  SetIntervalAuto(IsTicked(IDC_AUTO_INTERVAL), GetCurrentAxis());
  SetMinorAuto(IsTicked(IDC_AUTO_MINOR_STEPS), GetCurrentAxis());
  EnableStepControls();
  ShowDrawnValues();
  UpdatePreview(FALSE);
}

void CGridScaleNumScaleTab::OnStepsChange() {
  if (m_showing) return;
  const AxisKind axis = GetCurrentAxis();
  MajorIntervalInfo major = Graph().GetMajorInterval(axis);
  major.interval = m_interval.GetValue();
  Graph().SetMajorInterval(axis, major);

  ScaleInfo scale = Graph().GetScaleInfo(axis);
  scale.minorSteps = ClampMinorSteps(static_cast<short>(m_minorSteps.GetValue()));
  Graph().SetScaleInfo(axis, scale);
  UpdatePreview(FALSE);
}

// ---- The kind of scale ----

void CGridScaleNumScaleTab::OnLogarithmic() {
  const AxisKind axis = GetCurrentAxis();
  Graph().SetLogScale(axis, IsTicked(IDC_LOGARITHMIC_SCALE));
  if (IsLogarithmic()) {
    SetMinManual(false);
    SetMaxManual(false);
    Tick(kBoundChecks);
    Disable(kBoundChecks);
    Disable(kBoundEdits);
    Tick(IDC_INCLUDE_ZERO, false);
    EnableIncludeZero();
    Tick(kStepChecks);
    OnAutoSteps();
  } else {
    ShowBounds();
    ShowSteps();
    UpdatePreview(FALSE);
  }
}

void CGridScaleNumScaleTab::OnIncludeZero() {
  Graph().SetZeroAlwaysIncluded(GetCurrentAxis(), IsTicked(IDC_INCLUDE_ZERO));
  // An interval chosen for values around 1000 would cover a scale from zero with gridlines.
  const DrawnScale drawn = GetDrawnScale();
  OnRangeChanged(drawn.high, drawn.low);
  ShowDrawnValues();
  UpdatePreview(FALSE);
}

void CGridScaleNumScaleTab::OnDescending() {
  Graph().SetAxisDescending(GetCurrentAxis(), IsTicked(IDC_DESCENDING_AXIS));
  UpdatePreview(FALSE);
}
