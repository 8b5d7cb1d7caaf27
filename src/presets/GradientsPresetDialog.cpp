/*
 * Lets the user pick a stored gradient, edit its colours, type, angle and centre, and apply it to
 * the chart. Edits go from a control or a drag in the preview into the current preset's wash,
 * which EditedWash hands out, and end in PresetEdited; UpdateControls and the Show methods carry
 * the values the other way. While a value is being put into an edit, m_fillingControls makes
 * EditedWash return null, so that the change message this causes is not taken for the user's. A
 * drag lasts as long as the mouse capture, whose loss sets m_drag back to None.
 */
#include "presets/GradientsPresetDialog.h"

#include <algorithm>

#include "mfc/ScopedValue.h"
#include "presets/GradientPresetInfo.h"
#include "presets/OffScreen.h"
#include "presets/WashFile.h"
#include "resources/presets/GradientIds.h"

namespace {

constexpr int kMaxOffset = kWashOffsetMax;
// Angles run from 0 to kWashAngleMax, so a turn has one step more than the largest angle.
constexpr int kFullTurn = kWashAngleMax + 1;
constexpr int kHandleReach = 10;  // pixels from the centre

struct WashRadio {
  int id;
  WashType type;
};

/// An unknown type shows as the first.
constexpr WashRadio kWashRadios[] = {
    {IDC_WASH_LINEAR, WASH_LINEAR},
    {IDC_WASH_CIRCULAR, WASH_CIRCULAR},
    {IDC_WASH_RECTANGULAR, WASH_RECTANGULAR},
};

// ShowAdvancedControls shows and hides these as one group, so a control added to the advanced
// layout belongs here too.
constexpr int kAdvancedControls[] = {
    IDC_WASH_X_SLIDER,   IDC_WASH_Y_SLIDER, IDC_WASH_START_COLOR, IDC_WASH_BAND,        IDC_WASH_END_COLOR,
    IDC_WASH_LINEAR,     IDC_WASH_CIRCULAR, IDC_WASH_RECTANGULAR, IDC_WASH_ANGLE_LABEL, IDC_WASH_ANGLE,
    IDC_WASH_ANGLE_SPIN, IDC_WASH_X_LABEL,  IDC_WASH_X,           IDC_WASH_X_SPIN,      IDC_WASH_Y_LABEL,
    IDC_WASH_Y,          IDC_WASH_Y_SPIN,
};

constexpr ToolTip kToolTips[] = {
    {IDC_PREVIEW, IDS_TIP_WASH_PREVIEW},
    {IDC_PRESET_GRID, IDS_TIP_WASH_GRID},
    {IDC_WASH_START_COLOR, IDS_TIP_WASH_START_COLOR},
    {IDC_WASH_END_COLOR, IDS_TIP_WASH_END_COLOR},
    {IDC_WASH_BAND, IDS_TIP_WASH_BAND},
    {IDC_WASH_LINEAR, IDS_TIP_WASH_LINEAR},
    {IDC_WASH_CIRCULAR, IDS_TIP_WASH_CIRCULAR},
    {IDC_WASH_RECTANGULAR, IDS_TIP_WASH_RECTANGULAR},
    {IDC_WASH_ANGLE, IDS_TIP_WASH_ANGLE},
    {IDC_WASH_X, IDS_TIP_WASH_X},
    {IDC_WASH_Y, IDS_TIP_WASH_Y},
    {IDC_WASH_X_SLIDER, IDS_TIP_WASH_X_SLIDER},
    {IDC_WASH_Y_SLIDER, IDS_TIP_WASH_Y_SLIDER},
};

// The cast cuts a fraction off, so 12.9 counts as 12. The handlers compare and store this same
// whole number.
int WholeValue(const CNumberEdit& edit) { return static_cast<int>(edit.GetValue()); }

}  // namespace

// The dialog keeps a reference to the chart's effect, not a copy, so `wash` must not be null and
// must outlive the dialog.
CGradientsPresetDialog::CGradientsPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection,
                                               const CSfx* wash, PresetTargetKind target, BOOL showApply)
    : CStoredPresetDialog(IDD_GRADIENTS,
                          {PresetFolder::Gradients, L".kvh", IDS_GRADIENT_NAME_CAPTION, IDS_GRADIENT_NAME_LABEL},
                          parent, view, graph, showApply),
      m_target(graph, selection, target),
      m_chartWash(*wash) {}

