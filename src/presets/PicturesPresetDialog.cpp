/*
 * Lets the user choose a metafile for a chart from one list that mixes remembered custom files
 * with clip art. The remembered paths are read from the profile when the list is filled and
 * written back on both OK and Cancel, so a browsed picture stays remembered even if it is never
 * applied. Opening goes from the chart to the list, by matching the chart's picture path to an
 * entry; applying goes from the current entry to the chart.
 */
#include "presets/PicturesPresetDialog.h"

#include "engine/Graph.h"
#include "mfc/CommonDialogs.h"
#include "presets/ClipArt.h"
#include "presets/PicturePresetInfo.h"
#include "resources/presets/PictureIds.h"
#include "toolkit/FileSystem.h"

namespace {

using Origin = CPicturePresetInfo::Origin;

// Names the profile section that holds the paths, so a changed or translated text would lose sight
// of the pictures already stored there.
constexpr wchar_t kCustomSection[] = L"Custom Pictures";

constexpr wchar_t kDefaultExtension[] = L"*.WMF";
constexpr wchar_t kFilter[] = L"Metafiles (*.WMF)|*.WMF||";

constexpr ToolTip kToolTips[] = {
    {IDC_PICTURE_VENDORS, IDS_TIP_PICTURE_VENDORS},
    {IDC_PICTURE_FOLDERS, IDS_TIP_PICTURE_FOLDERS},
    {IDC_PICTOGRAPH, IDS_TIP_PICTOGRAPH},
    {IDC_FLIP_NONE, IDS_TIP_PICTURE_FLIP_NONE},
    {IDC_FLIP_VERTICAL, IDS_TIP_PICTURE_FLIP_VERTICAL},
    {IDC_FLIP_HORIZONTAL, IDS_TIP_PICTURE_FLIP_HORIZONTAL},
    {IDC_FLIP_BOTH, IDS_TIP_PICTURE_FLIP_BOTH},
    {IDC_BROWSE_PICTURE, IDS_TIP_BROWSE_PICTURE},
};

}  // namespace

CPicturesPresetDialog::CPicturesPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection,
                                             PresetTargetKind target, BOOL showApply)
    : CFlippablePresetDialog(IDD_PICTURES, parent, view, graph, selection, target, showApply),
      m_customPictures(kCustomSection) {}

const MessageMap& CPicturesPresetDialog::GetMessageMap() const {
  static const MessageMap map{CFlippablePresetDialog::GetMessageMap(),
                              {on::Clicked(IDC_BROWSE_PICTURE, &CPicturesPresetDialog::OnBrowse)}};
  return map;
}

std::span<const ToolTip> CPicturesPresetDialog::ToolTips() const { return kToolTips; }

void CPicturesPresetDialog::DoDataExchange(CDataExchange* exchange) {
  CFlippablePresetDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_PICTURE_VENDORS, m_vendors);
}

BOOL CPicturesPresetDialog::OnInitDialog() {
  // Fills the list and attaches m_vendors, both of which AddVendorTabs needs.
  CFlippablePresetDialog::OnInitDialog();
  AddVendorTabs();
  Hide({IDC_PICTURE_VENDORS, IDC_PICTURE_FOLDERS});
  // Where no pictograph is allowed the tick starts cleared, whatever the attribute says. Its box
  // then stays hidden, so applying a picture turns the attribute off.
  Tick(IDC_PICTOGRAPH, AllowsPictograph() && Graph().Read(ATTR_PICTOGRAPH));
  SelectInitialPreset();
  return TRUE;
}

void CPicturesPresetDialog::OnOK() {
  // The paths are read from the list control, so this has to come before the base closes the
  // window.
  StoreCustomPictures();
  CFlippablePresetDialog::OnOK();
}

void CPicturesPresetDialog::OnCancel() {
  StoreCustomPictures();
  CFlippablePresetDialog::OnCancel();
}

// The list

void CPicturesPresetDialog::FillPresetList(int) {
  ListCustomPictures();
  for (const CString& path : FindClipArt()) {
    ListPreset(std::make_unique<CPicturePresetInfo>(this, path, Origin::ClipArt));
  }
}

