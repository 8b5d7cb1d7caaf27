/*
 * Runs the window side of a preset browser: its set-up, the compact and advanced layouts, the
 * enabling of commands, the preview and the reporting of errors. Set-up measures the template,
 * shrinks the window to the compact layout and only then fills the list; which preset becomes
 * current is left to the derived dialog. The current item and its modified flag then decide which
 * commands are enabled, whether a damaged preset may be used and how OK stores it. Errors met
 * while painting are queued and shown from a posted message, so that no box opens in the middle of
 * a paint.
 */
#include "presets/PresetBaseDialog.h"

#include <algorithm>

#include "engine/Graph.h"
#include "framework/Desktop.h"
#include "framework/HostView.h"
#include "framework/Messages.h"
#include "library/TolvaDialogsDLL.h"
#include "mfc/ScopedValue.h"
#include "mfc/WaitCursor.h"
#include "presets/OffScreen.h"

namespace {

// Posted by the dialog to itself, so no other message of this window may have the same value.
constexpr UINT WM_REPORTS_PENDING = WM_APP;

// Entry i belongs to m_playerButtons[i], so the length must stay equal to kPlayerButtonCount.
constexpr int kPlayerButtons[] = {IDC_FAST_REWIND, IDC_PREVIOUS_PRESET, IDC_STOP_SCAN, IDC_NEXT_PRESET,
                                  IDC_FAST_FORWARD};
constexpr int kStoringCommands[] = {IDC_SAVE_PRESET, IDC_SAVE_PRESET_AS, IDC_RENAME_PRESET, IDC_DELETE_PRESET,
                                    IDC_DUPLICATE_PRESET};

struct MovingButton {
  int id;
  // The rectangle of this control gives the button's place in the advanced layout.
  int placeholder;
};

constexpr MovingButton kMovingButtons[] = {
    {IDOK, IDC_ADVANCED_OK},
    {IDCANCEL, IDC_ADVANCED_CANCEL},
    {IDC_APPLY, IDC_ADVANCED_APPLY},
    {IDHELP, IDC_ADVANCED_HELP},
};

constexpr ToolTip kToolTips[] = {
    {IDC_PRESET_GRID, IDS_TIP_PRESET_GRID},
    {IDC_PRESET_NAMES, IDS_TIP_PRESET_NAMES},
    {IDC_FAST_REWIND, IDS_TIP_FAST_REWIND},
    {IDC_PREVIOUS_PRESET, IDS_TIP_PREVIOUS_PRESET},
    {IDC_STOP_SCAN, IDS_TIP_STOP_SCAN},
    {IDC_NEXT_PRESET, IDS_TIP_NEXT_PRESET},
    {IDC_FAST_FORWARD, IDS_TIP_FAST_FORWARD},
    {IDC_ADVANCED_OPTIONS, IDS_TIP_ADVANCED_OPTIONS},
    {IDC_PRESETS_ONLY, IDS_TIP_PRESETS_ONLY},
    {IDC_NEW_PRESET, IDS_TIP_NEW_PRESET},
    {IDC_SAVE_PRESET, IDS_TIP_SAVE_PRESET},
    {IDC_SAVE_PRESET_AS, IDS_TIP_SAVE_PRESET_AS},
    {IDC_RENAME_PRESET, IDS_TIP_RENAME_PRESET},
    {IDC_DELETE_PRESET, IDS_TIP_DELETE_PRESET},
    {IDC_DUPLICATE_PRESET, IDS_TIP_DUPLICATE_PRESET},
};

/// These are not translated.
struct FolderName {
  PresetFolder folder;
  const wchar_t* name;
};

constexpr FolderName kFolderNames[] = {
    {PresetFolder::Lighting, L"Lighting Presets"}, {PresetFolder::ViewAngles, L"3D View Angles"},
    {PresetFolder::Pictures, L"Pictures"},         {PresetFolder::Textures, L"Textures"},
    {PresetFolder::Gradients, L"Gradients"},       {PresetFolder::Models, L"Models"},
};

}  // namespace

// Neither the view nor the graph is owned. Graph() dereferences its pointer unchecked, so the
// graph must exist and outlive the dialog.
CPresetBaseDialog::CPresetBaseDialog(UINT templateId, CWnd* parent, CWnd* view, CGraph* graph, BOOL showApply)
    : CBaseDialog(templateId, parent), m_view(view), m_graph(graph), m_showApply(showApply) {}

