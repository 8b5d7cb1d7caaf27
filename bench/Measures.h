#pragma once

#include <span>

#include "demo/Dialogs.h"

namespace bench {

// Each of these prints one row for a dialog, or none where it does not apply.
void MeasureOpening(const demo::Dialog& dialog);
void MeasureChanges(const demo::Dialog& dialog);
void MeasureBrowser(const demo::Dialog& dialog);

/// Opens the dialogs in turn, and prints one row for them all.
void MeasureMemory(std::span<const demo::Dialog> dialogs);

}  // namespace bench
