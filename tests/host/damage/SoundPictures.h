// The content of picture files that have more kinds of header and record than the shipped ones.
#pragma once

#include <string>
#include <vector>

namespace test {

// One of each depth, and a compressed one.
std::vector<std::string> SoundBitmaps();
// A bare one, and the same with the header that makes it placeable.
std::vector<std::string> SoundMetafiles();

}  // namespace test
