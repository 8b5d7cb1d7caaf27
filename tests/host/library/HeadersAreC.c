/* Compiles only while the headers for hosts are valid C. */
#include <qmlocale/qmlocale.h>
#include <tolva/dialogs.h>
#include <torvane/format.h>
#include <torvane/heap.h>
#include <torvane/selection.h>
#include <torvane/torvane.h>

BOOL InitialiseFromC(LPCWSTR keyPath, LPCWSTR dataFolder) {
  return InitTolvaDialog(NULL, HKEY_CURRENT_USER, keyPath, dataFolder);
}
