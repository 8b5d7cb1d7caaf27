#pragma once

#include <vector>

#include "bench/Trace.h"

namespace bench {

/// The templates of a dialog and its pages with no code behind them: what Windows alone takes to show them.
class BareDialog {
 public:
  /// Notes the templates and places of those of the windows that are still there.
  explicit BareDialog(const std::vector<Trace::Creation>& creations);

  /// Creates, shows and destroys them. Answers the time until they had painted.
  Milliseconds Open(HWND owner) const;

 private:
  struct Part {
    const DLGTEMPLATE* dialogTemplate;
    HWND original;
    HWND originalParent;
    RECT place;
  };

  std::vector<Part> m_parts;
};

}  // namespace bench
