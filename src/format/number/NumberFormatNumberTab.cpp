/*
 * Edits the details of a format for four categories that share one dialog template. As the page
 * opens, it fills the controls, turns a copy of the record into the kind of its category, writes
 * that copy and only then starts to listen to the decimal places edit. After that, each handler
 * reads the record afresh, changes its own part and hands the result to Commit. The list of
 * negative styles is drawn from the same record, which is why Commit has it redrawn.
 */
#include "format/number/NumberFormatNumberTab.h"

#include "format/number/Currencies.h"
#include "library/LocaleInfo.h"
#include "mfc/DC.h"
#include "resources/number/NumberFormatIds.h"

namespace {

constexpr int kMaxDecimalPlaces = 9;
constexpr int kItemIndent = 2;

constexpr int kNumberControls[] = {IDC_THOUSAND_SEPARATOR, IDC_ABBREVIATION_LABEL, IDC_ABBREVIATION};
constexpr int kCurrencyControls[] = {IDC_CURRENCY_LABEL, IDC_CURRENCY, IDC_NEGATIVE_STYLE_LABEL, IDC_NEGATIVE_STYLE};

constexpr ToolTip kToolTips[] = {
    {IDC_CURRENCY, IDS_TIP_CURRENCY},
    {IDC_ABBREVIATION, IDS_TIP_ABBREVIATION},
    {IDC_NEGATIVE_STYLE, IDS_TIP_NEGATIVE_STYLE},
    {IDC_THOUSAND_SEPARATOR, IDS_TIP_THOUSAND_SEPARATOR},
    {IDC_DECIMAL_PLACES, IDS_TIP_DECIMAL_PLACES},
};

}  // namespace

CNumberFormatNumberTab::CNumberFormatNumberTab(CWnd* host, CDrawEnv* env, GraphAttrId attribute, CGraph* graph,
                                               NumberCategory category, CSelList* selection)
    : CNumberFormatPage(host, env, attribute, graph, selection), m_category(category) {
  Create(IDD_NUMBER_DETAILS, host);
}

const MessageMap& CNumberFormatNumberTab::GetMessageMap() const {
  static const MessageMap map{CNumberFormatPage::GetMessageMap(),
                              {
                                  on::EditChange(IDC_DECIMAL_PLACES, &CNumberFormatNumberTab::OnDecimalPlaces),
                                  on::SelChange(IDC_NEGATIVE_STYLE, &CNumberFormatNumberTab::OnNegativeStyle),
                                  on::SelChange(IDC_CURRENCY, &CNumberFormatNumberTab::OnCurrency),
                                  on::SelChange(IDC_ABBREVIATION, &CNumberFormatNumberTab::OnAbbreviation),
                                  on::Clicked(IDC_THOUSAND_SEPARATOR, &CNumberFormatNumberTab::OnThousandSeparator),
                                  on::Clicked(IDC_PERCENT_SIGN, &CNumberFormatNumberTab::OnPercentSign),
                                  on::MeasureItem(&CNumberFormatNumberTab::OnMeasureItem),
                                  on::DrawItem(&CNumberFormatNumberTab::OnDrawItem),
                              }};
  return map;
}

std::span<const ToolTip> CNumberFormatNumberTab::ToolTips() const { return kToolTips; }

void CNumberFormatNumberTab::DoDataExchange(CDataExchange* exchange) {
  CNumberFormatPage::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_NEGATIVE_STYLE, m_negativeStyles);
  DDX_Control(exchange, IDC_DECIMAL_PLACES_SPIN, m_decimalPlacesSpin);
  DDX_Control(exchange, IDC_CURRENCY, m_currencies);
  DDX_Control(exchange, IDC_DECIMAL_PLACES, m_decimalPlaces);
  DDX_Control(exchange, IDC_ABBREVIATION, m_abbreviations);
}

