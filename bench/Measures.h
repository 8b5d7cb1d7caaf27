// Each measure prints one row for a dialog, or none where it does not apply.
#pragma once

#include <filesystem>

#include "demo/Dialogs.h"

namespace bench {

struct Subject {
  const demo::Dialog& dialog;
  std::filesystem::path dataFolder;
};

void MeasureOpening(const Subject& subject);
void MeasureChanges(const Subject& subject);
void MeasureBrowser(const Subject& subject);
void MeasureMemory(const Subject& subject);

}  // namespace bench
