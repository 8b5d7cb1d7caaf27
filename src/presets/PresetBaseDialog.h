#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "controls/MultiColListBox.h"
#include "framework/BaseDialog.h"
#include "mfc/BitmapButton.h"
#include "presets/PresetItem.h"
#include "resources/presets/PresetIds.h"

/// The sub-folders of the data folder.
enum class PresetFolder : UINT {
  Lighting = 2172,
  ViewAngles = 2179,
  Pictures = 2181,
  Textures = 2305,
  Gradients = 2336,
  Models = 2352,
};

/// What the preset browsers share: a grid of thumbnails, a combo of their names in the same order, a preview, player
/// buttons, a compact and an advanced layout, and the commands that store presets.
///
/// A browser's `OnInitDialog` calls this class's, sets up its own controls and ends with `SelectInitialPreset`.
class CPresetBaseDialog : public CBaseDialog {
 public:
  static constexpr int kNoPreset = -1;

  /// Whether the chart was changed.
  BOOL IsApplied() const { return m_applied; }
  /// Lets a preset that is being drawn tell the preview from a thumbnail.
  bool IsPaintingPreview() const { return m_previewPainting; }
  /// To be called after every edit of the current preset: stops a scan, redraws the preview and marks it modified.
  void PresetEdited();
  /// Shows an error once the message being handled is done with. A text is shown once, however often it comes.
  void ReportLater(const CString& text);

  /// Without a trailing backslash. Only for a host that gave a data folder.
  static CString GetPresetFolder(PresetFolder folder);
  /// Without one there are no presets to list, and nowhere to store one.
  static bool HasPresetFolders();

  /// From `ToolTips`, else that of a control that all browsers have.
  int GetToolTipStringID(int controlId) const override;

 protected:
  /// `view` shows the chart; without one, `parent` does.
  CPresetBaseDialog(UINT templateId, CWnd* parent, CWnd* view, CGraph* graph, BOOL showApply);

  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  /// Stores the current preset, if the browser stores any, applies it and closes.
  void OnOK() override;
  void AddToolTip(const CWnd* child) override;

  // ---- What a browser supplies ----

  /// Calls `ListPreset` for each preset of the group. The list is empty before, and is sorted afterwards.
  virtual void FillPresetList(int group) = 0;
  /// Writes the current preset, which exists, to the chart.
  virtual void ApplyPreset() = 0;
  /// Selects the preset that the chart has; FALSE when there is none.
  virtual BOOL SelectCurrentPreset() = 0;
  /// Shows or hides the names, the player buttons and the storing commands by `IsAdvanced`, then `UpdateControls`.
  virtual void ShowAdvancedControls();
  /// Makes the controls show the current preset, of which there may be none.
  virtual void UpdateControls();
  virtual void OnPresetSelected() {}
  /// False leaves the combo of names empty.
  virtual bool ListsNames() const { return true; }
  /// For a list that would be empty; may be null.
  virtual std::unique_ptr<CPresetObject> CreateDefaultPreset(const CString& /*name*/) { return nullptr; }

  // Stepping past either end of the list goes on in these groups.
  virtual int GetPreviousGroup() const { return 0; }
  virtual int GetNextGroup() const { return 0; }
  virtual void OnGroupChanged() {}

  // For browsers that store presets; see CStoredPresetDialog.
  virtual int PromptPresetName(const CString& /*initial*/, CString& /*name*/) { return IDCANCEL; }
  /// A preset with the values of the current one, which the caller saves.
  virtual std::unique_ptr<CPresetObject> CreatePresetFromCurrent(const CString& /*name*/) { return nullptr; }
  virtual bool IsNameTaken(const CString& name) const { return FindPreset(name) != nullptr; }
  virtual int GetMaxNameLength() const { return MAX_PATH; }
  virtual CString GetSaveFailureText(const CString& name) const;

  // ---- State ----

  /// The host's.
  CGraph& Graph() const { return *m_graph; }
  bool IsAdvanced() const { return m_advanced; }
  int GetGroup() const { return m_group; }
  /// In client coordinates, inside the frame.
  CRect PreviewArea() const override { return m_previewRect; }

  /// Null when there is none. `Preset` is the browser's own kind.
  template <class Preset = CPresetObject>
  Preset* CurrentPreset() const {
    return m_current ? &static_cast<Preset&>(m_current->Preset()) : nullptr;
  }

  // ---- The list (PresetBaseDialogList.cpp) ----

  int GetPresetCount() const { return m_grid.GetCount(); }
  /// The index must be that of a preset.
  template <class Preset = CPresetObject>
  Preset& PresetAt(int index) const {
    return static_cast<Preset&>(ItemAt(index)->Preset());
  }
  /// Both ignore case, and answer null or `kNoPreset`.
  CPresetItem* FindPreset(const CString& name) const { return ItemAt(IndexOfPreset(name)); }
  int IndexOfPreset(const CString& name) const;

