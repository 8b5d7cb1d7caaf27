/*
 * Turns each family template into a candidate graph and lets the user compare them. The list's
 * item data and the keys of m_candidates are the same template ids, so a selection leads straight
 * to its candidate, which becomes m_current. The preview, the family page and the orientation
 * buttons all work on that graph, and GetResultGraph hands it to the dialog. WM_UPDATE_PREVIEW has
 * the preview painted again after a change.
 */
#include "charttype/GalleryDlgTab.h"

#include "charttype/ChartTypeDialog.h"
#include "charttype/GalleryPages.h"
#include "engine/Drawenv.h"
#include "framework/Messages.h"
#include "mfc/DC.h"
#include "resources/charttype/ChartTypeIds.h"
#include "resources/charttype/TemplateIds.h"

namespace {

struct Family {
  UINT templateId;
  UINT name;
};

// TemplateOf can also return ids that are absent here, such as IDR_CHART_WATERFALL; a host's chart
// of that kind has no entry in the list.
constexpr Family kFamilies[] = {
    {IDR_CHART_COLUMN, IDS_FAMILY_COLUMN},
    {IDR_CHART_BAR, IDS_FAMILY_BAR},
    {IDR_CHART_LINE, IDS_FAMILY_LINE},
    {IDR_CHART_AREA, IDS_FAMILY_AREA},
    {IDR_CHART_PIE, IDS_FAMILY_PIE},
    {IDR_CHART_SCATTER, IDS_FAMILY_SCATTER},
    {IDR_CHART_BUBBLE, IDS_FAMILY_BUBBLE},
    {IDR_CHART_SURFACE, IDS_FAMILY_SURFACE},
    {IDR_CHART_HISTOGRAM, IDS_FAMILY_HISTOGRAM},
    {IDR_CHART_STOCK, IDS_FAMILY_STOCK},
    {IDR_CHART_RADAR, IDS_FAMILY_RADAR},
    {IDR_CHART_GAUGE, IDS_FAMILY_GAUGE},
    {IDR_CHART_GANTT, IDS_FAMILY_GANTT},
    {IDR_CHART_FUNNEL, IDS_FAMILY_FUNNEL},
};

constexpr ToolTip kTips[] = {{IDC_FAMILIES, IDS_TIP_FAMILIES}, {IDC_GALLERY_PREVIEW, IDS_TIP_GALLERY_PREVIEW}};

constexpr CPoint kFamilyPageOrigin{130, 83};
constexpr PlacementFlags kPlaceEverything = 0xFFFFEFFF;

UINT TemplateOf(const CGraph& graph) {
  using enum ChartFamily;
  switch (GetChartFamily(&graph)) {
    case HorizontalBar: return IDR_CHART_BAR;
    case Pie: return IDR_CHART_PIE;
    case Scatter: return graph.IsScatterWithLabels() ? IDR_CHART_LABELLED_SCATTER : IDR_CHART_SCATTER;
    case Bubble: return graph.IsBubbleWithLabels() ? IDR_CHART_LABELLED_BUBBLE : IDR_CHART_BUBBLE;
    case Radar: return IDR_CHART_RADAR;
    case Area: return IDR_CHART_AREA;
    case Surface: return IDR_CHART_SURFACE;
    case Stock: return IDR_CHART_STOCK;
    case Line: return IDR_CHART_LINE;
    case Histogram: return IDR_CHART_HISTOGRAM;
    case Waterfall: return IDR_CHART_WATERFALL;
    case Scatter3D: return IDR_CHART_3D_SCATTER;
    case Gantt: return IDR_CHART_GANTT;
    case Gauge: return IDR_CHART_GAUGE;
    case Funnel: return IDR_CHART_FUNNEL;
    default: return IDR_CHART_COLUMN;
  }
}

void CopyType(const CGraph& source, CGraph& target) {
  const ChartType type = source.GetChartType();
  target.SetChartType(type.major, type.minor);
  // The variant and the orientation are held apart from the major and minor type, so each has to
  // be carried over by itself.
  target.SetAttrSI(ATTR_DATA_VARIANT, source.Read(ATTR_DATA_VARIANT));
  target.SetGraphOrientation(source.GetGraphOrientation());
}

}  // namespace