const MessageMap& CPresetBaseDialog::GetMessageMap() const {
  static const MessageMap map{CBaseDialog::GetMessageMap(),
                              {
                                  on::SelChange(IDC_PRESET_GRID, &CPresetBaseDialog::OnGridSelChange),
                                  on::SelChange(IDC_PRESET_NAMES, &CPresetBaseDialog::OnNameSelChange),
                                  on::Clicked(IDC_FAST_REWIND, &CPresetBaseDialog::OnFastRewind),
                                  on::Clicked(IDC_PREVIOUS_PRESET, &CPresetBaseDialog::OnPrevious),
                                  on::Clicked(IDC_STOP_SCAN, &CPresetBaseDialog::StopAnimation),
                                  on::Clicked(IDC_NEXT_PRESET, &CPresetBaseDialog::OnNext),
                                  on::Clicked(IDC_FAST_FORWARD, &CPresetBaseDialog::OnFastForward),
                                  on::Clicked(IDC_ADVANCED_OPTIONS, &CPresetBaseDialog::OnAdvancedOptions),
                                  on::Clicked(IDC_PRESETS_ONLY, &CPresetBaseDialog::OnPresetsOnly),
                                  on::Clicked(IDC_SAVE_PRESET, &CPresetBaseDialog::OnSave),
                                  on::Clicked(IDC_SAVE_PRESET_AS, &CPresetBaseDialog::OnSaveAs),
                                  on::Clicked(IDC_RENAME_PRESET, &CPresetBaseDialog::OnRename),
                                  on::Clicked(IDC_DELETE_PRESET, &CPresetBaseDialog::OnDelete),
                                  on::Clicked(IDC_DUPLICATE_PRESET, &CPresetBaseDialog::OnDuplicate),
                                  on::Clicked(IDC_APPLY, &CPresetBaseDialog::OnApply),
                                  on::Paint(&CPresetBaseDialog::OnPaint),
                                  on::Timer(&CPresetBaseDialog::OnTimer),
                                  on::Message(WM_LBUTTONDBLCLK, &CPresetBaseDialog::OnLButtonDblClk),
                                  on::Message(WM_RBUTTONDBLCLK, &CPresetBaseDialog::OnRButtonDblClk),
                                  on::LButtonUp(&CPresetBaseDialog::OnButtonUp),
                                  on::RButtonUp(&CPresetBaseDialog::OnButtonUp),
                                  on::Message(WM_UPDATE_PREVIEW, &CPresetBaseDialog::OnUpdatePreview),
                                  on::Message(WM_REPORTS_PENDING, &CPresetBaseDialog::OnReportsPending),
                              }};
  return map;
}

CString CPresetBaseDialog::GetPresetFolder(PresetFolder folder) {
  const auto found = std::ranges::find(kFolderNames, folder, &FolderName::folder);
  // The name is appended as it is, so the separator has to come with the data folder. A folder
  // that the table lacks yields the data folder itself.
  return theApp.GetDataFolder() + (found != std::end(kFolderNames) ? found->name : L"");
}

bool CPresetBaseDialog::HasPresetFolders() { return theApp.HasDataFolder(); }

void CPresetBaseDialog::DoDataExchange(CDataExchange* exchange) {
  CBaseDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_PRESET_NAMES, m_names);
  DDX_Control(exchange, IDC_PRESET_GRID, m_grid);
}

BOOL CPresetBaseDialog::OnInitDialog() {
  const CWaitCursor waiting;
  // A new window has its buttons as the template left them. A remembered state from an earlier
  // window would make EnablePresetCommands return without setting them.
  m_commands.reset();
  CBaseDialog::OnInitDialog();
  m_previewRect = GetDlgItemRect(IDC_PREVIEW).Deflated(1, 1);
  m_grid.UpdateScrollBar();
  // Must come before SetLayout, which moves the very buttons that are measured here.
  SaveButtonRects();
  SetLayout(FALSE);
  if (!m_showApply) Hide({IDC_APPLY, IDC_ADVANCED_APPLY});
  // Before the list is filled, so that the commands are enabled once, for the list as it is then.
  ShowAdvancedControls();

  FillPresetList(m_group);
  if (GetPresetCount() == 0) {
    if (auto preset = CreateDefaultPreset(CString::FromResource(IDS_PRESET_DEFAULT))) ListPreset(std::move(preset));
  }
  SortPresets();
  return TRUE;
}

void CPresetBaseDialog::OnApply() {
  StopAnimation();
  // RefusesDamagedPreset answers false when nothing is selected, so that case needs its own test
  // before ApplyPreset.
  if (RefusesDamagedPreset() || !m_current) return;
  ApplyPreset();
  m_applied = TRUE;
  RedrawHostView(m_pParentWnd, m_view);
  m_graph->DirtyOffscreenFlag();
}

void CPresetBaseDialog::OnOK() {
  // OnApply makes the same test, but only returns from itself. This one also keeps a damaged
  // preset from being stored and the dialog from closing.
  if (RefusesDamagedPreset()) return;
  if (m_modified) {
    OnSaveAs();
  } else {
    OnSave();
  }
  OnApply();
  CBaseDialog::OnOK();
}