const MessageMap& CGradientsPresetDialog::GetMessageMap() const {
  static const MessageMap map{CStoredPresetDialog::GetMessageMap(),
                              {
                                  on::Paint(&CGradientsPresetDialog::OnPaint),
                                  on::Clicked(IDC_WASH_LINEAR, &CGradientsPresetDialog::OnWashType),
                                  on::Clicked(IDC_WASH_CIRCULAR, &CGradientsPresetDialog::OnWashType),
                                  on::Clicked(IDC_WASH_RECTANGULAR, &CGradientsPresetDialog::OnWashType),
                                  on::EditChange(IDC_WASH_ANGLE, &CGradientsPresetDialog::OnAngleTyped),
                                  on::EditChange(IDC_WASH_X, &CGradientsPresetDialog::OnOffsetXTyped),
                                  on::EditChange(IDC_WASH_Y, &CGradientsPresetDialog::OnOffsetYTyped),
                                  on::HScroll(&CGradientsPresetDialog::OnSlide),
                                  on::VScroll(&CGradientsPresetDialog::OnSlide),
                                  on::LButtonDown(&CGradientsPresetDialog::OnLButtonDown),
                                  on::RButtonDown(&CGradientsPresetDialog::OnRButtonDown),
                                  on::MouseMove(&CGradientsPresetDialog::OnMouseMove),
                                  on::CaptureChanged(&CGradientsPresetDialog::OnCaptureChanged),
                                  on::Message(WM_PICKER_SELCHANGE, &CGradientsPresetDialog::OnColorChosen),
                                  on::Message(WM_COLORWELL_OPENING, &CGradientsPresetDialog::OnPaletteOpening),
                                  on::Message(WM_COLORWELL_CLOSED, &CGradientsPresetDialog::OnPaletteClosed),
                              }};
  return map;
}

std::span<const ToolTip> CGradientsPresetDialog::ToolTips() const { return kToolTips; }

void CGradientsPresetDialog::DoDataExchange(CDataExchange* exchange) {
  CStoredPresetDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_WASH_ANGLE, m_angle);
  DDX_Control(exchange, IDC_WASH_X, m_offsetX);
  DDX_Control(exchange, IDC_WASH_Y, m_offsetY);
  DDX_Control(exchange, IDC_WASH_X_SLIDER, m_sliderX);
  DDX_Control(exchange, IDC_WASH_Y_SLIDER, m_sliderY);
}

BOOL CGradientsPresetDialog::OnInitDialog() {
  CStoredPresetDialog::OnInitDialog();
  SetWindowText(m_target.Caption());
  // OnPaint draws the band itself, one pixel inside the edges of the control that marks its place.
  m_bandRect = GetDlgItemRect(IDC_WASH_BAND).Deflated(1, 1);

  m_angle.SetRange(0, kFullTurn - 1);
  Item<CSpinButtonCtrl>(IDC_WASH_ANGLE_SPIN).SetRange(0, kFullTurn - 1);
  for (CNumberEdit* edit : {&m_offsetX, &m_offsetY}) {
    edit->SetRange(0, kMaxOffset);
    edit->SetRealMode(FALSE);
  }
  for (CSliderCtrl* slider : {&m_sliderX, &m_sliderY}) slider->SetRange(0, kMaxOffset);
  for (int spin : {IDC_WASH_X_SPIN, IDC_WASH_Y_SPIN}) Item<CSpinButtonCtrl>(spin).SetRange(0, kMaxOffset);
  // Beside their spin buttons the edits have room for three digits and the caret, but not for margins too.
  for (CNumberEdit* edit : {&m_angle, &m_offsetX, &m_offsetY}) edit->SendMessage(EM_SETMARGINS, EC_RIGHTMARGIN, 0);

  // Comes after the ranges, because a slider clamps any position it is given to the range it has
  // at that moment.
  SelectInitialPreset();
  return TRUE;
}

// Presets and the chart

std::unique_ptr<CStoredPreset> CGradientsPresetDialog::NewPreset(const CString& path) {
  // The other methods cast presets to CGradientPresetInfo without a check, which holds because
  // this is the type made here.
  return std::make_unique<CGradientPresetInfo>(this, path, m_env);
}

