/*
 * Builds and runs the tabbed options dialog in one of three modes. The mode decides whether the
 * selection is widened to whole series, which caption and tabs appear, and whether a click in the
 * preview selects. The constructor readies the selection, OnInitDialog sets the captions and adds
 * the tabs, and CreatePage makes a page from its kind, on the dialog's graph, selection and
 * drawing environment.
 */
#include "options/OptionsDialog.h"

#include <set>

#include "engine/Drawenv.h"
#include "options/OptionsPages.h"
#include "resources/options/OptionsIds.h"

namespace {

constexpr POINT kPageOrigin = {190, 20};

constexpr ToolTip kToolTips[] = {
    {IDC_PREVIEW, IDS_TIP_OPTIONS_PREVIEW},
    {IDC_TABS, IDS_TIP_OPTIONS_TABS},
};

/// A series page that has a help topic of its own for one family.
struct FamilyTopic {
  ChartFamily family;
  OptionsPageKind kind;
  UINT helpId;
};

// A family and page that are not paired here keep the page's own help topic.
constexpr FamilyTopic kFamilyTopics[] = {
    {ChartFamily::Bubble, OptionsPageKind::SeriesBarGeneral, HID_BUBBLE_SERIES},
    {ChartFamily::Scatter, OptionsPageKind::SeriesLineGeneral, HID_SCATTER_SERIES},
    {ChartFamily::Pie, OptionsPageKind::SeriesPieLabels, HID_PIE_SERIES_LABELS},
};

}  // namespace

COptionsDialog::COptionsDialog(CWnd* parent, CWnd* view, CGraph* hostGraph, CDrawEnv* env, CSelList* hostSelection,
                               OptionsDialogMode mode, OptionsPageKind initialKind, const char* caption,
                               BOOL showNumbers)
    : CTabbedDialog(IDD_OPTIONS, kPageOrigin, parent, view, hostGraph, hostSelection, env),
      m_mode(mode),
      m_initialKind(initialKind),
      m_caption(caption),
      m_showNumbers(showNumbers) {
  if (mode == OPTIONS_MODE_SERIES) SelectWholeSeries();
}

/// Widens each selected point to its series, or to its group where those share a colour, and drops all else.
void COptionsDialog::SelectWholeSeries() {
  const bool bySeries = Graph().Read(ATTR_COLOR_MODE) == COLOR_BY_SERIES;
  // A copy, since the list is emptied next and refilled during the loop.
  const std::vector<ElementIds> elements = Selection()->Elements();
  Selection()->ClearList(FALSE);

  std::set<short> added;
  for (const auto& [object, series, group] : elements) {
    if (series < 0 || !CSelList::IsSeriesRelatedObject(object)) continue;
    // The set holds series or group numbers, so each is added once. Points of series 0 and 1 in
    // group 2 give two additions by series, but one by group.
    if (!added.insert(bySeries ? series : group).second) continue;
    if (bySeries) {
      Selection()->AddSeriesRelatedObjects(object, series);
    } else {
      Selection()->AddGroupsRelatedObjects(object, group);
    }
  }
}

const MessageMap& COptionsDialog::GetMessageMap() const {
  static const MessageMap map{CTabbedDialog::GetMessageMap(), {on::LButtonDown(&COptionsDialog::OnLButtonDown)}};
  return map;
}

std::span<const ToolTip> COptionsDialog::ToolTips() const { return kToolTips; }

BOOL COptionsDialog::OnInitDialog() {
  CTabbedDialog::OnInitDialog();
  if (m_mode == OPTIONS_MODE_SERIES) SetCaption(CString::FromResource(IDS_SERIES_OPTIONS));
  if (m_mode == OPTIONS_MODE_VISUALIZE) SetCaption(CString::FromResource(IDS_VISUALIZE_DIALOG));
  // Comes last, or the mode's caption would replace the caller's.
  SetCaption(m_caption);
  InitTabs();
  return TRUE;
}

std::vector<COTabStruct> COptionsDialog::BuildTabList() const {
  if (m_mode == OPTIONS_MODE_SERIES) return SeriesTabs(Graph());
  if (m_mode == OPTIONS_MODE_VISUALIZE) return EffectTabs(Graph());
  return ChartTabs(Graph(), m_showNumbers);
}

void COptionsDialog::InitTabs() {
  for (const COTabStruct& tab : BuildTabList()) AddTab(static_cast<int>(tab.kind), tab.caption);

  // Series mode asks about the selection; the other modes pass none.
  const bool numbers = DataLabelsShowNumbers(Graph(), m_mode == OPTIONS_MODE_SERIES ? Selection() : nullptr);
  const std::pair<OptionsPageKind, bool> states[] = {
      {OptionsPageKind::DualY, Graph().IsDualYAxes()},
      {OptionsPageKind::Numbers, numbers},
      {OptionsPageKind::SeriesNumbers, numbers},
      {OptionsPageKind::Legend, !Graph().Is3D()},
  };
  // Comes after the tabs are added and before one is opened, because the choice below depends on
  // which are enabled.
  for (const auto& [kind, enabled] : states) EnableTab(static_cast<int>(kind), enabled);

  const int asked = static_cast<int>(m_initialKind);
  // A page whose tab is disabled is not opened on request; kNoKind is passed in its place.
  OpenTab(Tabs().IsTabEnabled(FindTab(asked)) ? asked : kNoKind);
}

std::unique_ptr<CBasePageTab> COptionsDialog::CreatePage(int kind) {
  const auto pageKind = static_cast<OptionsPageKind>(kind);
  std::unique_ptr<CBasePageTab> page = CreateOptionsPage(pageKind, {this, Env(), &Graph(), Selection()});
  for (const FamilyTopic& topic : kFamilyTopics) {
    // A bubble chart, for example, gets HID_BUBBLE_SERIES on its SeriesBarGeneral page. The page
    // may be null, and is then passed back as it is.
    if (page && topic.kind == pageKind && topic.family == GetChartFamily(&Graph())) page->SetHelpID(topic.helpId);
  }
  return page;
}

CSelList* COptionsDialog::MarkedSelection() const { return m_mode == OPTIONS_MODE_CHART ? nullptr : Selection(); }

void COptionsDialog::OnLButtonDown(UINT flags, CPoint point) {
  // The chart is drawn one pixel inside its frame.
  const CRect chart = PreviewRect().Deflated(1, 1);
  // Clicks outside the picture, and all clicks in the other modes, keep their default handling.
  if (m_mode != OPTIONS_MODE_VISUALIZE || !chart.PtInRect(point)) {
    Default();
    return;
  }

  CRect hostArea;
  Env()->GetDestRect(&hostArea);
  const CRect previewArea(0, 0, chart.Width(), chart.Height());
  // The point is counted from the picture's corner, so the environment must cover the same area,
  // from 0,0, during the hit test. With chart.left at 21, a click at x 121 is tested at 100.
  Env()->SetDestRect(&previewArea);
  Selection()->SelectAtPoint(Env(), flags & MK_SHIFT, CPoint(point.x - chart.left, point.y - chart.top), FALSE);
  // The former rectangle goes back before the preview is updated.
  Env()->SetDestRect(&hostArea);
  OnUpdatePreview(TRUE, 0);
}