// Controls

int CPresetBaseDialog::GetToolTipStringID(int controlId) const {
  if (const int own = CBaseDialog::GetToolTipStringID(controlId); own != kNoToolTip) return own;
  const auto found = std::ranges::find(kToolTips, controlId, &ToolTip::control);
  return found != std::end(kToolTips) ? found->text : kNoToolTip;
}

// The preview lets the mouse through to the dialog.
void CPresetBaseDialog::AddToolTip(const CWnd* child) {
  if (child->GetDlgCtrlID() != IDC_PREVIEW) return CBaseDialog::AddToolTip(child);
  // The common table has no text for the preview, so it gets a tip only in a browser that supplies
  // one.
  if (const int tip = GetToolTipStringID(IDC_PREVIEW); tip != kNoToolTip) {
    AddAreaToolTip(GetDlgItemRect(IDC_PREVIEW), tip);
  }
}

void CPresetBaseDialog::ShowAdvancedControls() {
  Show({IDC_PREVIEW, IDC_PRESET_NAMES}, m_advanced);
  Show(kPlayerButtons, m_advanced);
  Show(kStoringCommands, m_advanced);
  UpdateControls();
}

void CPresetBaseDialog::UpdateControls() { EnablePresetCommands(); }

void CPresetBaseDialog::EnablePresetCommands() {
  // With a single preset there is nowhere to step to, and deleting it would empty the list.
  // Storing does not depend on this: a lone usable preset can still be saved or duplicated.
  const bool hasChoice = m_advanced && GetPresetCount() > 1;
  // A scan that passes through a group of one must not lose its Stop button.
  const PresetCommands commands{
      .stepping = hasChoice || m_scan != Scan::Stopped, .deleting = hasChoice, .storing = HasUsablePreset()};
  // Every selection comes here, and asking nine buttons whether they are enabled costs a fifth of a millisecond.
  if (std::exchange(m_commands, commands) == commands) return;

  const HWND focus = ::GetFocus();
  Enable(kPlayerButtons, commands.stepping);
  Enable(IDC_DELETE_PRESET, commands.deleting);
  Enable({IDC_SAVE_PRESET, IDC_SAVE_PRESET_AS, IDC_DUPLICATE_PRESET}, commands.storing);
  // A disabled window that keeps the focus would leave the keyboard dead, so the focus goes to the
  // grid. Focus outside this dialog is left alone.
  if (::IsChild(m_hWnd, focus) && !::IsWindowEnabled(focus)) GotoDlgCtrl(&m_grid);
}

void CPresetBaseDialog::EnableCommitButtons() { Enable({IDC_APPLY, IDOK, IDC_ADVANCED_OPTIONS}, GetPresetCount() > 0); }

// Layouts

void CPresetBaseDialog::SaveButtonRects() {
  m_buttonRects.clear();
  for (const MovingButton& button : kMovingButtons) {
    m_buttonRects.push_back({button.id, GetDlgItemRect(button.id), GetDlgItemRect(button.placeholder)});
  }
}

void CPresetBaseDialog::SetLayout(BOOL advanced) {
  // Resizes only when the state changes. As m_expanded starts true, the first compact layout takes
  // the extra width off: with 200 added, a window from 0 to 600 ends at 400, a second compact call
  // changes nothing, and the advanced layout brings back 600. The left edge stays put.
  if (const bool expand = advanced; expand != std::exchange(m_expanded, expand)) {
    const int addedWidth = GetDlgItemRect(IDC_ADVANCED_WIDTH).Width();
    CRect window = GetWindowRect();
    window.right += expand ? addedWidth : -addedWidth;
    MoveWindow(window);
  }
  for (const ButtonRects& button : m_buttonRects) {
    // A move costs a window as much as a paint, and the first layout finds most buttons in place.
    const CRect& place = advanced ? button.advanced : button.compact;
    if (GetDlgItemRect(button.id) == place) continue;
    Item(button.id).MoveWindow(place);
    // Moving copies its pixels, which are lost where the widened dialog has yet to erase its background.
    Item(button.id).Invalidate();
  }
  SendMessage(DM_SETDEFID, IDOK);
}

void CPresetBaseDialog::OnAdvancedOptions() {
  for (std::size_t i = 0; i < kPlayerButtonCount; ++i) m_playerButtons[i].AutoLoad(kPlayerButtons[i], this);
  SwitchLayout(true);
  KeepOnDesktop();
}

void CPresetBaseDialog::OnPresetsOnly() { SwitchLayout(false); }

