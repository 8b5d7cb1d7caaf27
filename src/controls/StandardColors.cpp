#include "controls/StandardColors.h"

#include "mfc/DC.h"
#include "resources/controls/ColorIds.h"

StandardColors LoadStandardColors() {
  CBitmap bitmap;
  bitmap.LoadBitmap(IDB_STANDARD_COLORS);
  const CMemoryDC dc(nullptr, bitmap);

  StandardColors colors{};
  for (int index = 0; index < kStandardColorCount; ++index) {
    colors[index] = dc.GetPixel(index % kColorColumns, index / kColorColumns);
  }
  return colors;
}
