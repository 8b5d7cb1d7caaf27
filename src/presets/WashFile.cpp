#include "presets/WashFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSignature = "WASH";
constexpr std::string_view kLineEnd = "\r\n";

/// Far more than nine lines need. What lies beyond is never read.
constexpr std::size_t kReadLimit = 8192;

struct Field {
  std::string_view key;
  int (*get)(const CSfx& wash);
  void (*set)(CSfx& wash, int value);
};

template <auto kGet, auto kSet>
constexpr Field FieldOf(std::string_view key) {
  return {key, [](const CSfx& wash) { return static_cast<int>((wash.*kGet)()); },
          [](CSfx& wash, int value) { (wash.*kSet)(value); }};
}

constexpr Field kFields[] = {
    FieldOf<&CSfx::GetStartColor, &CSfx::SetStartColor>("Start Color"),
    FieldOf<&CSfx::GetEndColor, &CSfx::SetEndColor>("End Color"),
    FieldOf<&CSfx::GetOffsetX, &CSfx::SetOffsetX>("Offset X"),
    FieldOf<&CSfx::GetOffsetY, &CSfx::SetOffsetY>("Offset Y"),
    FieldOf<&CSfx::GetAngle, &CSfx::SetAngle>("Angle"),
    FieldOf<&CSfx::GetStep, &CSfx::SetStep>("Step"),
    FieldOf<&CSfx::GetScale, &CSfx::SetScale>("Scale"),
    FieldOf<&CSfx::GetWashType, &CSfx::SetWashType>("Type"),
};

/// Without their ends, which may be bare line feeds. A line that the limit cuts is left out.
std::vector<std::string> ReadLines(std::istream& file) {
  std::string text(kReadLimit, '\0');
  text.resize(file.read(text.data(), kReadLimit).gcount());
  if (file.eof() && !text.ends_with('\n')) text += '\n';

  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
    std::string& line = lines.emplace_back(text, start, end - start);
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

int ValueOf(const std::string& line) {
  const std::size_t colon = line.find(':');
  return std::strtol(line.c_str() + (colon == line.npos ? 0 : colon + 1), nullptr, 10);
}

}  // namespace

WashFileStatus ReadWashFile(const CString& path, CSfx& wash) {
  std::ifstream file(std::filesystem::path(path.Std()), std::ios::binary);
  if (!file) return WashFileStatus::NotOpened;

  const std::vector<std::string> lines = ReadLines(file);
  if (lines.size() <= std::size(kFields) || lines.front() != kSignature) return WashFileStatus::Invalid;
  auto line = lines.begin();
  for (const Field& field : kFields) field.set(wash, ValueOf(*++line));
  return WashFileStatus::Read;
}

bool WriteWashFile(const CString& path, const CSfx& wash) {
  std::ofstream file(std::filesystem::path(path.Std()), std::ios::binary);
  file << kSignature << kLineEnd;
  for (const Field& field : kFields) file << field.key << " :" << std::to_string(field.get(wash)) << kLineEnd;
  file.close();
  return file.good();
}

void CopyWashValues(const CSfx& source, CSfx& target) {
  for (const Field& field : kFields) field.set(target, field.get(source));
}
