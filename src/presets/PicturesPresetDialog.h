#pragma once

#include "library/NumberedProfileList.h"
#include "mfc/TabCtrl.h"
#include "presets/FlippablePresetDialog.h"

/// Fills the selected areas with a metafile: one of the user's own, which the profile remembers, or installed clip
/// art. With neither it offers the built-in picture.
class CPicturesPresetDialog final : public CFlippablePresetDialog {
 public:
  CPicturesPresetDialog(CWnd* parent, CWnd* view, CGraph* graph, CSelList* selection, PresetTargetKind target,
                        BOOL showApply);

 private:
  const MessageMap& GetMessageMap() const override;
  std::span<const ToolTip> ToolTips() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void FillPresetList(int group) override;
  std::unique_ptr<CPresetObject> CreateDefaultPreset(const CString& name) override;
  void ApplyPreset() override;
  BOOL SelectCurrentPreset() override;
  void ShowAdvancedControls() override;
  void UpdateControls() override;

  /// Only a flat chart can repeat a picture for each grid unit.
  bool AllowsPictograph() const;
  void ListCustomPictures();
  void StoreCustomPictures();
  void OnBrowse();
  /// The hidden tabs that name where the pictures come from: this library, and clip art when there is any.
  void AddVendorTabs();
  bool ListsClipArt() const;

  CTabCtrl m_vendors;
  /// The user's pictures. One whose file is away is not listed, and is kept for when it is back.
  CNumberedProfileList m_customPictures;
};
