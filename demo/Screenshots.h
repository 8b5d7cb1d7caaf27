#pragma once

#include <filesystem>

#include "demo/MainWindow.h"

namespace demo {

/// Saves chart-<name>.bmp for every sample chart and dialog-<name>.bmp for every dialog, or only the picture of `only`
/// when it is given. Names those that fail on the standard error stream, and answers whether there were none.
bool SaveScreenshots(MainWindow& window, const std::filesystem::path& folder, const Dialog* only = nullptr);

}  // namespace demo
