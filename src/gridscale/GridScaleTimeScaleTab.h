#pragma once

#include <memory>

#include "framework/NumberEdit.h"
#include "gridscale/AxisTab.h"
#include "gridscale/TimeSteps.h"
#include "resources/gridscale/GridScaleIds.h"
#include "toolkit/PopupCalendar.h"

/// "Scales" of an axis of dates: its first and last date, its base unit and its two steps, each automatic or not.
class CGridScaleTimeScaleTab final : public CAxisTab {
 public:
  CGridScaleTimeScaleTab(CWnd* host, CDrawEnv* env, CGraph* graph);

  BOOL ValidatePage() override;

 private:
  /// One end of the scale.
  struct Limit {
    int button;
    double TimeAxisInfo::*date;
    /// The serial of the date on the button, which the scale takes when this end ceases to be automatic.
    double shown = 0;
  };

  const MessageMap& GetMessageMap() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  TimeAxisInfo ReadScale() const;
  /// Has the engine choose the automatic fields anew.
  void LayOut();

  void EnableManualControls();
  void ShowDate(Limit& limit, const CalendarDate& date);
  void ShowMajorStep(const TimeAxisInfo& scale);
  void ShowMinorStep(const TimeAxisInfo& scale);
  /// Fits the minor step to the major one and shows it. True when that changed `scale`.
  bool NormalizeMinor(TimeAxisInfo& scale);
  /// Shows the steps that the engine chooses, and updates the preview.
  void Refresh(bool normalize);

  void OnAutomatic(UINT checkId);
  void OnBaseUnit();
  void OnMajorUnit();
  void OnMinorUnit();
  void OnMajorCountChange();
  void OnMinorCountChange();
  void OnMajorCountKillFocus();
  void OnMinorCountKillFocus();
  void OnOpenCalendar(UINT buttonId);
  LRESULT OnCalendarClosed(WPARAM calendar, LPARAM);
  void SetDate(Limit& limit, const CalendarDate& date);

  CNumberEdit m_majorCount;
  CNumberEdit m_minorCount;
  Limit m_minimum{IDC_TIME_MINIMUM, &TimeAxisInfo::minimum};
  Limit m_maximum{IDC_TIME_MAXIMUM, &TimeAxisInfo::maximum};
  /// Null while none is open.
  std::unique_ptr<SECPopupCalendar> m_calendar;
  Limit* m_calendarLimit = nullptr;
  /// The edits are being filled from the graph, so their changes are not for it.
  bool m_showing = false;
};