CGalleryDlgTab::CGalleryDlgTab(CChartTypeDialog* dialog, CGraph* hostGraph, BOOL newGraphMode)
    : CChartTypeDlgTab(IDD_GALLERY, dialog, hostGraph, newGraphMode), m_familyPage(*this, IDC_FAMILIES) {}

const MessageMap& CGalleryDlgTab::GetMessageMap() const {
  static const MessageMap map{CChartTypeDlgTab::GetMessageMap(),
                              {
                                  on::SelChange(IDC_FAMILIES, &CGalleryDlgTab::OnFamilyChange),
                                  on::Clicked(IDC_HORIZONTAL, &CGalleryDlgTab::OnOrientation),
                                  on::Clicked(IDC_VERTICAL, &CGalleryDlgTab::OnOrientation),
                                  on::Paint(&CGalleryDlgTab::OnPaint),
                                  on::Message(WM_UPDATE_PREVIEW, &CGalleryDlgTab::OnUpdatePreview),
                              }};
  return map;
}

std::span<const ToolTip> CGalleryDlgTab::ToolTips() const { return kTips; }

void CGalleryDlgTab::DoDataExchange(CDataExchange* exchange) { DDX_Control(exchange, IDC_FAMILIES, m_families); }

int CGalleryDlgTab::GetHelpID() const {
  return m_familyPage ? m_familyPage->GetHelpID() : CChartTypeDlgTab::GetHelpID();
}

BOOL CGalleryDlgTab::OnInitDialog() {
  CChartTypeDlgTab::OnInitDialog();
  m_frameRect = GetDlgItemRect(IDC_GALLERY_PREVIEW);
  m_families.ResetContent();
  for (const Family& family : kFamilies) AddFamily(family.templateId, family.name);
  SelectInitialFamily();
  // SetCurSel sends no selection notice, so this call brings up the first preview and family page.
  OnFamilyChange();
  // m_current is still null when no candidate matches the selection, for instance when no template
  // loaded in new-graph mode.
  Dialog().EnableOK(m_current != nullptr);
  return TRUE;
}

BOOL CGalleryDlgTab::DestroyWindow() {
  // The family page goes before the window it sits in and before the candidate it points to.
  m_familyPage.Clear();
  return CChartTypeDlgTab::DestroyWindow();
}

// Families

void CGalleryDlgTab::AddFamily(UINT templateId, UINT nameId) {
  auto family = std::make_unique<CGraph>();
  // A template that does not load gets neither a candidate nor an entry, so every listed family
  // has a candidate.
  if (!family->LoadFromResource(templateId)) return;
  m_candidates[templateId] = MakeCandidate(std::move(family));
  m_families.AddString(CString::FromResource(nameId), templateId);
}

std::unique_ptr<CGraph> CGalleryDlgTab::MakeCandidate(std::unique_ptr<CGraph> family) const {
  // Without a host graph the template itself is the candidate. Otherwise the candidate is a clone
  // of the host's graph, which takes the template's type when the host's chart is modified and the
  // template's chart parts in new-graph mode.
  if (!HostGraph()) return family;

  std::unique_ptr<CGraph> candidate = HostGraph()->CloneOwned();
  if (ModifiesHostGraph()) {
    CopyType(*family, *candidate);
    candidate->CopyScheme(*HostGraph());
  } else {
    candidate->ApplyTemplate(family.get(), TV_PARTS_CHART);
  }
  // Apply passes this flag on from the proposal to the host's graph.
  candidate->SetFrameHidden(family->IsFrameHidden());
  return candidate;
}

