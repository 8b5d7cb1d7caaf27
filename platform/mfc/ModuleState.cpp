#include "mfc/ModuleState.h"

#include "mfc/WindowMap.h"

namespace {

// Constant-initialised, because the application object is itself a static.
constinit ModuleState g_moduleState;

}  // namespace

ModuleState* AfxGetStaticModuleState() { return &g_moduleState; }

ModuleScope::~ModuleScope() {
  if (--m_state.openCalls == 0) WindowMap::ForgetBorrowedWindows();
}
