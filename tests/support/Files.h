#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// Empty when there is no such file.
std::string ReadBytes(const std::filesystem::path& path);
// Makes the folders on the way, and replaces a file that is there.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace test