BOOL CNumberFormatNumberTab::OnInitDialog() {
  CNumberFormatPage::OnInitDialog();
  InitControls();

  NumberFormat format = ReadFormat();
  // This alters the local copy; the chart sees it with the single WriteFormat below.
  if (m_category != NumberCategory::Number) ClearAbbreviation(format);
  switch (m_category) {
    case NumberCategory::Currency: InitCurrency(format); break;
    case NumberCategory::Percent: format.kind = NUMFMT_PERCENT; break;
    case NumberCategory::Scientific:
      // A host may have chosen another letter, which the page has no control for.
      if (format.kind != NUMFMT_SCIENTIFIC) SetFieldText(format.exponentLetter, L"e");
      format.kind = NUMFMT_SCIENTIFIC;
      break;
    default: InitNumber(format);
  }
  // Read after the switch, since a record that has just become an amount may have taken the
  // decimal places of its currency.
  m_decimalPlaces.SetValue(DecimalPlaces(format));
  m_decimalPlacesSpin.SetPos(DecimalPlaces(format));
  // No preview is requested here: the host's OnCategory refreshes it once the sub-page is in
  // place.
  WriteFormat(format);
  // Set last, because filling the edit above would otherwise make OnDecimalPlaces commit the
  // stored record before it has its new kind.
  m_armed = true;
  return TRUE;
}

void CNumberFormatNumberTab::InitControls() {
  // The items need no text, as OnDrawItem paints them. Their positions serve as the values of
  // NegativeStyle.
  for (int style = 0; style < kNegativeStyleCount; ++style) m_negativeStyles.AddString(L"");
  // Must follow the loop, since it measures the last item.
  FitNegativeStylesToItems();
  m_decimalPlaces.SetRealMode(FALSE);
  m_decimalPlaces.SetRange(0, kMaxDecimalPlaces);
  m_decimalPlacesSpin.SetRange(0, kMaxDecimalPlaces);
  SetDlgItemText(IDC_THOUSAND_SEPARATOR, CString::Formatted(IDS_THOUSAND_SEPARATOR, GetLocaleText(LOCALE_STHOUSAND)));
  // Percent and Scientific show neither group.
  Show(kNumberControls, m_category == NumberCategory::Number);
  Show(kCurrencyControls, m_category == NumberCategory::Currency);
}

void CNumberFormatNumberTab::InitNumber(NumberFormat& format) {
  format.kind = NUMFMT_NUMBER;
  // Any separator in the record counts, even one that differs from the locale's.
  Tick(IDC_THOUSAND_SEPARATOR, !FieldText(format.thousandSeparator).IsEmpty());
  m_abbreviations.SetCurSel(AbbreviationOf(format));
}

void CNumberFormatNumberTab::InitCurrency(NumberFormat& format) {
  for (const CString& name : CurrencyNames()) m_currencies.AddString(name);
  m_currencies.SetDroppedWidth(GetClientRect().Width());
  const int currency = CurrencyOf(format);
  m_currencies.SetCurSel(currency);
  // An amount keeps the conventions it was made with, which may be another viewer's; only a record that becomes an
  // amount now takes those of its entry.
  if (format.kind != NUMFMT_CURRENCY) SetCurrency(format, currency, true);
  format.kind = NUMFMT_CURRENCY;
  // Read after SetCurrency, which may have changed the form of negative amounts.
  m_negativeStyles.SetCurSel(static_cast<int>(NegativeStyleOf(format)));
}

// The items are a little taller than a quarter of the list, which would scroll to show the whole of the last one.
void CNumberFormatNumberTab::FitNegativeStylesToItems() {
  CRect lastItem;
  m_negativeStyles.GetItemRect(kNegativeStyleCount - 1, &lastItem);
  CRect list = GetDlgItemRect(IDC_NEGATIVE_STYLE);
  // The client area starts at 0, so the difference is what sticks out: items that end at 84 in a
  // client area 82 high make the list 2 taller.
  list.bottom += lastItem.bottom - m_negativeStyles.GetClientRect().bottom;
  m_negativeStyles.MoveWindow(list);
}

int32_t& CNumberFormatNumberTab::DecimalPlaces(NumberFormat& format) const {
  // Amounts keep their decimal places in a field of their own. The reference points into the
  // caller's record, so assigning to it changes that record and not yet the chart.
  return m_category == NumberCategory::Currency ? format.currencyDecimals : format.decimals;
}

void CNumberFormatNumberTab::Commit(const NumberFormat& format) {
  WriteFormat(format);
  m_negativeStyles.Invalidate();
  UpdatePreview(FALSE);
}

