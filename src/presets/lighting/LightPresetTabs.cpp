/*
 * Connects the controls of the lighting pages to the settings of the browser's working graph. Two
 * tables tie each slider to a setting or a coordinate; GetSliderValue scales from the setting to
 * whole slider steps, and OnSliderChanged scales back and writes. Every write is followed by
 * LightingEdited, through which the current preset takes over the new values, so a new control has
 * to keep that order. Dragging the preview goes through the same two methods by way of MoveLight.
 * The pages keep no copy of the settings: they share one LightingSettings with the browser.
 */
#include "presets/lighting/LightPresetTabs.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "presets/lighting/LightingPresetDialog.h"
#include "resources/presets/LightingIds.h"

namespace {

constexpr int kPercent = 100;
constexpr int kMaxShininess = 40;
// A slider holds whole numbers, so a coordinate is shown in tenths: 3.5 stands at 35, and the ends
// at 200 are coordinates of 20.
constexpr int kStepsPerUnit = 10;
constexpr int kMaxPosition = 20 * kStepsPerUnit;

struct GeneralSlider {
  SliderTriple triple;
  int factor;  ///< the slider shows so many times the setting
  double (LightingSettings::*get)() const;
  void (LightingSettings::*set)(double);
};

// Ambient, radiosity and glow are shares, shown as percent; shininess is shown as it is stored,
// from 0 to 40. The triple's last two numbers are in slider steps, so they have to fit the factor.
constexpr GeneralSlider kGeneralSliders[] = {
    {{IDC_AMBIENT_SLIDER, IDC_AMBIENT_EDIT, IDC_AMBIENT_SPIN, 0, kPercent},
     kPercent,
     &LightingSettings::GetAmbient,
     &LightingSettings::SetAmbient},
    {{IDC_RADIOSITY_SLIDER, IDC_RADIOSITY_EDIT, IDC_RADIOSITY_SPIN, 0, kPercent},
     kPercent,
     &LightingSettings::GetRadiosity,
     &LightingSettings::SetRadiosity},
    {{IDC_SHININESS_SLIDER, IDC_SHININESS_EDIT, IDC_SHININESS_SPIN, 0, kMaxShininess},
     1,
     &LightingSettings::GetShininess,
     &LightingSettings::SetShininess},
    {{IDC_LIGHT_GLOW_SLIDER, IDC_LIGHT_GLOW_EDIT, IDC_LIGHT_GLOW_SPIN, 0, kPercent},
     kPercent,
     &LightingSettings::GetGlow,
     &LightingSettings::SetGlow},
};

struct PositionSlider {
  SliderTriple triple;
  int label;
  double LightRecord::*coordinate;
};

// The label stands apart from the triple because it has to be greyed together with it, which
// EnableLightControls does.
constexpr PositionSlider kPositionSliders[] = {
    {{IDC_LIGHT_X_SLIDER, IDC_LIGHT_X_EDIT, IDC_LIGHT_X_SPIN, -kMaxPosition, kMaxPosition},
     IDC_LIGHT_X_LABEL,
     &LightRecord::x},
    {{IDC_LIGHT_Y_SLIDER, IDC_LIGHT_Y_EDIT, IDC_LIGHT_Y_SPIN, -kMaxPosition, kMaxPosition},
     IDC_LIGHT_Y_LABEL,
     &LightRecord::y},
    {{IDC_LIGHT_Z_SLIDER, IDC_LIGHT_Z_EDIT, IDC_LIGHT_Z_SPIN, -kMaxPosition, kMaxPosition},
     IDC_LIGHT_Z_LABEL,
     &LightRecord::z},
};

constexpr ToolTip kGeneralTips[] = {
    {IDC_AMBIENT_SLIDER, IDS_TIP_AMBIENT},     {IDC_AMBIENT_EDIT, IDS_TIP_AMBIENT},
    {IDC_AMBIENT_SPIN, IDS_TIP_AMBIENT},       {IDC_RADIOSITY_SLIDER, IDS_TIP_RADIOSITY},
    {IDC_RADIOSITY_EDIT, IDS_TIP_RADIOSITY},   {IDC_RADIOSITY_SPIN, IDS_TIP_RADIOSITY},
    {IDC_SHININESS_SLIDER, IDS_TIP_SHININESS}, {IDC_SHININESS_EDIT, IDS_TIP_SHININESS},
    {IDC_SHININESS_SPIN, IDS_TIP_SHININESS},   {IDC_LIGHT_GLOW_SLIDER, IDS_TIP_LIGHT_GLOW},
    {IDC_LIGHT_GLOW_EDIT, IDS_TIP_LIGHT_GLOW}, {IDC_LIGHT_GLOW_SPIN, IDS_TIP_LIGHT_GLOW},
};

constexpr ToolTip kLightTips[] = {
    {IDC_LIGHT_X_SLIDER, IDS_TIP_LIGHT_X}, {IDC_LIGHT_X_EDIT, IDS_TIP_LIGHT_X},    {IDC_LIGHT_X_SPIN, IDS_TIP_LIGHT_X},
    {IDC_LIGHT_Y_SLIDER, IDS_TIP_LIGHT_Y}, {IDC_LIGHT_Y_EDIT, IDS_TIP_LIGHT_Y},    {IDC_LIGHT_Y_SPIN, IDS_TIP_LIGHT_Y},
    {IDC_LIGHT_Z_SLIDER, IDS_TIP_LIGHT_Z}, {IDC_LIGHT_Z_EDIT, IDS_TIP_LIGHT_Z},    {IDC_LIGHT_Z_SPIN, IDS_TIP_LIGHT_Z},
    {IDC_LIGHT_ON, IDS_TIP_LIGHT_ON},      {IDC_LIGHT_COLOR, IDS_TIP_LIGHT_COLOR},
};

/// The table must have the slider.
template <class Row, std::size_t kCount>
const Row& RowOf(const Row (&rows)[kCount], int sliderId) {
  return *std::ranges::find(rows, sliderId, [](const Row& row) { return row.triple.slider; });
}

/// Rounds: 0.29 times 100 is a little less than 29.
int ToSliderValue(double value) {
  // The test for NaN comes first, since clamp would pass it on to lround, which has no defined
  // result for it. The clamp then keeps huge settings within 16 bits; it does not hold them to the
  // ends of the slider. Halves round away from zero, so -2.5 gives -3.
  return std::isnan(value) ? 0 : std::lround(std::clamp<double>(value, SHRT_MIN, SHRT_MAX));
}

}  // namespace