bool CGradientsPresetDialog::MatchesChart(const CStoredPreset& preset) const {
  return static_cast<const CGradientPresetInfo&>(preset).Wash().IsEqual(m_chartWash);
}

void CGradientsPresetDialog::TakeChartValues(CStoredPreset& preset) const {
  CopyWashValues(m_chartWash, static_cast<CGradientPresetInfo&>(preset).Wash());
}

CString CGradientsPresetDialog::GetSaveFailureText(const CString& name) const {
  return DescribeFileFailure(IDS_WASH_FILE_NOT_OPENED, PathOf(name));
}

// Needs a current preset; unlike EditedWash, this does not test for one.
void CGradientsPresetDialog::ApplyPreset() { m_target.Apply(CurrentPreset<CGradientPresetInfo>()->Wash()); }

CSfx* CGradientsPresetDialog::EditedWash() const {
  auto* preset = CurrentPreset<CGradientPresetInfo>();
  return preset && !m_fillingControls ? &preset->Wash() : nullptr;
}

// From the preset to the controls

void CGradientsPresetDialog::ShowAdvancedControls() {
  // The wells are loaded when they are first shown, as most openings never show them.
  if (IsAdvanced() && !m_startColor.m_hWnd) {
    m_startColor.AutoLoad(IDC_WASH_START_COLOR, this);
    m_endColor.AutoLoad(IDC_WASH_END_COLOR, this);
  }
  Show(kAdvancedControls, IsAdvanced());
  CStoredPresetDialog::ShowAdvancedControls();
}

void CGradientsPresetDialog::UpdateControls() {
  CStoredPresetDialog::UpdateControls();
  const CSfx* wash = EditedWash();
  if (!wash) return;

  m_startColor.SetColour(wash->GetStartColor());
  m_endColor.SetColour(wash->GetEndColor());
  // No erasing is needed, since DrawBand covers the whole rectangle, and leaving it out avoids a
  // flicker.
  InvalidateRect(m_bandRect, FALSE);
  ShowValue(m_angle, wash->GetAngle());
  ShowOffsets(*wash);

  // The fallback is for display only: an unknown type stays in the wash until the user clicks a
  // radio of another type.
  const WashRadio* shown = std::ranges::find(kWashRadios, WashType{wash->GetWashType()}, &WashRadio::type);
  if (shown == std::end(kWashRadios)) shown = kWashRadios;
  for (const WashRadio& radio : kWashRadios) Tick(radio.id, &radio == shown);
}

/// A value from a file may lie outside the edit's range; showing it must not count as changing it.
void CGradientsPresetDialog::ShowValue(CNumberEdit& edit, int value) {
  // Set before SetValue and put back on leaving, because the edit reports the change while
  // SetValue is still running.
  const ScopedValue filling(m_fillingControls, true);
  edit.SetValue(value);
}

void CGradientsPresetDialog::ShowOffsets(const CSfx& wash) {
  // Moving a slider from code sends no scroll message, so only the edits need the guard in
  // ShowValue.
  m_sliderX.SetPos(wash.GetOffsetX());
  m_sliderY.SetPos(wash.GetOffsetY());
  ShowValue(m_offsetX, wash.GetOffsetX());
  ShowValue(m_offsetY, wash.GetOffsetY());
}

// From the controls to the preset

void CGradientsPresetDialog::OnWashType(UINT radio) {
  CSfx* wash = EditedWash();
  // The search cannot fail, as the message map sends only the three ids of kWashRadios here.
  // Another radio needs both a map entry and a row in that table, or this would read past its end.
  const WashType type = std::ranges::find(kWashRadios, static_cast<int>(radio), &WashRadio::id)->type;
  // A radio also reports a click when the Tab key merely passes it.
  if (!wash || wash->GetWashType() == type) return;
  wash->SetWashType(type);
  PresetEdited();
}

void CGradientsPresetDialog::OnAngleTyped() {
  CSfx* wash = EditedWash();
  // An edit also reports changes that leave the number as it was, such as 5 becoming 05. Those
  // must not mark the preset as edited.
  if (!wash || wash->GetAngle() == WholeValue(m_angle)) return;
  wash->SetAngle(WholeValue(m_angle));
  PresetEdited();
}

