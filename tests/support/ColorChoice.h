// Choosing a colour as a user would, from outside the library.
#pragma once

#include "support/User.h"

namespace test {

// Colours of the palette's first row, by column.
enum class PaletteColor { Black = 0, White = 1, Red = 5, Yellow = 7, Blue = 13 };

// Opens a colour well and clicks a colour in its palette.
void ChooseFromWell(User& user, int wellId, PaletteColor color);

// Answers the system's colour dialog.
void MixColor(User& user, COLORREF color);

}  // namespace test
