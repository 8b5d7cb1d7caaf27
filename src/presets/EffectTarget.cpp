/*
 * Maps the kind of preset to the one graph attribute that holds its effect, so that the browsers
 * can read and write effects without knowing whether areas, texts or lines are meant. The
 * constructor looks up the row once, and the other methods work through it.
 */
#include "presets/EffectTarget.h"

#include <algorithm>

#include "engine/Graph.h"
#include "engine/IsOneOf.h"
#include "engine/Sfx.h"
#include "resources/presets/PresetIds.h"

struct CEffectTarget::Row {
  PresetTargetKind kind;
  Attr<SfxRecord> attribute;
  UINT caption = 0;
};

CEffectTarget::CEffectTarget(CGraph* graph, CSelList* selection, PresetTargetKind kind)
    : m_graph(graph), m_selection(selection) {
  static constexpr Row kRows[] = {
      {PRESET_GRADIENT_FILL, ATTR_FILL_EFFECT, IDS_CHOOSE_FILL_GRADIENT},
      {PRESET_GRADIENT_TEXT, ATTR_TEXT_EFFECT, IDS_CHOOSE_TEXT_GRADIENT},
      {PRESET_GRADIENT_LINE, ATTR_LINE_EFFECT, IDS_CHOOSE_LINE_GRADIENT},
      {PRESET_TEXTURE_FILL, ATTR_FILL_EFFECT, IDS_CHOOSE_FILL_TEXTURE},
      {PRESET_TEXTURE_TEXT, ATTR_TEXT_EFFECT, IDS_CHOOSE_TEXT_TEXTURE},
      {PRESET_TEXTURE_LINE, ATTR_LINE_EFFECT, IDS_CHOOSE_LINE_TEXTURE},
      {PRESET_PICTURE_FILL, ATTR_FILL_EFFECT},
      {PRESET_PICTURE_TEXT, ATTR_FILL_EFFECT},
      {PRESET_PICTURE_LINE, ATTR_FILL_EFFECT},
  };
  // Keeping a pointer is sound because the table is static and outlives the constructor. An
  // unlisted kind leaves m_row null, which Caption, Apply and Read each test.
  if (const Row* row = std::ranges::find(kRows, kind, &Row::kind); row != std::end(kRows)) m_row = row;
}

CString CEffectTarget::Caption() const {
  return m_row && m_row->caption ? CString::FromResource(m_row->caption) : CString();
}

void CEffectTarget::Apply(const CSfx& effect) const {
  if (m_row) m_graph->SetAttrSL(m_selection, m_row->attribute, *effect.GetRecord());
}

void CEffectTarget::Read(CSfx& effect) const {
  if (m_row) m_graph->GetAttrSL(m_selection, m_row->attribute, effect.GetRecord());
}

CString CEffectTarget::PicturePath() const {
  CSfx effect;
  Read(effect);
  CString path;
  // Gradients and other effects without a picture leave the path empty.
  if (IsOneOf(effect.GetType(), SFX_PICTURE, SFX_EMBEDDED_PICTURE)) effect.GetFileName(&path);
  return path;
}
