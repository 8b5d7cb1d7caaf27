#pragma once

#include <memory>

#include "controls/ColorMessages.h"
#include "mfc/DataExchange.h"
#include "mfc/ListControls.h"

class CColourPopup;

/// An owner-drawn combo box that shows a colour, and drops down a CColourPopup in place of its list.
/// Its parent gets the WM_PICKER_ messages; WM_PICKER_COLORCHANGED says that the user chose another colour.
class CColourPicker : public CComboBox {
 public:
  /// Which of its two colours the picker shows, edits and reports.
  enum class Mode { Text = 1, Background = 2 };

  /// Given to `SetColour`, keeps the colour but makes the popup mark no cell.
  static constexpr COLORREF kNoColour = 0xFF000000;

  CColourPicker();
  ~CColourPicker() override;

  PickerColorStruct GetColour() const { return m_background; }
  void SetColour(PickerColorStruct colour);
  PickerColorStruct GetTextColour() const { return m_text; }
  void SetTextColour(PickerColorStruct colour);
  static CString GetColourName(COLORREF colour);

  Mode GetMode() const { return m_mode; }
  void SetMode(Mode mode) { m_mode = mode; }
  /// Whether the picker takes over each colour that the cursor passes in the popup.
  void SetTrackSelection(bool track) { m_trackSelection = track; }
  void SetAllowTransparent(bool allow) { m_allowTransparent = allow; }
  void SetShowColourName(bool show) { m_showColourName = show; }

  BOOL PreTranslateMessage(MSG* message) override;
  /// Public for a parent that answers WM_DRAWITEM itself.
  void DrawItem(DRAWITEMSTRUCT* item) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  void PreSubclassWindow() override;

 private:
  PickerColorStruct& Shown() { return m_mode == Mode::Text ? m_text : m_background; }
  void Show(PickerColorStruct colour);
  void TellParent(UINT message, const PickerColorStruct& colour) const;
  void DrawSwatch(CDC& dc, const CRect& item, bool enabled);

  void OnDropDown();
  void OnCloseUp();
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
  LRESULT OnSelChange(WPARAM colour, LPARAM);
  LRESULT OnSelEndOk(WPARAM colour, LPARAM);
  LRESULT OnSelEndCancel(WPARAM colour, LPARAM);

  PickerColorStruct m_background{GetSysColor(COLOR_WINDOW), FALSE};
  PickerColorStruct m_text{GetSysColor(COLOR_BTNTEXT), FALSE};
  Mode m_mode = Mode::Background;
  bool m_hasNoColour = false;
  bool m_trackSelection = false;
  bool m_allowTransparent = true;
  bool m_showColourName = false;
  CString m_transparentText;
  /// Null while closed.
  std::unique_ptr<CColourPopup> m_popup;
};

/// Exchanges the colour of the picker's mode. The control must have been bound to a CColourPicker.
void DDX_ColourPicker(CDataExchange* exchange, int id, PickerColorStruct& colour);