CLightPresetBaseTab::CLightPresetBaseTab(CLightingPresetDialog* browser, LightingSettings* settings)
    : CBasePageTab(browser, nullptr, &settings->Graph(), nullptr), m_browser(browser), m_settings(settings) {}

const MessageMap& CLightPresetBaseTab::GetMessageMap() const {
  // Built once, on the first call, and chained to the base's map, so that the messages handled
  // there still arrive.
  static const MessageMap map{CBasePageTab::GetMessageMap(), {on::HScroll(&CLightPresetBaseTab::OnSlide)}};
  return map;
}

void CLightPresetBaseTab::OnSlide(UINT code, UINT position, CWnd* sender) {
  // Reports an edit for every scroll message, even one that moves nothing. The base has not
  // handled the scroll yet, so the preset takes the settings as they still are; OnSliderChanged
  // reports again once it has written a new value.
  m_browser->LightingEdited();
  OnHScroll(code, position, sender);
}

// General

CLightPresetGeneralTab::CLightPresetGeneralTab(CLightingPresetDialog* browser, LightingSettings* settings)
    : CLightPresetBaseTab(browser, settings) {
  // Called here and not in the base's constructor, where virtual calls such as OnInitDialog would
  // not yet reach this class.
  Create(IDD_LIGHTING_GENERAL, browser);
}

std::span<const ToolTip> CLightPresetGeneralTab::ToolTips() const { return kGeneralTips; }

BOOL CLightPresetGeneralTab::OnInitDialog() {
  CLightPresetBaseTab::OnInitDialog();
  for (const GeneralSlider& slider : kGeneralSliders) AddSliderTriple(slider.triple);
  return TRUE;
}

int CLightPresetGeneralTab::GetSliderValue(int sliderId) {
  const GeneralSlider& slider = RowOf(kGeneralSliders, sliderId);
  return ToSliderValue((m_settings->*slider.get)() * slider.factor);
}

// Undoes the factor of GetSliderValue. The division is done in double, so 37 becomes 0.37 for
// ambient and not 0; shininess has factor 1 and stays 37.
void CLightPresetGeneralTab::OnSliderChanged(int sliderId, int value) {
  const GeneralSlider& slider = RowOf(kGeneralSliders, sliderId);
  (m_settings->*slider.set)(static_cast<double>(value) / slider.factor);
  m_browser->LightingEdited();
}