void CGalleryDlgTab::SelectInitialFamily() {
  if (ModifiesHostGraph()) {
    // The host's own family shows its chart as it is.
    m_families.SetCurSel(m_families.FindItemData(TemplateOf(*HostGraph())));
    m_candidates[SelectedFamily()] = HostGraph()->CloneOwned();
  } else {
    // If the column template did not load, the first entry is taken instead.
    m_families.SetCurSel(std::max(m_families.FindItemData(IDR_CHART_COLUMN), 0));
  }
}

DWORD_PTR CGalleryDlgTab::SelectedFamily() const {
  const int index = m_families.GetCurSel();
  return index < 0 ? 0 : m_families.GetItemData(index);
}

void CGalleryDlgTab::OnFamilyChange() {
  const auto candidate = m_candidates.find(SelectedFamily());
  if (candidate == m_candidates.end()) return;

  // Set before the next two calls, which read it. The old page's candidate lives on in the map
  // while that page is being replaced.
  m_current = candidate->second;
  LayOutPreview();
  CreateFamilyPage();
  m_families.SetFocus();
}

void CGalleryDlgTab::CreateFamilyPage() {
  // Every family page has the same size, and edits only its own candidate.
  m_familyPage.ReplaceCovering(kFamilyPageOrigin, [this] { return CreateGalleryPage(this, m_current.get()); });
}

void CGalleryDlgTab::OnOrientation(UINT id) {
  if (!m_current) return;
  m_current->SetGraphOrientation(id == IDC_VERTICAL ? ORIENTATION_VERTICAL : ORIENTATION_HORIZONTAL);
  InvalidateRect(m_previewRect);
}

// The preview

void CGalleryDlgTab::LayOutPreview() {
  // Fitting starts from the full frame each time; starting from the last result, the preview could
  // shrink with each change of family.
  const CRect previous = std::exchange(m_previewRect, m_frameRect);
  // A modified chart keeps the host's size when applied, so the host's proportions count and not
  // the candidate's.
  FitRectToGraphAspect(ModifiesHostGraph() ? HostGraph() : m_current.get(), m_previewRect);

  if (HostGraph()) {
    CClientDC dc(this);
    CDrawEnv env;
    env.SetDestRect(m_previewRect.Deflated(1, 1));
    // In the chart's own mode, and without a legend placed by hand, or merely opening the gallery would move it.
    const PlacementFlags flags =
        m_current->IsLegendPlacementOff() ? kPlaceEverything & ~TV_PLACE_LEGEND : kPlaceEverything;
    m_current->PlaceDefaultElements(&dc, &env, nullptr, flags, m_current->GetPlacementMode(), FALSE);
  }

  // The whole frame is invalidated because a smaller preview uncovers parts of it.
  if (m_previewRect != previous) {
    Item(IDC_GALLERY_PREVIEW).MoveWindow(m_previewRect);
    InvalidateRect(m_frameRect);
  }
  OnUpdatePreview(FALSE, 0);
}

CRect CGalleryDlgTab::PreviewArea() const { return m_current ? m_previewRect.Deflated(1, 1) : CRect(); }

LRESULT CGalleryDlgTab::OnUpdatePreview(WPARAM now, LPARAM) {
  // Not the frame on top: the preview is drawn inside its border.
  RedrawWindow(PreviewArea(), nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
  if (now) UpdateWindow();
  return TRUE;
}

void CGalleryDlgTab::OnPaint() {
  // Constructed before the early return, because BeginPaint clears the update region; without it
  // Windows would go on sending WM_PAINT.
  CPaintDC dc(this);
  if (!m_current) return;
  CDrawEnv env;
  env.SetDestRect(m_previewRect.Deflated(1, 1));
  // OK follows the result of the drawing, so a candidate that cannot be drawn cannot be confirmed.
  Dialog().EnableOK(DrawGraphPreview(&dc, &env, kPlainRenderPass, m_current.get(), m_previewRect, nullptr, FALSE));
}
