#include "mfc/ScaleForDpi.h"

#include "mfc/DC.h"

int ScaleForDpi(int pixels) { return pixels * CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX) / USER_DEFAULT_SCREEN_DPI; }
