/*
 * Turns a choice of colour into clicks and typing, in the palette or in the system dialog.
 */
#include "support/ColorChoice.h"

#include <colordlg.h>

#include "resources/controls/ColorIds.h"
#include "support/Windows.h"

namespace test {

void ChooseFromWell(User& user, int wellId, PaletteColor color) {
  constexpr int kColumns = 16;
  constexpr int kHalfCell = 6;
  user.Click(wellId);

  // The first row takes the place of the hidden Transparent button.
  const RECT row = WindowRect(user.Control(IDC_PALETTE_TRANSPARENT));
  // Multiplying before dividing keeps the column exact: in a row 160 wide, Red (5) gives 50 + 6 =
  // 56.
  POINT cell{row.left + (row.right - row.left) * static_cast<int>(color) / kColumns + kHalfCell, row.top + kHalfCell};
  ScreenToClient(user.Front(), &cell);
  user.ClickAt(user.Front(), cell);
}

void MixColor(User& user, COLORREF color) {
  // The fields for typing belong to the dialog's unfolded part, so it is opened first if it still
  // can be.
  if (user.IsShown(COLOR_MIX) && user.IsEnabled(COLOR_MIX)) user.Click(COLOR_MIX);
  user.Type(COLOR_RED, std::to_wstring(GetRValue(color)));
  user.Type(COLOR_GREEN, std::to_wstring(GetGValue(color)));
  user.Type(COLOR_BLUE, std::to_wstring(GetBValue(color)));
  user.Click(IDOK);
}

}  // namespace test
