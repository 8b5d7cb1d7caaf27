#pragma once

#include <vector>

#include "mfc/String.h"

/// The paths of at most 300 metafiles in the clip-art folders that the registry knows of.
std::vector<CString> FindClipArt();
