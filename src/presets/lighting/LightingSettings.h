#pragma once

#include "engine/Graph.h"
#include "mfc/Geometry.h"
#include "presets/lighting/LightingBlock.h"

/// The lighting of a graph, value by value. Lights count from 1; any other index reads as 0 and writes nothing.
class LightingSettings {
 public:
  static constexpr int kNoLight = 0;

  explicit LightingSettings(CGraph* graph) : m_graph(graph) {}

  CGraph& Graph() const { return *m_graph; }

  LightingBlock GetBlock() const;
  void SetBlock(const LightingBlock& block);

  double GetAmbient() const { return m_graph->Read(ATTR_AMBIENT_LIGHT); }
  void SetAmbient(double share) { m_graph->SetAttrSI(ATTR_AMBIENT_LIGHT, share); }
  double GetRadiosity() const { return m_graph->Read(ATTR_RADIOSITY); }
  void SetRadiosity(double share) { m_graph->SetAttrSI(ATTR_RADIOSITY, share); }
  double GetGlow() const { return m_graph->Read(ATTR_LIGHT_GLOW); }
  void SetGlow(double share) { m_graph->SetAttrSI(ATTR_LIGHT_GLOW, share); }
  double GetShininess() const { return m_graph->Read(ATTR_MATERIAL).shininess; }
  void SetShininess(double shininess);

  bool IsLightOn(int light) const { return ReadLight(light).on != 0; }
  void SetLightOn(int light, bool on);
  COLORREF GetLightColor(int light) const;
  void SetLightColor(int light, COLORREF color);
  /// A coordinate of a light, or one of its strengths: `GetLightValue(1, &LightRecord::x)`.
  double GetLightValue(int light, double LightRecord::*field) const { return ReadLight(light).*field; }
  void SetLightValue(int light, double LightRecord::*field, double value);

  // For a renderer; no page shows them.

  short GetQuality() const { return m_graph->Read(ATTR_RENDER_QUALITY); }
  void SetQuality(short quality) { m_graph->SetAttrSI(ATTR_RENDER_QUALITY, quality); }
  short GetShadows() const { return m_graph->Read(ATTR_RENDER_SHADOWS); }
  void SetShadows(short shadows) { m_graph->SetAttrSI(ATTR_RENDER_SHADOWS, shadows); }
  short GetReflections() const { return m_graph->Read(ATTR_RENDER_REFLECTIONS); }
  void SetReflections(short reflections) { m_graph->SetAttrSI(ATTR_RENDER_REFLECTIONS, reflections); }
  short GetSmoothing() const { return m_graph->Read(ATTR_RENDER_SMOOTHING); }
  void SetSmoothing(short smoothing) { m_graph->SetAttrSI(ATTR_RENDER_SMOOTHING, smoothing); }
  double GetCameraX() const { return m_graph->Read(ATTR_RENDER_CAMERA_X); }
  void SetCameraX(double x) { m_graph->SetAttrSI(ATTR_RENDER_CAMERA_X, x); }
  double GetCameraY() const { return m_graph->Read(ATTR_RENDER_CAMERA_Y); }
  void SetCameraY(double y) { m_graph->SetAttrSI(ATTR_RENDER_CAMERA_Y, y); }
  double GetCameraZ() const { return m_graph->Read(ATTR_RENDER_CAMERA_Z); }
  void SetCameraZ(double z) { m_graph->SetAttrSI(ATTR_RENDER_CAMERA_Z, z); }

  // The preview: a sphere in this lighting, and a mark where the selected light is.

  /// Sizes the mark for a device.
  void AttachPreview(const CDC& dc);
  void SelectPreviewLight(int light) { m_previewLight = light; }
  void DrawPreview(CDC& dc, const CRect& rect) const;
  void ReleasePreview();

 private:
  LightRecord ReadLight(int light) const;
  template <class Change>
  void ModifyLight(int light, Change change);

  CGraph* m_graph;
  int m_previewLight = kNoLight;
  int m_previewDpi = USER_DEFAULT_SCREEN_DPI;
};
