#include "gridscale/GridScaleTimeScaleTab.h"

#include <algorithm>

#include "controls/CalendarNames.h"
#include "engine/Drawenv.h"
#include "framework/Messages.h"
#include "mfc/ScopedValue.h"

namespace {

constexpr int kLastCalendarYear = 3000;
/// `CGraph::SetTimeAxisInfo` answers a date outside these by discarding the whole scale.
constexpr double kFirstSerial = 1;
constexpr double kLastSerial = 300000;

struct AutomaticCheck {
  int id;
  short TimeAxisInfo::*flag;
};

constexpr AutomaticCheck kAutomaticChecks[] = {
    {IDC_TIME_AUTO_MINIMUM, &TimeAxisInfo::autoMinimum}, {IDC_TIME_AUTO_MAXIMUM, &TimeAxisInfo::autoMaximum},
    {IDC_TIME_AUTO_BASE, &TimeAxisInfo::autoBaseUnit},   {IDC_TIME_AUTO_MAJOR, &TimeAxisInfo::autoMajor},
    {IDC_TIME_AUTO_MINOR, &TimeAxisInfo::autoMinor},
};

bool IsEmpty(const CNumberEdit& edit) { return edit.GetWindowTextLength() == 0; }

}  // namespace

CGridScaleTimeScaleTab::CGridScaleTimeScaleTab(CWnd* host, CDrawEnv* env, CGraph* graph) : CAxisTab(host, env, graph) {
  Create(IDD_TIME_SCALE, host);
}

const MessageMap& CGridScaleTimeScaleTab::GetMessageMap() const {
  using Page = CGridScaleTimeScaleTab;
  static const MessageMap map{CAxisTab::GetMessageMap(),
                              {
                                  on::ClickedRange(IDC_TIME_AUTO_MINIMUM, IDC_TIME_AUTO_MINOR, &Page::OnAutomatic),
                                  on::ClickedRange(IDC_TIME_MINIMUM, IDC_TIME_MAXIMUM, &Page::OnOpenCalendar),
                                  on::SelChange(IDC_TIME_BASE_UNIT, &Page::OnBaseUnit),
                                  on::SelChange(IDC_TIME_MAJOR_UNIT, &Page::OnMajorUnit),
                                  on::SelChange(IDC_TIME_MINOR_UNIT, &Page::OnMinorUnit),
                                  on::EditChange(IDC_TIME_MAJOR_COUNT, &Page::OnMajorCountChange),
                                  on::EditChange(IDC_TIME_MINOR_COUNT, &Page::OnMinorCountChange),
                                  on::Control(EN_KILLFOCUS, IDC_TIME_MAJOR_COUNT, &Page::OnMajorCountKillFocus),
                                  on::Control(EN_KILLFOCUS, IDC_TIME_MINOR_COUNT, &Page::OnMinorCountKillFocus),
                                  on::Message(SECPopupCalendar::kDayChosen, &Page::OnCalendarClosed),
                                  on::Message(SECPopupCalendar::kConfirmed, &Page::OnCalendarClosed),
                                  on::Message(SECPopupCalendar::kCancelled, &Page::OnCalendarClosed),
                              }};
  return map;
}

// An empty count is refilled here, ahead of the edit's own check, which would take it for 0 and complain.
LRESULT CGridScaleTimeScaleTab::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS) {
    if (IsEmpty(m_majorCount)) ShowMajorStep(ReadScale());
    if (IsEmpty(m_minorCount)) ShowMinorStep(ReadScale());
  }
  return CAxisTab::WindowProc(message, wParam, lParam);
}

void CGridScaleTimeScaleTab::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_TIME_MAJOR_COUNT, m_majorCount);
  DDX_Control(exchange, IDC_TIME_MINOR_COUNT, m_minorCount);
}

BOOL CGridScaleTimeScaleTab::OnInitDialog() {
  CAxisTab::OnInitDialog();
  LayOut();
  TimeAxisInfo scale = ReadScale();
  for (const AutomaticCheck& check : kAutomaticChecks) Tick(check.id, scale.*check.flag);
  EnableManualControls();
  for (Limit* limit : {&m_minimum, &m_maximum}) {
    ShowDate(*limit, ClampDate(CalendarDate::FromSerial(scale.*limit->date)));
  }

  Combo(IDC_TIME_BASE_UNIT).SetCurSel(scale.baseUnit);
  m_majorCount.SetRealMode(FALSE);
  m_minorCount.SetRealMode(FALSE);
  ShowMajorStep(scale);
  if (NormalizeMinor(scale)) {
    Graph().SetTimeAxisInfo(scale);
    UpdatePreview(FALSE);
  }
  return TRUE;
}

