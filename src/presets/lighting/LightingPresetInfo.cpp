/*
 * Keeps one preset's lighting as a block and passes it through the working graph, which it shares
 * with the dialog. The graph is what loads, saves and draws, so Write and Draw first put the block
 * into it, and Read takes the block from it afterwards.
 */
#include "presets/lighting/LightingPresetInfo.h"

#include "presets/OffScreen.h"
#include "presets/lighting/LightingPresetDialog.h"
#include "toolkit/FileSystem.h"

namespace {

constexpr CSize kSampleSize(144, 156);
constexpr COLORREF kDark = RGB(0, 0, 0);

}  // namespace

CLightingPresetInfo::CLightingPresetInfo(CLightingPresetDialog* owner, const CString& path, LightingSettings* settings)
    : CStoredPreset(owner, path), m_settings(settings), m_block(settings->GetBlock()) {}

void CLightingPresetInfo::CopyValues(const CStoredPreset& source) {
  m_block = static_cast<const CLightingPresetInfo&>(source).m_block;
}

bool CLightingPresetInfo::Read(const CString& path) {
  const bool loaded = m_settings->Graph().LoadLightingFile(path) == TV_OK;
  // Taken even when loading fails, so the block then holds what the graph has at that moment.
  TakeSettings();
  return loaded;
}

// Without a draft, which would stay empty and then replace the file.
bool CLightingPresetInfo::Store() const {
  SECFileSystem::MakePath(SECFileSystem::GetFolder(GetPath()));
  return Write(GetPath());
}

bool CLightingPresetInfo::Write(const CString& path) const {
  // SaveLightingFile writes from the graph and knows nothing of the block.
  m_settings->SetBlock(m_block);
  return m_settings->Graph().SaveLightingFile(path) == TV_OK;
}

void CLightingPresetInfo::Draw(CDC* dc, const CRect& rect) {
  dc->FillSolidRect(rect, kDark);
  m_settings->SetBlock(m_block);

  // Only the middle of the sample would show in a thumbnail, so the sphere is fitted to that.
  const CSize size(std::min<int>(rect.Width(), kSampleSize.cx), std::min<int>(rect.Height(), kSampleSize.cy));
  const auto* browser = static_cast<const CLightingPresetDialog*>(m_owner);
  // Only the large preview gets the mark. The selection is cleared after drawing, so that
  // thumbnails drawn next have none.
  if (browser->IsPaintingPreview()) m_settings->SelectPreviewLight(browser->GetMovableLight());
  const CBitmap sample =
      PaintOffScreen(*dc, size, [this](CDC& memory, const CRect& whole) { m_settings->DrawPreview(memory, whole); });
  m_settings->SelectPreviewLight(LightingSettings::kNoLight);
  // Centres the sample: in a square of 200 it is 144 by 156 and starts at 28, 22.
  dc->DrawBitmap(sample, rect.CenterPoint() - CSize(size.cx / 2, size.cy / 2));
}
