#pragma once

#include "engine/DrawEffect.h"
#include "engine/Drawenv.h"
#include "framework/PresetTargetKind.h"
#include "mfc/Geometry.h"
#include "mfc/String.h"

class CGraph;
class CSelList;

/// The selected areas, texts or lines that a gradient, texture or picture is for. Pictures always go to areas.
/// With any other kind it reads and writes nothing.
class CEffectTarget {
 public:
  CEffectTarget(CGraph* graph, CSelList* selection, PresetTargetKind kind);

  /// The caption of the browser; empty for pictures.
  CString Caption() const;
  void Apply(const CSfx& effect) const;
  /// What the elements have now; nothing with another kind.
  void Read(CSfx& effect) const;
  /// The file of the picture or texture that the elements have now; empty when they have none.
  CString PicturePath() const;

 private:
  struct Row;

  CGraph* m_graph;
  CSelList* m_selection;
  const Row* m_row = nullptr;
};