BOOL CGridScaleTimeScaleTab::ValidatePage() {
  if (!AcceptEntry(m_majorCount)) return FALSE;
  // Enter leaves the focus in the major count, so the minor step may not have followed it yet.
  if (m_majorCount.HasFocus()) Refresh(true);
  return AcceptEntry(m_minorCount);
}

TimeAxisInfo CGridScaleTimeScaleTab::ReadScale() const {
  TimeAxisInfo scale = Graph().GetTimeAxisInfo();
  for (short* unit : {&scale.baseUnit, &scale.majorUnit, &scale.minorUnit}) *unit = ToTimeUnit(*unit);
  scale.majorCount = std::clamp<short>(scale.majorCount, 1, GetMaxCount(scale.majorUnit));
  return scale;
}

// Where there is no preview to draw: while the dialog is hidden, or for a chart with many points.
void CGridScaleTimeScaleTab::LayOut() {
  // Not the host's environment, which remembers the last chart that was laid out in it.
  CDrawEnv env;
  Graph().DryRunTheGraph(&env, TRUE, FALSE, FALSE);
}

// ---- From the graph to the controls ----

void CGridScaleTimeScaleTab::EnableManualControls() {
  Enable(IDC_TIME_MINIMUM, !IsTicked(IDC_TIME_AUTO_MINIMUM));
  Enable(IDC_TIME_MAXIMUM, !IsTicked(IDC_TIME_AUTO_MAXIMUM));
  Enable(IDC_TIME_BASE_UNIT, !IsTicked(IDC_TIME_AUTO_BASE));
  Enable({IDC_TIME_MAJOR_COUNT, IDC_TIME_MAJOR_UNIT}, !IsTicked(IDC_TIME_AUTO_MAJOR));
  Enable({IDC_TIME_MINOR_COUNT, IDC_TIME_MINOR_UNIT}, !IsTicked(IDC_TIME_AUTO_MINOR));
}

void CGridScaleTimeScaleTab::ShowDate(Limit& limit, const CalendarDate& date) {
  SetDlgItemText(limit.button, FormatDate(date));
  limit.shown = date.Serial();
}

void CGridScaleTimeScaleTab::ShowMajorStep(const TimeAxisInfo& scale) {
  const ScopedValue showing(m_showing, true);
  Combo(IDC_TIME_MAJOR_UNIT).SetCurSel(scale.majorUnit);
  m_majorCount.SetRange(1, GetMaxCount(scale.majorUnit));
  m_majorCount.SetValue(scale.majorCount);
}

void CGridScaleTimeScaleTab::ShowMinorStep(const TimeAxisInfo& scale) {
  const ScopedValue showing(m_showing, true);
  Combo(IDC_TIME_MINOR_UNIT).SetCurSel(scale.minorUnit);
  m_minorCount.SetRange(1, std::max<short>(GetMaxMinorCount(scale), 1));
  m_minorCount.SetValue(scale.minorCount);
}

bool CGridScaleTimeScaleTab::NormalizeMinor(TimeAxisInfo& scale) {
  const TimeAxisInfo before = scale;
  NormalizeMinorStep(scale);
  ShowMinorStep(scale);
  return scale != before;
}

// The engine chooses the automatic units and steps as it lays the chart out, which drawing the preview does.
void CGridScaleTimeScaleTab::Refresh(bool normalize) {
  const bool drawn = UpdatePreview(TRUE) == kPreviewDrawn;
  if (!drawn) LayOut();
  TimeAxisInfo scale = ReadScale();
  if (scale.autoBaseUnit) Combo(IDC_TIME_BASE_UNIT).SetCurSel(scale.baseUnit);
  if (scale.autoMajor) ShowMajorStep(scale);
  bool changed = false;
  if (scale.autoMinor) {
    ShowMinorStep(scale);
  } else if (normalize && NormalizeMinor(scale)) {
    Graph().SetTimeAxisInfo(scale);
    changed = true;
  }
  if (!drawn || changed) UpdatePreview(FALSE);
}

// ---- Units and counts ----

void CGridScaleTimeScaleTab::OnAutomatic(UINT checkId) {
  const bool automatic = IsTicked(checkId);
  TimeAxisInfo scale = ReadScale();
  scale.*std::ranges::find(kAutomaticChecks, static_cast<int>(checkId), &AutomaticCheck::id)->flag = automatic;
  if (!automatic) {
    if (checkId == IDC_TIME_AUTO_MINIMUM) scale.minimum = m_minimum.shown;
    if (checkId == IDC_TIME_AUTO_MAXIMUM) scale.maximum = m_maximum.shown;
    if (checkId == IDC_TIME_AUTO_BASE) scale.baseUnit = ToTimeUnit(Combo(IDC_TIME_BASE_UNIT).GetCurSel());
  }
  Graph().SetTimeAxisInfo(scale);
  Refresh(true);
  EnableManualControls();
}

