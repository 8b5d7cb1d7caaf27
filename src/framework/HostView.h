#pragma once

class CWnd;

/// Has the host draw its chart again: in `view`, or in `parent` when it gave no view.
void RedrawHostView(CWnd* parent, CWnd* view);
