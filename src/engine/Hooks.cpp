/*
 * Gives the drawing code render hooks that do nothing and answer 0 or null, reports TV_OK for
 * lighting files without using the path, and forwards engine start and end to InitVEKLIB and
 * FiniVEKLIB.
 */
#include "engine/Hooks.h"

#include <torvane/torvane.h>

void RenderPassSetup() {}

int RenderPassQuery(TvGraph*, int* active, int* passCount, int* kind) {
  for (int* output : {active, passCount, kind}) {
    if (output) *output = 0;
  }
  return 0;
}

int RenderPassBegin(int, CDrawEnv*) { return 0; }

int RenderPassNext(int, CDrawEnv*) { return 0; }

int RenderPassContext(int, HDC) { return 0; }

HWND RenderPassWindow() { return nullptr; }

short LightingFileLoadStub(CString) { return TV_OK; }

short LightingFileSaveStub(CString) { return TV_OK; }

short EngineLibInit() { return InitVEKLIB(); }

short EngineLibFini() { return FiniVEKLIB(); }
