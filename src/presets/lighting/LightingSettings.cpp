/*
 * Reads and writes the lighting attributes of a graph that it does not own, and draws the preview
 * from them. Everything about a single light passes through ReadLight and ModifyLight, which check
 * the index, so the callers need not. GetBlock and SetBlock move the whole set at once by means of
 * the single getters and setters. Only the marked light and the screen's resolution are kept here;
 * they affect nothing but the preview.
 */
#include "presets/lighting/LightingSettings.h"

#include "mfc/DC.h"
#include "presets/lighting/LitSphere.h"

namespace {

// In the order of the light numbers: light 1 is at index 0.
constexpr Attr<LightRecord> kLights[LIGHT_COUNT] = {ATTR_LIGHT_1, ATTR_LIGHT_2, ATTR_LIGHT_3};

bool IsLight(int light) { return light >= 1 && light <= LIGHT_COUNT; }

}  // namespace

LightRecord LightingSettings::ReadLight(int light) const {
  return IsLight(light) ? m_graph->Read(kLights[light - 1]) : LightRecord{};
}

// The change gets the light's whole record and sets only its own fields, so the others survive.
template <class Change>
void LightingSettings::ModifyLight(int light, Change change) {
  if (IsLight(light)) m_graph->Modify(kLights[light - 1], change);
}

void LightingSettings::SetShininess(double shininess) {
  m_graph->Modify(ATTR_MATERIAL, [&](MaterialRecord& material) { material.shininess = shininess; });
}

void LightingSettings::SetLightOn(int light, bool on) {
  ModifyLight(light, [&](LightRecord& record) { record.on = on; });
}

// Channels are cut to whole bytes, rounding down: a share of 0.5 gives 127.
COLORREF LightingSettings::GetLightColor(int light) const {
  const LightRecord record = ReadLight(light);
  return RGB(ShareToByte(record.red), ShareToByte(record.green), ShareToByte(record.blue));
}

void LightingSettings::SetLightColor(int light, COLORREF color) {
  ModifyLight(light, [&](LightRecord& record) {
    record.red = ByteToShare(GetRValue(color));
    record.green = ByteToShare(GetGValue(color));
    record.blue = ByteToShare(GetBValue(color));
  });
}

void LightingSettings::SetLightValue(int light, double LightRecord::*field, double value) {
  ModifyLight(light, [&](LightRecord& record) { record.*field = value; });
}

LightingBlock LightingSettings::GetBlock() const {
  LightingBlock block{};
  block.ambient = GetAmbient();
  block.radiosity = GetRadiosity();
  block.shininess = GetShininess();
  block.glow = GetGlow();
  for (int index = 0; index < LIGHT_COUNT; ++index) {
    const int light = index + 1;
    block.color[index] = GetLightColor(light);
    block.on[index] = IsLightOn(light);
    block.x[index] = GetLightValue(light, &LightRecord::x);
    block.y[index] = GetLightValue(light, &LightRecord::y);
    block.z[index] = GetLightValue(light, &LightRecord::z);
  }
  return block;
}

// Not an exact round trip for colours, which the block holds as bytes: a share of 0.5 is read as
// 127 and comes back as about 0.498. The coordinates and strengths are doubles on both sides.
void LightingSettings::SetBlock(const LightingBlock& block) {
  SetAmbient(block.ambient);
  SetRadiosity(block.radiosity);
  SetShininess(block.shininess);
  SetGlow(block.glow);
  for (int index = 0; index < LIGHT_COUNT; ++index) {
    // The block's arrays count from 0, the setters from 1.
    const int light = index + 1;
    SetLightColor(light, block.color[index]);
    SetLightOn(light, block.on[index]);
    SetLightValue(light, &LightRecord::x, block.x[index]);
    SetLightValue(light, &LightRecord::y, block.y[index]);
    SetLightValue(light, &LightRecord::z, block.z[index]);
  }
}

void LightingSettings::AttachPreview(const CDC& dc) { m_previewDpi = dc.GetDeviceCaps(LOGPIXELSX); }

void LightingSettings::DrawPreview(CDC& dc, const CRect& rect) const {
  const LightingBlock block = GetBlock();
  DrawLitSphere(dc, rect, block);
  // Drawn after the sphere, so that it lies on top, and from the same block. The mark takes an
  // index from 0, so light 2 is passed as 1; with kNoLight there is no mark.
  if (IsLight(m_previewLight)) DrawLightMark(dc, rect, block, m_previewLight - 1, m_previewDpi);
}

// Back to the initial state: no mark, and the default resolution until the next AttachPreview.
void LightingSettings::ReleasePreview() {
  m_previewLight = kNoLight;
  m_previewDpi = USER_DEFAULT_SCREEN_DPI;
}
