#pragma once

#include <algorithm>
#include <utility>

#include "SamplerIds.h"
#include "controls/ColorWellButton.h"
#include "controls/ColourPicker.h"
#include "controls/DateTimeEdits.h"
#include "controls/Label.h"
#include "controls/NamedColors.h"
#include "controls/Slider.h"
#include "mfc/Dialog.h"
#include "support/ColorChoice.h"
#include "support/Colors.h"
#include "support/LibraryTest.h"
#include "support/User.h"

// In no palette.
inline constexpr COLORREF kOddColor = RGB(12, 34, 56);

// A dialog with one of each control, which notes what they tell it.
class Sampler final : public CDialog {
 public:
  Sampler() : CDialog(IDD_SAMPLER) {}

  // The messages of the colour controls since the last call.
  std::vector<UINT> TakeMessages() { return std::exchange(m_messages, {}); }

  CColorWellButton well;
  CColourPicker picker;
  VColorCombo colorCombo;
  VColorList colorList;
  CMaskEdit masked;
  CDateEdit dateEdit;
  CTimeEdit timeEdit;
  CLabel label;
  CSlider slider;

  PickerColorStruct pickerColour{test::kPureRed, FALSE};
  COleDateTime date;
  std::vector<COLORREF> documentColors;
  // The last message of each kind; of WM_PICKER_COLORCHANGED also the record.
  std::map<UINT, std::pair<WPARAM, LPARAM>> last;
  PickerColorStruct changedTo;

 private:
  void DoDataExchange(CDataExchange* exchange) override {
    DDX_Control(exchange, IDC_SAMPLER_PICKER, picker);
    DDX_ColourPicker(exchange, IDC_SAMPLER_PICKER, pickerColour);
    DDX_Control(exchange, IDC_SAMPLER_COLOR_COMBO, colorCombo);
    DDX_Control(exchange, IDC_SAMPLER_COLOR_LIST, colorList);
    DDX_Control(exchange, IDC_SAMPLER_MASKED, masked);
    DDX_DateEdit(exchange, IDC_SAMPLER_DATE, dateEdit, date);
    DDX_Control(exchange, IDC_SAMPLER_TIME, timeEdit);
    DDX_Control(exchange, IDC_SAMPLER_LABEL, label);
    DDX_Control(exchange, IDC_SAMPLER_SLIDER, slider);
  }

  BOOL OnInitDialog() override {
    well.AutoLoad(IDC_SAMPLER_WELL, this);
    return CDialog::OnInitDialog();
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    last[message] = {wParam, lParam};
    if (message >= WM_COLORWELL_CLOSED && message <= WM_PICKER_COLORCHANGED) m_messages.push_back(message);
    if (message == WM_PICKER_COLORCHANGED) changedTo = PickerColorStruct::From(wParam);
    if (message == WM_GET_DOCUMENT_COLORS && documentColors.size() == kDocumentColorCount) {
      std::ranges::copy(documentColors, reinterpret_cast<COLORREF*>(wParam));
      return TRUE;
    }
    return CDialog::WindowProc(message, wParam, lParam);
  }

  std::vector<UINT> m_messages;
};

class SamplerTest : public test::LibraryTest {
 protected:
  using Messages = std::vector<UINT>;

  int Run(const test::Story& story) {
    return test::Drive([this] { return static_cast<int>(m_dialog.DoModal()); }, story);
  }

  // The popup in front; null when it is of another class.
  template <class Popup>
  static Popup* Front(const test::User& user) {
    return dynamic_cast<Popup*>(CWnd::FromHandlePermanent(user.Front()));
  }

  template <class Popup, class Cell>
  static void ClickCell(test::User& user, const Popup& popup, Cell cell) {
    user.ClickAt(popup.m_hWnd, popup.GetCellRect(cell).CenterPoint());
  }

  // Moves the dialog so that the control is in the bottom right corner of the screen.
  void MoveIntoCorner(test::User& user, const CWnd& control) {
    const CSize offset = CWnd(GetDesktopWindow()).GetWindowRect().BottomRight() - control.GetWindowRect().BottomRight();
    user.Do([&] { m_dialog.MoveWindow(m_dialog.GetWindowRect().Moved(offset.cx, offset.cy)); });
  }

  Sampler m_dialog;
};