// One light

CLightPresetLightTab::CLightPresetLightTab(CLightingPresetDialog* browser, LightingSettings* settings, int light)
    : CLightPresetBaseTab(browser, settings), m_light(light) {
  // By now m_light is set and the colour well constructed, both of which OnInitDialog uses.
  Create(IDD_LIGHT, browser);
}

const MessageMap& CLightPresetLightTab::GetMessageMap() const {
  // Chained to the map of CLightPresetBaseTab, without which OnSlide would not be reached from
  // this page.
  static const MessageMap map{CLightPresetBaseTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_LIGHT_ON, &CLightPresetLightTab::OnLightOn),
                                  on::Message(WM_PICKER_SELCHANGE, &CLightPresetLightTab::OnColorChange),
                              }};
  return map;
}

std::span<const ToolTip> CLightPresetLightTab::ToolTips() const { return kLightTips; }

BOOL CLightPresetLightTab::OnInitDialog() {
  CLightPresetBaseTab::OnInitDialog();
  m_colorWell.AutoLoad(IDC_LIGHT_COLOR, this);
  m_colorWell.SetColour(m_settings->GetLightColor(m_light));
  Tick(IDC_LIGHT_ON, m_settings->IsLightOn(m_light));
  for (const PositionSlider& slider : kPositionSliders) AddSliderTriple(slider.triple);
  // Comes last, as it reads the tick set above and greys the sliders just added.
  EnableLightControls();
  return TRUE;
}

// Goes by the tick box, not by the settings, so the box must be up to date first. The box itself
// is never greyed here, or a light that is off could not be switched on again.
void CLightPresetLightTab::EnableLightControls() {
  const bool on = IsTicked(IDC_LIGHT_ON);
  Enable({IDC_LIGHT_COLOR_LABEL, IDC_LIGHT_COLOR}, on);
  for (const PositionSlider& slider : kPositionSliders) {
    Enable(slider.label, on);
    Enable(slider.triple, on);
  }
}

// Only the switch is written: colour and position of a light that is off stay in the settings and
// are there again when it is switched on.
void CLightPresetLightTab::OnLightOn() {
  EnableLightControls();
  m_settings->SetLightOn(m_light, IsTicked(IDC_LIGHT_ON));
  m_browser->LightingEdited();
}

LRESULT CLightPresetLightTab::OnColorChange(WPARAM, LPARAM) {
  m_settings->SetLightColor(m_light, m_colorWell.GetColour());
  m_browser->LightingEdited();
  return 0;
}

// A light may lie beyond the slider: a coordinate of 20.5 gives 205, although the slider ends at
// 200. MoveLight depends on getting that true value.
int CLightPresetLightTab::GetSliderValue(int sliderId) {
  return ToSliderValue(m_settings->GetLightValue(m_light, RowOf(kPositionSliders, sliderId).coordinate) *
                       kStepsPerUnit);
}

void CLightPresetLightTab::OnSliderChanged(int sliderId, int value) {
  m_settings->SetLightValue(m_light, RowOf(kPositionSliders, sliderId).coordinate,
                            static_cast<double>(value) / kStepsPerUnit);
  m_browser->LightingEdited();
}

// A drag by x 5 and y -3 changes the light's x by -0.5 and its y by -0.3, and leaves z alone. Each
// axis that moves is written and reported by itself, so one drag can report up to three edits.
void CLightPresetLightTab::OnDrag(DragDelta delta) {
  MoveLight(IDC_LIGHT_X_SLIDER, -delta.x);
  MoveLight(IDC_LIGHT_Y_SLIDER, delta.y);
  MoveLight(IDC_LIGHT_Z_SLIDER, -delta.z);
}

// From where the light is, not from the slider's thumb: that stops at the end of the slider, and the light would jump
// back to it with the next move.
void CLightPresetLightTab::MoveLight(int sliderId, int steps) {
  // An axis that was not dragged must not be written back, as that would round it: 1.26 reads as
  // 13 steps and would return as 1.3. It would also count as an edit.
  if (steps == 0) return;
  const int value = GetSliderValue(sliderId) + steps;
  ShowSliderValue(sliderId, value);
  // Stores the computed value and not what the slider shows. From 200, five more steps store 20.5,
  // and the next move starts at 205.
  OnSliderChanged(sliderId, value);
}
