#pragma once

#include "controls/ColorWellButton.h"
#include "engine/Sfx.h"
#include "framework/NumberEdit.h"
#include "presets/EffectTarget.h"
#include "presets/StoredPresetDialog.h"

/// "Choose a Gradient": picks, edits and stores gradients, and gives one to the selected areas, texts or lines.
class CGradientsPresetDialog final : public CStoredPresetDialog {
 public:
  /// `wash` is the effect that the selected elements have now.
  CGradientsPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection, const CSfx* wash,
                         PresetTargetKind target, BOOL showApply);

 private:
  enum class Drag { None, Centre, Angle };

  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  std::unique_ptr<CStoredPreset> NewPreset(const CString& path) override;
  bool MatchesChart(const CStoredPreset& preset) const override;
  bool ChartHasValues() const override { return m_chartWash.GetType() == SFX_WASH; }
  void TakeChartValues(CStoredPreset& preset) const override;
  CString GetSaveFailureText(const CString& name) const override;
  void ApplyPreset() override;
  void ShowAdvancedControls() override;
  void UpdateControls() override;

  /// Null without a current preset, and while the controls are only being filled.
  CSfx* EditedWash() const;
  void ShowValue(CNumberEdit& edit, int value);
  void ShowOffsets(const CSfx& wash);

  void OnWashType(UINT radio);
  void OnAngleTyped();
  void OnOffsetXTyped();
  void OnOffsetYTyped();
  void OnSlide(UINT code, UINT position, CWnd* sender);
  LRESULT OnColorChosen(WPARAM well, LPARAM color);
  LRESULT OnPaletteOpening(WPARAM, LPARAM);
  LRESULT OnPaletteClosed(WPARAM, LPARAM);

  void OnLButtonDown(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnCaptureChanged(CWnd*) { m_drag = Drag::None; }
  void StartDrag(Drag drag);
  void DragCentreTo(CSfx& wash, CPoint point);
  void DragAngleTo(CSfx& wash, CPoint point);
  CRect HandleBox(const CSfx& wash) const;

  void OnPaint();
  void DrawBand(CDC& dc, const CSfx& wash);
  void DrawHandle(CDC& dc, const CSfx& wash) const;

  CEffectTarget m_target;
  const CSfx& m_chartWash;
  CDrawEnv m_env;

  CColorWellButton m_startColor;
  CColorWellButton m_endColor;
  CNumberEdit m_angle;
  CNumberEdit m_offsetX;
  CNumberEdit m_offsetY;
  CSliderCtrl m_sliderX;
  CSliderCtrl m_sliderY;
  CRect m_bandRect;

  bool m_fillingControls = false;
  bool m_handleShown = false;  ///< from the first click in the preview on
  Drag m_drag = Drag::None;
};