void CGridScaleTimeScaleTab::OnBaseUnit() {
  TimeAxisInfo scale = ReadScale();
  scale.baseUnit = ToTimeUnit(Combo(IDC_TIME_BASE_UNIT).GetCurSel());
  Graph().SetTimeAxisInfo(scale);
  Refresh(false);
}

void CGridScaleTimeScaleTab::OnMajorUnit() {
  TimeAxisInfo scale = ReadScale();
  scale.majorUnit = ToTimeUnit(Combo(IDC_TIME_MAJOR_UNIT).GetCurSel());
  scale.majorCount = std::min(scale.majorCount, GetMaxCount(scale.majorUnit));
  ShowMajorStep(scale);
  Graph().SetTimeAxisInfo(scale);
  Refresh(true);
}

void CGridScaleTimeScaleTab::OnMinorUnit() {
  TimeAxisInfo scale = ReadScale();
  scale.minorUnit = ToTimeUnit(Combo(IDC_TIME_MINOR_UNIT).GetCurSel());
  NormalizeMinor(scale);
  Graph().SetTimeAxisInfo(scale);
  UpdatePreview(FALSE);
}

void CGridScaleTimeScaleTab::OnMajorCountChange() {
  if (m_showing || IsEmpty(m_majorCount)) return;
  TimeAxisInfo scale = ReadScale();
  scale.majorCount = static_cast<short>(m_majorCount.GetValue());
  Graph().SetTimeAxisInfo(scale);
  Refresh(false);
}

void CGridScaleTimeScaleTab::OnMinorCountChange() {
  if (m_showing || IsEmpty(m_minorCount)) return;
  TimeAxisInfo scale = ReadScale();
  scale.minorCount = static_cast<short>(m_minorCount.GetValue());
  Graph().SetTimeAxisInfo(scale);
  UpdatePreview(FALSE);
}

// What was typed is in the graph by now, and becomes the count that a bad entry falls back to.

void CGridScaleTimeScaleTab::OnMajorCountKillFocus() {
  m_majorCount.UpdateValue();
  Refresh(true);
}

void CGridScaleTimeScaleTab::OnMinorCountKillFocus() { m_minorCount.UpdateValue(); }

// ---- Dates ----

void CGridScaleTimeScaleTab::OnOpenCalendar(UINT buttonId) {
  const bool isMinimum = buttonId == IDC_TIME_MINIMUM;
  m_calendarLimit = isMinimum ? &m_minimum : &m_maximum;
  const CalendarDate date = ClampDate(CalendarDate::FromSerial(ReadScale().*m_calendarLimit->date),
                                      isMinimum ? kLastShownYear : kLastCalendarYear);

  m_calendar = std::make_unique<SECPopupCalendar>(GetCalendarDayName, GetCalendarMonthName);
  m_calendar->SelectDate(COleDateTime(date.year, date.month, date.day, 0, 0, 0));
  if (!m_calendar->Create(WS_POPUP | WS_VISIBLE | WS_THICKFRAME, Item(buttonId).GetWindowRect(), this)) {
    m_calendar.reset();
  }
}

LRESULT CGridScaleTimeScaleTab::OnCalendarClosed(WPARAM calendar, LPARAM) {
  // The message is posted, so it may be from a calendar that has been closed or replaced since.
  if (m_calendar && m_calendar->m_hWnd == reinterpret_cast<HWND>(calendar)) {
    const std::optional<COleDateTime> chosen = m_calendar->GetSelectedDate();
    m_calendar.reset();
    if (chosen && chosen->GetStatus() == COleDateTime::valid) {
      SetDate(*m_calendarLimit, {chosen->GetDay(), chosen->GetMonth(), chosen->GetYear()});
    }
  }
  return 0;
}

void CGridScaleTimeScaleTab::SetDate(Limit& limit, const CalendarDate& date) {
  TimeAxisInfo scale = ReadScale();
  const double serial = std::clamp(date.Serial(), kFirstSerial, kLastSerial);
  scale.*limit.date = &limit == &m_minimum ? std::min(serial, scale.maximum) : std::max(serial, scale.minimum);
  ShowDate(limit, CalendarDate::FromSerial(scale.*limit.date));
  Graph().SetTimeAxisInfo(scale);
  Refresh(true);
}
