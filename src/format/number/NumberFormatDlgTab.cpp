/*
 * Shows a list of number categories, one sub-page for the chosen category, and a sample. Opening
 * the page selects the category that fits the stored format and then runs OnCategory, the handler
 * that a choice by the user runs too. The sub-pages get this page as their host and share its
 * attribute, graph and selection, so UpdatePreview reads back what they write. The two message
 * handlers let a window hosted here ask for a new preview or for the current axis.
 */
#include "format/number/NumberFormatDlgTab.h"

#include <torvane/format.h>

#include <algorithm>

#include "engine/Graph.h"
#include "format/number/FormatTypes.h"
#include "format/number/NumberFormatCustomTab.h"
#include "format/number/NumberFormatGeneralTab.h"
#include "format/number/NumberFormatNumberTab.h"
#include "format/number/NumberFormatTypeTab.h"
#include "framework/Messages.h"
#include "mfc/DC.h"
#include "resources/number/NumberFormatIds.h"

namespace {

constexpr POINT kSubPageCorner = {0, 21};

// By NumberCategory.
constexpr UINT kCategoryNames[] = {
    IDS_NUMBERS_GENERAL, IDS_NUMBERS_NUMBER,   IDS_NUMBERS_CURRENCY,   IDS_NUMBERS_DATE,    IDS_NUMBERS_TIME,
    IDS_NUMBERS_PERCENT, IDS_NUMBERS_FRACTION, IDS_NUMBERS_SCIENTIFIC, IDS_NUMBERS_SPECIAL, IDS_NUMBERS_CUSTOM};

constexpr ChartFamily kFamiliesWithGroupAxisHelp[] = {ChartFamily::Column, ChartFamily::Area, ChartFamily::Stock,
                                                      ChartFamily::Line, ChartFamily::Gauge};

constexpr ToolTip kToolTips[] = {
    {IDC_NUMBER_SAMPLE, IDS_TIP_NUMBER_SAMPLE},
    {IDC_NUMBER_CATEGORY, IDS_TIP_NUMBER_CATEGORY},
};

}  // namespace

CNumberFormatDlgTab::CNumberFormatDlgTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph,
                                         CSelList* selection, UINT helpId)
    : CNumberFormatPage(host, env, attribute, graph, selection),
      m_subPage(*this, IDC_NUMBER_CATEGORY),
      m_helpId(helpId) {
  Create(IDD_NUMBER_FORMAT, host);
}

BOOL CNumberFormatDlgTab::DestroyWindow() {
  // Windows destroys child windows along with their parent, so the sub-page is released while this
  // window still exists.
  m_subPage.Clear();
  return CNumberFormatPage::DestroyWindow();
}

const MessageMap& CNumberFormatDlgTab::GetMessageMap() const {
  static const MessageMap map{CNumberFormatPage::GetMessageMap(),
                              {
                                  on::Control(CBN_SELENDOK, IDC_NUMBER_CATEGORY, &CNumberFormatDlgTab::OnCategory),
                                  on::Message(WM_UPDATE_PREVIEW, &CNumberFormatDlgTab::OnUpdatePreview),
                                  on::Message(WM_GET_CURRENT_AXIS, &CNumberFormatDlgTab::OnGetCurrentAxis),
                              }};
  return map;
}

std::span<const ToolTip> CNumberFormatDlgTab::ToolTips() const { return kToolTips; }

void CNumberFormatDlgTab::DoDataExchange(CDataExchange* exchange) {
  CNumberFormatPage::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_NUMBER_SAMPLE, m_sample);
  DDX_Control(exchange, IDC_NUMBER_CATEGORY, m_categories);
}

BOOL CNumberFormatDlgTab::OnInitDialog() {
  CNumberFormatPage::OnInitDialog();
  m_categories.ResetContent();
  // GetCount is read before the name is added, so each item carries its index in kCategoryNames: 0
  // for General, 9 for Custom. OnCategory casts that number back to a NumberCategory.
  for (const UINT name : kCategoryNames) m_categories.AddString(CString::FromResource(name), m_categories.GetCount());
  m_categories.SetCurSel(static_cast<int>(CategoryToOpenOn(ReadFormat())));
  OnCategory();
  // For these chart families the group axis replaces the help id given to the constructor;
  // otherwise that id stays.
  if (FormatsGroupAxis()) m_helpId = HID_GROUP_AXIS_NUMBERS;
  return TRUE;
}

bool CNumberFormatDlgTab::FormatsGroupAxis() const {
  return GetCurrentAxis() == AxisKind::Group && std::ranges::count(kFamiliesWithGroupAxisHelp, Family()) > 0;
}

std::unique_ptr<CNumberFormatPage> CNumberFormatDlgTab::MakeSubPage(NumberCategory category) {
  switch (category) {
    case NumberCategory::General:
      return std::make_unique<CNumberFormatGeneralTab>(this, Env(), Attribute(), &Graph(), Selection());
    case NumberCategory::Number:
    case NumberCategory::Currency:
    case NumberCategory::Percent:
    case NumberCategory::Scientific:
      return std::make_unique<CNumberFormatNumberTab>(this, Env(), Attribute(), &Graph(), category, Selection());
    case NumberCategory::Date:
    case NumberCategory::Time:
    case NumberCategory::Fraction:
    case NumberCategory::Special:
      return std::make_unique<CNumberFormatTypeTab>(this, Env(), Attribute(), &Graph(), category, Selection());
    case NumberCategory::Custom:
      return std::make_unique<CNumberFormatCustomTab>(this, Env(), Attribute(), &Graph(), Selection());
  }
  // Reached only by a value that is no enumerator; UpdatePreview can do without a sub-page.
  return nullptr;
}

void CNumberFormatDlgTab::OnCategory() {
  const auto category = static_cast<NumberCategory>(m_categories.GetItemData(m_categories.GetCurSel()));
  // The abbreviation is cleared before the new sub-page is made, because a sub-page reads the
  // record as it opens. Going from Number to Date, for instance, the list of dates is compared
  // with a record that has been through ClearAbbreviation.
  m_subPage.Replace(kSubPageCorner, [&] {
    if (category != NumberCategory::Number) ChangeFormat(ClearAbbreviation);
    return MakeSubPage(category);
  });
  UpdateData(FALSE);
  UpdatePreview(FALSE);
}

LRESULT CNumberFormatDlgTab::UpdatePreview(BOOL now) {
  // The sub-page is asked first because its format can differ from the stored one: Custom answers
  // with the text in its edit, which the chart may not have accepted.
  const NumberFormat format = m_subPage ? m_subPage->ShownFormat() : ReadFormat();
  m_sample.SetWindowText(FormatSample(SampleValue(format), format));
  // The size of the labels changes with their format.
  CClientDC dc(this);
  Graph().AutoPlaceElements(&dc, Env(), Selection());
  return CNumberFormatPage::UpdatePreview(now);
}

LRESULT CNumberFormatDlgTab::OnUpdatePreview(WPARAM now, LPARAM) { return UpdatePreview(now != 0); }

LRESULT CNumberFormatDlgTab::OnGetCurrentAxis(WPARAM, LPARAM) { return static_cast<LRESULT>(GetCurrentAxis()); }
