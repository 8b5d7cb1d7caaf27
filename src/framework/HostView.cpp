/*
 * Invalidates the view, or the parent if there is no view, and does nothing when both are null.
 */
#include "framework/HostView.h"

#include "library/TolvaDialogsDLL.h"
#include "mfc/Wnd.h"

void RedrawHostView(CWnd* parent, CWnd* view) {
  if (CWnd* window = view ? view : parent) window->Invalidate(theApp.GetRedrawMode());
}
