// The places where drawing and the lighting presets would hand over to a renderer. This library has none: no rendered
// pass is ever active, and lighting files carry nothing.
#pragma once

#include <torvane/types.h>

#include "mfc/String.h"

class CDrawEnv;

/// Runs before every draw and dry run of the engine.
void RenderPassSetup();
/// Sets each output that is not null to 0.
int RenderPassQuery(TvGraph* graph, int* active, int* passCount, int* kind);
int RenderPassBegin(int pass, CDrawEnv* env);
/// 0 when no further pass follows.
int RenderPassNext(int pass, CDrawEnv* env);
int RenderPassContext(int pass, HDC dc);
HWND RenderPassWindow();

short LightingFileLoadStub(CString path);
short LightingFileSaveStub(CString path);

/// Start and end of the engine. They are the host's to call; the library never does.
short EngineLibInit();
short EngineLibFini();
