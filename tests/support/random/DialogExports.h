#pragma once

#include <span>
#include <string_view>

#include "support/TestChart.h"
#include "support/random/Dice.h"

namespace test {

// What a host has at hand when it calls a dialog export.
struct ExportCall {
  HWND window;
  TestChart& chart;
  Dice& dice;  // chooses the other arguments
  int applied = 0;
  bool mayReplaceData = false;
};

struct DialogExport {
  std::string_view name;
  int (*call)(ExportCall& with);
};

// Every export that runs a dialog.
std::span<const DialogExport> DialogExports();
const DialogExport& FindDialogExport(std::string_view name);

}  // namespace test