void CGradientsPresetDialog::OnOffsetXTyped() {
  CSfx* wash = EditedWash();
  if (!wash || wash->GetOffsetX() == WholeValue(m_offsetX)) return;
  wash->SetOffsetX(WholeValue(m_offsetX));
  // Keeps the slider in step with typing. After a slide it sets the position the slider already
  // has, so the two do not chase each other.
  m_sliderX.SetPos(wash->GetOffsetX());
  PresetEdited();
}

void CGradientsPresetDialog::OnOffsetYTyped() {
  CSfx* wash = EditedWash();
  if (!wash || wash->GetOffsetY() == WholeValue(m_offsetY)) return;
  wash->SetOffsetY(WholeValue(m_offsetY));
  m_sliderY.SetPos(wash->GetOffsetY());
  PresetEdited();
}

/// The edit takes the value as if it had been typed.
void CGradientsPresetDialog::OnSlide(UINT code, UINT, CWnd* sender) {
  // The end of a track brings no new position; the messages before it have delivered the last one.
  if (code != TB_ENDTRACK) {
    // SetValue is called without the m_fillingControls guard on purpose: the edit's change message
    // runs OnOffsetXTyped, which stores the value and marks the preset as edited.
    if (sender == &m_sliderX) m_offsetX.SetValue(m_sliderX.GetPos());
    if (sender == &m_sliderY) m_offsetY.SetValue(m_sliderY.GetPos());
  }
  Default();
}

// Any well other than the start colour's counts as the end colour. The band is invalidated here
// because it lies outside the preview and shows both colours.
LRESULT CGradientsPresetDialog::OnColorChosen(WPARAM well, LPARAM color) {
  if (CSfx* wash = EditedWash()) {
    if (well == IDC_WASH_START_COLOR) {
      wash->SetStartColor(static_cast<COLORREF>(color));
    } else {
      wash->SetEndColor(static_cast<COLORREF>(color));
    }
    InvalidateRect(m_bandRect, FALSE);
    PresetEdited();
  }
  return TRUE;
}

// Enter must not close the dialog under an open palette.
LRESULT CGradientsPresetDialog::OnPaletteOpening(WPARAM, LPARAM) {
  StopAnimation();
  return SendMessage(DM_SETDEFID, 0);
}

// Gives Enter back to OK; without this the dialog would stay without a default button once a
// palette had been open.
LRESULT CGradientsPresetDialog::OnPaletteClosed(WPARAM, LPARAM) { return SendMessage(DM_SETDEFID, IDOK); }

// Dragging in the preview

void CGradientsPresetDialog::OnLButtonDown(UINT, CPoint point) {
  CSfx* wash = EditedWash();
  // The first click may land anywhere in the preview: it brings up the handle and moves the centre
  // there. From then on only a press on the handle starts a drag, so a stray click no longer moves
  // the centre.
  if (wash && PreviewArea().PtInRect(point) && (!m_handleShown || HandleBox(*wash).PtInRect(point))) {
    m_handleShown = true;
    StartDrag(Drag::Centre);
    DragCentreTo(*wash, point);
  }
  Default();
}

void CGradientsPresetDialog::OnRButtonDown(UINT, CPoint point) {
  // Ignored while a drag is under way, so a right press does not turn a centre drag into an angle
  // drag.
  if (m_drag == Drag::None && PreviewArea().PtInRect(point)) StartDrag(Drag::Angle);
}

void CGradientsPresetDialog::StartDrag(Drag drag) {
  // The capture is taken before the mode is set, because a WM_CAPTURECHANGED that reaches this
  // window meanwhile would reset m_drag to None.
  SetCapture();
  m_drag = drag;
}

void CGradientsPresetDialog::OnMouseMove(UINT, CPoint point) {
  // Fetched anew for each move, since the current preset may have changed or gone during the drag.
  CSfx* wash = EditedWash();
  if (wash && m_drag == Drag::Centre) DragCentreTo(*wash, point);
  if (wash && m_drag == Drag::Angle) DragAngleTo(*wash, point);
}