void CNumberFormatNumberTab::OnDecimalPlaces() {
  if (!m_armed) return;
  const int places = static_cast<int>(m_decimalPlaces.GetValue());
  NumberFormat format = ReadFormat();
  // The exchange stores the new number and returns the old one: with 2 in the record and 3 in the
  // edit it returns 2 and the change is committed; a second notification with 3 finds 3 and does
  // nothing.
  if (std::exchange(DecimalPlaces(format), places) != places) Commit(format);
}

void CNumberFormatNumberTab::OnNegativeStyle() {
  NumberFormat format = ReadFormat();
  SetNegativeStyle(format, static_cast<NegativeStyle>(m_negativeStyles.GetCurSel()));
  Commit(format);
}

void CNumberFormatNumberTab::OnCurrency() {
  NumberFormat format = ReadFormat();
  SetCurrency(format, m_currencies.GetCurSel(), false);
  // Committed before the edit is filled below: the notification which that raises then finds the
  // same decimal places in the record and commits nothing more.
  Commit(format);
  // A currency brings its own decimal places and its own form of negative amounts.
  m_decimalPlaces.SetValue(format.currencyDecimals);
  m_negativeStyles.SetCurSel(static_cast<int>(NegativeStyleOf(format)));
}

void CNumberFormatNumberTab::OnAbbreviation() {
  NumberFormat format = ReadFormat();
  SetAbbreviation(format, m_abbreviations.GetCurSel());
  Commit(format);
}

void CNumberFormatNumberTab::OnThousandSeparator() {
  NumberFormat format = ReadFormat();
  // The record stores the separator as text, so it keeps the one of the locale in which the box
  // was ticked. An empty text is what InitNumber shows as unticked.
  SetFieldText(format.thousandSeparator,
               IsTicked(IDC_THOUSAND_SEPARATOR) ? GetLocaleText(LOCALE_STHOUSAND) : CString());
  Commit(format);
}

void CNumberFormatNumberTab::OnPercentSign() {
  NumberFormat format = ReadFormat();
  // The flag is the reverse of the tick: it is cleared first and set again only when the box is
  // empty.
  format.flags &= ~NUMFMT_NO_PERCENT_SIGN;
  if (!IsTicked(IDC_PERCENT_SIGN)) format.flags |= NUMFMT_NO_PERCENT_SIGN;
  Commit(format);
}

void CNumberFormatNumberTab::OnMeasureItem(int, MEASUREITEMSTRUCT* item) {
  // Windows can send this message while the dialog's controls are still being made, when the list
  // can't be found by its id yet.
  if (!HasControl(IDC_NEGATIVE_STYLE)) return;
  // The division rounds down, and the extra 1 makes the items cover the whole list: a height of 82
  // gives 82 / 4 + 1 = 21, so four items take 84.
  item->itemHeight = Item(IDC_NEGATIVE_STYLE).GetClientRect().Height() / kNegativeStyleCount + 1;
}

void CNumberFormatNumberTab::OnDrawItem(int, DRAWITEMSTRUCT* item) {
  // Also turns away the -1 that Windows passes for an empty list, which is a huge number when
  // unsigned.
  if (item->itemID >= kNegativeStyleCount) return;
  NumberFormat format = ReadFormat();
  // Each item tries its style on a copy of the record, which is never written back.
  SetNegativeStyle(format, static_cast<NegativeStyle>(item->itemID));
  const double amount = NegativeSampleValue(static_cast<int>(m_decimalPlaces.GetValue()));

  CDC dc(item->hDC);
  // The DC is lent for this message only and has to go back with its colours and mode as they
  // were.
  const ScopedDCState state(dc);
  const bool selected = item->itemState & ODS_SELECTED;
  COLORREF color = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : dc.GetTextColor();
  // Looked up after the default is chosen, so that a colour named by the style also replaces the
  // highlight's text colour.
  ColorFromName(FieldText(format.negativeColor), &color);
  CRect rect = item->rcItem;
  dc.FillSolidRect(rect, selected ? GetSysColor(COLOR_HIGHLIGHT) : dc.GetBkColor());
  if (item->itemState & ODS_FOCUS) dc.DrawFocusRect(rect);
  dc.SetTextColor(color);
  dc.SetBkMode(TRANSPARENT);
  rect.left += kItemIndent;
  // Without DT_NOPREFIX an ampersand in the format's text would be taken for an underline mark.
  dc.DrawText(FormatSample(amount, format), &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
