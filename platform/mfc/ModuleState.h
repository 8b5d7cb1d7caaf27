#pragma once

class CWinApp;

/// What the class library knows of the module it is linked into. Each module has its own copy of the
/// library, so a host that uses it too never shares resources, window objects or an application with us.
struct ModuleState {
  CWinApp* app = nullptr;
  /// How many calls from outside the module are under way.
  int openCalls = 0;
};

ModuleState* AfxGetStaticModuleState();

/// Spans one call into the module. The objects that `CWnd::FromHandle` made for other people's
/// windows are freed when the outermost call returns.
class [[nodiscard]] ModuleScope {
 public:
  explicit ModuleScope(ModuleState* state) : m_state(*state) { ++m_state.openCalls; }
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;
  ~ModuleScope();

 private:
  ModuleState& m_state;
};

#define AFX_MANAGE_STATE(state) const ModuleScope moduleScope(state)