  /// Appends to the grid. Outside `FillPresetList`, `SortPresets` must follow the last one.
  void ListPreset(std::unique_ptr<CPresetObject> preset);
  /// Also brings the names and the buttons in line with the grid.
  void SortPresets();
  /// Lists another group and selects its first preset.
  void ShowGroup(int group);
  /// Puts the item in its place and selects it; answers its index.
  int AddPresetItem(std::unique_ptr<CPresetItem> item);
  /// Deletes a preset with what it stores. When that fails, the user is told and it stays.
  void RemovePreset(const CString& name);
  /// Takes a preset off the list; what it stores stays. When it was the current one, there is none afterwards.
  void UnlistPreset(int index);
  /// Apply, OK and Advanced Options need a preset.
  void EnableCommitButtons();

  /// An index outside the grid selects nothing.
  void SelectPreset(int index);
  /// The one that the chart has, else the first.
  void SelectInitialPreset();
  void NextPreset();
  void PreviousPreset();
  void StopAnimation();
  void OnGridSelChange();

  // ---- Storing (PresetBaseDialogStoring.cpp) ----

  /// Asks until the name is free or may be overwritten; answers the end code of the last prompt.
  int AskPresetName(const CString& initial, CString& name);
  /// Stores the current values under a name and selects that preset. Answers its index, or `kNoPreset` after telling
  /// the user that nothing has changed.
  int SavePresetAs(const CString& name);

  // ---- Window ----

  void OnApply();
  void DrawPreview(CDC* dc);
  LRESULT OnUpdatePreview(WPARAM now, LPARAM stopScan);
  void SetLayout(BOOL advanced);

 private:
  static constexpr std::size_t kPlayerButtonCount = 5;
  static constexpr UINT_PTR kScanTimer = 1;

  /// The two places of a standard button.
  struct ButtonRects {
    int id;
    CRect compact;
    CRect advanced;
  };

  enum class Scan { Stopped, Forward, Backward };

  /// Which of the commands for the current preset are enabled.
  struct PresetCommands {
    bool stepping;
    bool deleting;
    bool storing;
    bool operator==(const PresetCommands&) const = default;
  };

  CPresetItem* ItemAt(int index) const { return static_cast<CPresetItem*>(m_grid.GetItem(index)); }
  /// The current preset holds values that are its own or the user's.
  bool HasUsablePreset() const;
  void LoadGroup(int group);
  void EnterGroup(int group);
  void ShowSelection();
  void ChoosePreset(int index);
  void StartScan(Scan scan);
  void StepScan();
  void EnablePresetCommands();

  void SaveButtonRects();
  void SwitchLayout(bool advanced);
  void KeepOnDesktop();
  /// Tells the user when the current preset cannot be used, as its file could not be read.
  bool RefusesDamagedPreset();
  void Report(const CString& text);

  /// False when the user wanted the preset saved and it was not.
  bool OfferSaveAs();
  void MovePreset(const CString& newName);

  void OnPaint();
  void OnTimer(UINT_PTR id);
  LRESULT OnLButtonDblClk(WPARAM flags, LPARAM point);
  LRESULT OnRButtonDblClk(WPARAM flags, LPARAM point);
  void OnButtonUp(UINT flags, CPoint point);
  LRESULT OnReportsPending(WPARAM, LPARAM);
  void OnAdvancedOptions();
  void OnPresetsOnly();
  void OnNameSelChange();
  void OnNext();
  void OnPrevious();
  void OnFastForward() { StartScan(Scan::Forward); }
  void OnFastRewind() { StartScan(Scan::Backward); }
  void OnSave();
  void OnSaveAs() { OfferSaveAs(); }
  void OnRename();
  void OnDelete();
  void OnDuplicate();

  CWnd* m_view;
  CGraph* m_graph;
  BOOL m_showApply;
  BOOL m_applied = FALSE;

  CPresetItem* m_current = nullptr;
  bool m_modified = false;  ///< the current preset was edited since it was selected or saved
  int m_group = 0;
  Scan m_scan = Scan::Stopped;

  std::optional<PresetCommands> m_commands;  ///< as last enabled, while the window lives

  bool m_advanced = false;
  bool m_expanded = true;  ///< the window has its wide size, as the templates do
  std::vector<ButtonRects> m_buttonRects;
  CRect m_previewRect;
  bool m_previewPainting = false;
  std::vector<CString> m_reports;   ///< the first is being shown, or about to be
  std::vector<CString> m_reported;  ///< all that `ReportLater` was given

  CComboBox m_names;
  std::array<CBitmapButton, kPlayerButtonCount> m_playerButtons;
  CMultiColListBox m_grid;
};
