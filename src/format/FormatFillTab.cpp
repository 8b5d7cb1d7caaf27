/*
 * Offers a plain colour, or one of four modal choosers, as the fill of the selected elements. A
 * chooser gets the working graph and the selection and writes there itself, and Choose then brings
 * the tab up to date from the graph. The sample is also drawn from the graph, not from the
 * controls.
 */
#include "format/FormatFillTab.h"

#include "engine/DrawEffect.h"
#include "engine/EngineColors.h"
#include "engine/Sfx.h"
#include "format/PatternDialog.h"
#include "format/PatternFill.h"
#include "presets/GradientsPresetDialog.h"
#include "presets/OffScreen.h"
#include "presets/PicturesPresetDialog.h"
#include "presets/TexturesPresetDialog.h"
#include "resources/format/FormattingIds.h"

namespace {

/// A chooser writes to the working graph, where an Apply of its own would promise too much.
constexpr BOOL kNoApply = FALSE;

}  // namespace

// The window is created in this body and not in the base constructor, where virtual calls would
// not yet reach this class's overrides.
CFormatFillTab::CFormatFillTab(CWnd* host, CDrawEnv* env, CGraph* graph, CSelList* selection)
    : CFormatPage(host, env, graph, selection, FormatKind::Fill) {
  Create(IDD_FORMAT_FILL, host);
}

const MessageMap& CFormatFillTab::GetMessageMap() const {
  static const MessageMap map{CFormatPage::GetMessageMap(),
                              {
                                  on::Clicked(IDC_CHOOSE_PATTERN, &CFormatFillTab::OnPattern),
                                  on::Clicked(IDC_CHOOSE_GRADIENT, &CFormatFillTab::OnGradient),
                                  on::Clicked(IDC_CHOOSE_TEXTURE, &CFormatFillTab::OnTexture),
                                  on::Clicked(IDC_CHOOSE_PICTURE, &CFormatFillTab::OnPicture),
                              }};
  return map;
}

BOOL CFormatFillTab::OnInitDialog() {
  CFormatPage::OnInitDialog();
  MakeTall(m_picker);
  return TRUE;
}

// The answer of DoModal is not looked at: the tab is refreshed after a Cancel too, which costs
// only a redraw. The chooser is a temporary of the caller and lives until this returns.
void CFormatFillTab::Choose(CDialog&& chooser) {
  chooser.DoModal();
  ShowColor();
  ShowChange();
}

void CFormatFillTab::OnPattern() {
  Choose(CPatternDialog(this, nullptr, &Graph(), Selection(), PRESET_PATTERN_FILL, kNoApply));
}

// The chooser gets a pointer to `wash`, filled with the selection's present effect, so `wash` must
// live until the modal dialog closes. The local does, as Choose returns only then.
void CFormatFillTab::OnGradient() {
  CSfx wash;
  Graph().GetAttrSL(Selection(), ATTR_FILL_EFFECT, wash.GetRecord());
  Choose(CGradientsPresetDialog(this, nullptr, &Graph(), Selection(), &wash, PRESET_GRADIENT_FILL, kNoApply));
}

void CFormatFillTab::OnTexture() {
  Choose(CTexturesPresetDialog(this, nullptr, &Graph(), Selection(), PRESET_TEXTURE_FILL, kNoApply));
}

void CFormatFillTab::OnPicture() {
  Choose(CPicturesPresetDialog(this, nullptr, &Graph(), Selection(), PRESET_PICTURE_FILL, kNoApply));
}

// An effect takes precedence over the pattern, and the colour passed in matters only when there is
// no effect. The effect is painted into a bitmap first and copied in one go. CSfx only borrows
// `effect`, which stays alive throughout.
void CFormatFillTab::DrawSample(CDC& dc, const CRect& area, COLORREF color) {
  SfxRecord effect = Graph().Read(Selection(), ATTR_FILL_EFFECT);
  if (effect.type != SFX_NONE) {
    CDrawEnv env;
    const auto paint = [&](CDC& memory, const CRect& whole) {
      DrawEffect(env, &memory, DeviceKind::Window, whole, CSfx(&effect));
    };
    dc.DrawBitmap(PaintOffScreen(dc, area.Size(), paint), area.TopLeft());
  } else {
    FillWithPattern(dc, area, Graph().Read(Selection(), ATTR_FILL_PATTERN), color,
                    FromShiftedColor(Graph().Read(Selection(), ATTR_PATTERN_BACKGROUND)));
  }
}

CString CFormatFillTab::DescribeSample(COLORREF color) const {
  return DescribePaint(color, ATTR_FILL_EFFECT, ATTR_FILL_PATTERN, ATTR_PATTERN_BACKGROUND);
}
