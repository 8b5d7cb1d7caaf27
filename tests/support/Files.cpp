/*
 * Reads and writes whole files in binary mode, so line ends stay as they are.
 */
#include "support/Files.h"

#include <fstream>
#include <iterator>

namespace test {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes the file as this statement ends.
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace test
