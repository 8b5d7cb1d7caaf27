#pragma once

#include <memory>

#include "framework/BasePageTab.h"

/// What a page of the options dialog is made from. Only the pages of a selection use `selection`.
struct OptionsPageContext {
  CWnd* host;
  CDrawEnv* env;
  CGraph* graph;
  CSelList* selection;
};

/// A new page with its window, still hidden; null for a kind without a page, and when memory runs out.
std::unique_ptr<CBasePageTab> CreateOptionsPage(OptionsPageKind kind, const OptionsPageContext& context);
