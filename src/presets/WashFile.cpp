#include "presets/WashFile.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/FileSystem.h"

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
std::vector<std::string> SplitLines(std::span<const BYTE> bytes) {
  std::string text(bytes.begin(), bytes.end());
  if (text.size() < kReadLimit && !text.ends_with('\n')) text += '\n';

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
  const auto bytes = SECFileSystem::ReadFirstBytes(path, kReadLimit);
  if (!bytes) return WashFileStatus::NotOpened;

  const std::vector<std::string> lines = SplitLines(*bytes);
  if (lines.size() <= std::size(kFields) || lines.front() != kSignature) return WashFileStatus::Invalid;
  auto line = lines.begin();
  for (const Field& field : kFields) field.set(wash, ValueOf(*++line));
  return WashFileStatus::Read;
}

bool WriteWashFile(const CString& path, const CSfx& wash) {
  std::string text = std::string(kSignature).append(kLineEnd);
  for (const Field& field : kFields) {
    text.append(field.key).append(" :").append(std::to_string(field.get(wash))).append(kLineEnd);
  }
  return SECFileSystem::WriteBytes(path, std::vector<BYTE>(text.begin(), text.end()));
}

void CopyWashValues(const CSfx& source, CSfx& target) {
  for (const Field& field : kFields) field.set(target, field.get(source));
}
