/*
 * Lists the bitmaps in the model folder and fills the selected areas with the model that the
 * chosen one stands for. The number in the file name is the only link between the two. ApplyPreset
 * adds it to PATTERN_FIRST_MODEL, and SelectCurrentPreset goes back from the chart's pattern to a
 * file name.
 */
#include "presets/ModelsPresetDialog.h"

#include <cwchar>
#include <limits>

#include "engine/Graph.h"
#include "presets/ModelPresetInfo.h"
#include "resources/presets/ModelIds.h"
#include "toolkit/FileSystem.h"

namespace {

/// The last one whose fill pattern fits the attribute.
constexpr long kLastModel = std::numeric_limits<short>::max() - PATTERN_FIRST_MODEL;

CString ModelFolder() { return CPresetBaseDialog::GetPresetFolder(PresetFolder::Models) + L'\\'; }

/// 0 when the file's title does not begin with a digit.
long ModelNumberOf(const CString& path) {
  const CString title = SECFileSystem::GetBaseFileName(path);
  return title.FindOneOf(L"0123456789") == 0 ? std::wcstol(title, nullptr, 10) : 0;
}

}  // namespace

CModelsPresetDialog::CModelsPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection, BOOL showApply)
    : CPresetBaseDialog(IDD_MODELS, parent, view, graph, showApply), m_selection(selection) {}

BOOL CModelsPresetDialog::OnInitDialog() {
  CPresetBaseDialog::OnInitDialog();
  SelectInitialPreset();
  return TRUE;
}

void CModelsPresetDialog::FillPresetList(int) {
  if (!HasPresetFolders()) return;
  for (const CString& path : SECFileSystem::GetFileList(ModelFolder() + L"*.bmp")) {
    // Larger numbers would not survive ApplyPreset's cast to short. A title without a leading
    // digit counts as 0 and is listed.
    if (ModelNumberOf(path) <= kLastModel) ListPreset(std::make_unique<CModelPresetInfo>(this, path));
  }
}

void CModelsPresetDialog::ApplyPreset() {
  const long pattern = PATTERN_FIRST_MODEL + ModelNumberOf(CurrentPreset()->GetName());
  Graph().SetAttrSL(m_selection, ATTR_FILL_PATTERN, static_cast<short>(pattern));
}

BOOL CModelsPresetDialog::SelectCurrentPreset() {
  const int number = Graph().Read(m_selection, ATTR_FILL_PATTERN) - PATTERN_FIRST_MODEL;
  if (number < 0) return FALSE;
  // Model 7 is looked up as 0007.bmp, so the files need names padded to four digits.
  SelectPreset(IndexOfPreset(ModelFolder() + CString::Formatted(L"%04d.bmp", number)));
  return CurrentPreset() != nullptr;
}