void CGradientsPresetDialog::DragCentreTo(CSfx& wash, CPoint point) {
  const CRect preview = PreviewArea();
  // Maps the preview's width onto 0 to kMaxOffset: 100 pixels into a preview 200 wide gives half
  // of kMaxOffset. The product comes before the division, which would otherwise cut nearly every
  // position down to 0. With the mouse captured the point may lie outside the preview, hence the
  // clamp.
  wash.SetOffsetX(std::clamp<int>((point.x - preview.left) * kMaxOffset / preview.Width(), 0, kMaxOffset));
  wash.SetOffsetY(std::clamp<int>((point.y - preview.top) * kMaxOffset / preview.Height(), 0, kMaxOffset));
  ShowOffsets(wash);
  PresetEdited();
}

/// The width of the preview is one full turn, and beyond its edges the turning goes on.
void CGradientsPresetDialog::DragAngleTo(CSfx& wash, CPoint point) {
  // Measured from the left edge and not from where the button went down, so the angle jumps to the
  // pointer at the first move. A quarter of the width in gives a quarter turn.
  const int degrees = (point.x - PreviewArea().left) * kFullTurn / PreviewArea().Width();
  // In C++ the remainder of a negative number is negative, so a full turn is added and the
  // remainder taken again. Left of the preview, -1 becomes kFullTurn - 1; to the right, kFullTurn
  // + 5 becomes 5.
  wash.SetAngle((degrees % kFullTurn + kFullTurn) % kFullTurn);
  ShowValue(m_angle, wash.GetAngle());
  PresetEdited();
}

// The reverse of the mapping in DragCentreTo, used both for drawing the handle and for hitting it,
// so that the two agree. With a reach of 10 the box is 20 pixels wide and high, and near an edge
// it sticks out of the preview.
CRect CGradientsPresetDialog::HandleBox(const CSfx& wash) const {
  const CRect preview = PreviewArea();
  const int x = preview.left + wash.GetOffsetX() * preview.Width() / kMaxOffset;
  const int y = preview.top + wash.GetOffsetY() * preview.Height() / kMaxOffset;
  return {x - kHandleReach, y - kHandleReach, x + kHandleReach, y + kHandleReach};
}

// Painting

void CGradientsPresetDialog::OnPaint() {
  CPaintDC dc(this);
  // The preview goes first, because the handle inverts what lies under it: inverting pixels that
  // still show the handle would wipe it out.
  DrawPreview(&dc);
  if (const auto* preset = CurrentPreset<CGradientPresetInfo>()) {
    DrawBand(dc, preset->Wash());
    if (m_handleShown) DrawHandle(dc, preset->Wash());
  }
}

/// A plain blend from left to right, whatever the type, the angle and the centre.
void CGradientsPresetDialog::DrawBand(CDC& dc, const CSfx& wash) {
  if (!RectVisible(dc, m_bandRect)) return;
  // Only the colours are carried over; type, angle and offsets keep the defaults of a new CSfx.
  CSfx band;
  band.SetStartColor(wash.GetStartColor());
  band.SetEndColor(wash.GetEndColor());
  const CBitmap picture = PaintOffScreen(dc, m_bandRect.Size(), [&](CDC& memory, const CRect& rect) {
    DrawEffect(m_env, &memory, DeviceKind::Bitmap, rect, band);
  });
  dc.DrawBitmap(picture, m_bandRect.TopLeft());
}

/// A box with a cross in it, inverted so that it shows on any colour.
void CGradientsPresetDialog::DrawHandle(CDC& dc, const CSfx& wash) const {
  const ScopedDCState state(dc);
  // Cuts off the part of the box that sticks out of the preview. `state` lifts the clipping again
  // on return.
  dc.IntersectClipRect(PreviewArea());
  const CRect box = HandleBox(wash);
  const int side = box.Width();
  dc.PatBlt(box.left, box.top, side, 1, PATINVERT);
  dc.PatBlt(box.left, box.bottom - 1, side, 1, PATINVERT);
  // The upright sides leave out the corners, which the top and bottom lines have inverted already;
  // a second inversion would restore them. For a side of 20 they start one pixel down and are 18
  // long.
  dc.PatBlt(box.left, box.top + 1, 1, side - 2, PATINVERT);
  dc.PatBlt(box.right - 1, box.top + 1, 1, side - 2, PATINVERT);
  dc.PatBlt(box.left + side / 2, box.top + side / 4, 1, side / 2, PATINVERT);
  dc.PatBlt(box.left + side / 4, box.top + side / 2, side / 2, 1, PATINVERT);
}