void CPresetBaseDialog::SwitchLayout(bool advanced) {
  StopAnimation();
  // The button that was pressed disappears, and must take neither the focus nor the default frame with it.
  GotoDlgCtrl(&m_grid);
  // Set before ShowAdvancedControls, which shows and enables by this flag.
  m_advanced = advanced;
  Show(IDC_ADVANCED_OPTIONS, !advanced);
  Show(IDC_PRESETS_ONLY, advanced);
  SetLayout(advanced);
  ShowAdvancedControls();
}

void CPresetBaseDialog::KeepOnDesktop() {
  const CRect window = GetWindowRect();
  // The monitor is looked up by a grid-sized area at the window's corner, since the widened window
  // may lie mostly on the next one. With a monitor ending at 1920, a 900 wide window at 1600 has
  // 320 on it and 580 beyond, while a 300 wide grid area still fits.
  const CRect monitor = MonitorAround(CRect(window.TopLeft(), m_grid.GetWindowRect().Size()));
  if (window.right > monitor.right) MoveWindow(KeptBetweenSides(window, monitor));
}

// Preview

void CPresetBaseDialog::OnPaint() {
  // Constructing the paint context validates the window, so it is needed even when DrawPreview
  // finds nothing to do; otherwise WM_PAINT would keep coming.
  CPaintDC dc(this);
  DrawPreview(&dc);
}

void CPresetBaseDialog::DrawPreview(CDC* dc) {
  if (!RectVisible(*dc, m_previewRect)) return;
  const ScopedValue painting(m_previewPainting, true);
  m_previewBuffer.Show(*dc, m_previewRect, OnFace([this](CDC& memory, const CRect& whole) {
    if (m_current) m_current->DrawUncached(&memory, whole);
  }));
}

LRESULT CPresetBaseDialog::OnUpdatePreview(WPARAM now, LPARAM stopScan) {
  if (stopScan) StopAnimation();
  // The background is not erased, because the buffered preview covers the whole rectangle and
  // erasing first would flicker.
  InvalidateRect(m_previewRect, FALSE);
  if (now) UpdateWindow();
  return TRUE;
}

void CPresetBaseDialog::PresetEdited() {
  OnUpdatePreview(FALSE, TRUE);
  // Only the first edit since selecting or saving can change the answer of HasUsablePreset through
  // m_modified, so the many edits of a drag skip the commands.
  if (!std::exchange(m_modified, true)) EnablePresetCommands();
}

// A drag in the preview that starts soon after a click starts with a double click.
LRESULT CPresetBaseDialog::OnLButtonDblClk(WPARAM flags, LPARAM point) {
  return SendMessage(WM_LBUTTONDOWN, flags, point);
}

LRESULT CPresetBaseDialog::OnRButtonDblClk(WPARAM flags, LPARAM point) {
  return SendMessage(WM_RBUTTONDOWN, flags, point);
}

void CPresetBaseDialog::OnButtonUp(UINT, CPoint) {
  if (HasCapture()) ReleaseCapture();
}

// Errors

bool CPresetBaseDialog::HasUsablePreset() const {
  if (!m_current) return false;
  const CPresetObject& preset = m_current->Preset();
  // A preset whose file could not be read is unusable when selected, and becomes usable after an
  // edit if it says that edits make it good.
  return !preset.IsDamaged() || (m_modified && preset.IsMadeGoodByEdits());
}

bool CPresetBaseDialog::RefusesDamagedPreset() {
  if (!m_current || HasUsablePreset()) return false;
  Report(m_current->Preset().DescribeDamage());
  return true;
}

void CPresetBaseDialog::Report(const CString& text) {
  StopAnimation();
  MessageBox(text, CString::FromResource(IDS_PRESET_ERROR_CAPTION));
}

// A category of textures that is entered again lists its presets anew, and would report the same files again.
void CPresetBaseDialog::ReportLater(const CString& text) {
  if (std::ranges::count(m_reported, text) > 0) return;
  m_reported.push_back(text);
  // One message empties the whole queue, so only the first text posts it: A posts, and B, coming
  // before A is shown, just joins. The test has to precede the push.
  if (m_reports.empty()) PostMessage(WM_REPORTS_PENDING);
  m_reports.push_back(text);
}

// While a box is up the dialog goes on painting, and so may find more to report.
LRESULT CPresetBaseDialog::OnReportsPending(WPARAM, LPARAM) {
  while (!m_reports.empty()) {
    // Shown from a copy, because ReportLater may append while the box is up, and a vector that
    // grows moves its elements.
    Report(CString(m_reports.front()));
    // Removed only once its box is closed. Until then the queue is not empty, so a new text posts
    // no message; one handled in the box's own loop would open a second box on top of the first.
    m_reports.erase(m_reports.begin());
  }
  return 0;
}