void CPicturesPresetDialog::AddVendorTabs() {
  m_vendors.InsertItem(0, CString::FromResource(IDS_OWN_PICTURES));
  if (!ListsClipArt()) return;
  m_vendors.InsertItem(1, CString::FromResource(IDS_CLIP_ART_VENDOR));
  m_vendors.SetCurSel(1);
}

bool CPicturesPresetDialog::ListsClipArt() const {
  for (int index = 0; index < GetPresetCount(); ++index) {
    if (PresetAt<CPicturePresetInfo>(index).IsClipArt()) return true;
  }
  return false;
}

std::unique_ptr<CPresetObject> CPicturesPresetDialog::CreateDefaultPreset(const CString&) {
  return std::make_unique<CPicturePresetInfo>(this);
}

void CPicturesPresetDialog::ListCustomPictures() {
  const auto exists = [](const CString& path) { return SECFileSystem::FileExists(path) != FALSE; };
  for (const CString& path : m_customPictures.Load(exists)) {
    ListPreset(std::make_unique<CPicturePresetInfo>(this, path, Origin::Custom));
  }
}

void CPicturesPresetDialog::StoreCustomPictures() {
  std::vector<CString> paths;
  for (int index = 0; index < GetPresetCount(); ++index) {
    const auto& picture = PresetAt<CPicturePresetInfo>(index);
    if (picture.IsCustom()) paths.push_back(picture.GetPath());
  }
  m_customPictures.Save(paths);
}

void CPicturesPresetDialog::OnBrowse() {
  // The file box runs its own message loop, in which a scan's timer would go on changing the
  // selection.
  StopAnimation();
  CFileDialog files(/*open=*/TRUE, kDefaultExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
  // A title that is already listed, in whatever case, adds nothing, even from another folder: with
  // Tree in the list, choosing a tree.wmf elsewhere leaves the list as it was.
  if (files.DoModal() != IDOK || FindPreset(files.GetFileTitle())) return;
  auto picture = std::make_unique<CPicturePresetInfo>(this, files.GetPathName(), Origin::Custom);
  AddPresetItem(std::make_unique<CPresetItem>(std::move(picture)));
}

// The chart

void CPicturesPresetDialog::ApplyPreset() {
  CurrentPreset<CPicturePresetInfo>()->KeepFile();
  CFlippablePresetDialog::ApplyPreset();
  Graph().SetAttrSI(ATTR_PICTOGRAPH, IsTicked(IDC_PICTOGRAPH));
}

// That very file, else the last one of its title.
BOOL CPicturesPresetDialog::SelectCurrentPreset() {
  const CString path = Target().PicturePath();
  if (path.IsEmpty()) return FALSE;
  const CString title = SECFileSystem::GetBaseFileName(path);
  int match = kNoPreset;
  for (int index = 0; index < GetPresetCount(); ++index) {
    const auto& picture = PresetAt<CPicturePresetInfo>(index);
    // The title is tested before the path, so that the break leaves match on the exact file. With
    // Tree from folders A, B and C at 0, 1 and 2, a chart using B's file stops at 1, while one
    // using a file from D runs through and ends at 2.
    if (picture.GetName().CompareNoCase(title) == 0) match = index;
    if (picture.GetPath().CompareNoCase(path) == 0) break;
  }
  if (match == kNoPreset) return FALSE;
  SelectPreset(match);
  TakeChartFlip();
  return TRUE;
}

bool CPicturesPresetDialog::AllowsPictograph() const { return !Graph().Is3D() && !Graph().Read(ATTR_USE_DEPTH); }

// Controls

void CPicturesPresetDialog::ShowAdvancedControls() {
  Show({IDC_PICTURE_FILE_GROUP, IDC_PICTURE_FILE, IDC_BROWSE_PICTURE}, IsAdvanced());
  Show(IDC_PICTOGRAPH, IsAdvanced() && AllowsPictograph());
  CFlippablePresetDialog::ShowAdvancedControls();
}

void CPicturesPresetDialog::UpdateControls() {
  CFlippablePresetDialog::UpdateControls();
  const auto* picture = CurrentPreset<CPicturePresetInfo>();
  // For clip art, the built-in picture or no picture at all the text is emptied, so that the name
  // of an earlier custom file does not linger.
  SetDlgItemText(IDC_PICTURE_FILE, picture && picture->IsCustom() ? picture->GetName() : CString());
}
