#pragma once

#include <memory>

#include "engine/Graph.h"
#include "presets/StoredPreset.h"

/// A view file, shown on its own copy of the sample chart.
class C3DViewAnglePresetInfo final : public CStoredPreset {
 public:
  /// Starts with the view of `sample`. `env` must outlive its last `Draw`.
  C3DViewAnglePresetInfo(CPresetBaseDialog* owner, const CString& path, const CGraph& sample, CDrawEnv& env);

  bool HasView() const;
  View3DRecord GetView() const { return m_graph->Read(ATTR_3D_VIEW); }
  void SetView(const View3DRecord& view);

  void Draw(CDC* dc, const CRect& rect) override;
  void CopyValues(const CStoredPreset& source) override;

 private:
  bool Read(const CString& path) override;
  bool Write(const CString& path) const override;

  std::unique_ptr<CGraph> m_graph;
  CDrawEnv& m_env;
  bool m_blank = false;  ///< its file did not load, and it has been given no view since
};
