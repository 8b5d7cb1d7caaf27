#include "presets/WashFile.h"

#include <algorithm>
#include <climits>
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

/// What is read is held to the range of the control that shows it, or of the record where no control does, so that
/// what the dialog shows is what it writes back.
template <long kMin, long kMax>
int Held(long value) {
  return static_cast<int>(std::clamp(value, kMin, kMax));
}

/// The types that the dialog offers. The others show as the first, and are read as it.
constexpr WashType kWashTypes[] = {WASH_LINEAR, WASH_CIRCULAR, WASH_RECTANGULAR};

int HeldToWashTypes(long value) {
  return std::ranges::count(kWashTypes, value) ? static_cast<int>(value) : kWashTypes[0];
}

struct Field {
  std::string_view key;
  int (*get)(const CSfx& wash);
  void (*set)(CSfx& wash, int value);
  int (*hold)(long value);
};

template <auto kGet, auto kSet>
constexpr Field FieldOf(std::string_view key, int (*hold)(long) = Held<SHRT_MIN, SHRT_MAX>) {
  return {key, [](const CSfx& wash) { return static_cast<int>((wash.*kGet)()); },
          [](CSfx& wash, int value) { (wash.*kSet)(value); }, hold};
}

// The record keeps only the red, green and blue of a colour.
constexpr Field kFields[] = {
    FieldOf<&CSfx::GetStartColor, &CSfx::SetStartColor>("Start Color", Held<LONG_MIN, LONG_MAX>),
    FieldOf<&CSfx::GetEndColor, &CSfx::SetEndColor>("End Color", Held<LONG_MIN, LONG_MAX>),
    FieldOf<&CSfx::GetOffsetX, &CSfx::SetOffsetX>("Offset X", Held<kWashOffsetMin, kWashOffsetMax>),
    FieldOf<&CSfx::GetOffsetY, &CSfx::SetOffsetY>("Offset Y", Held<kWashOffsetMin, kWashOffsetMax>),
    FieldOf<&CSfx::GetAngle, &CSfx::SetAngle>("Angle", Held<kWashAngleMin, kWashAngleMax>),
    FieldOf<&CSfx::GetStep, &CSfx::SetStep>("Step"),
    FieldOf<&CSfx::GetScale, &CSfx::SetScale>("Scale"),
    FieldOf<&CSfx::GetWashType, &CSfx::SetWashType>("Type", HeldToWashTypes),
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

long ValueOf(const std::string& line) {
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
  for (const Field& field : kFields) field.set(wash, field.hold(ValueOf(*++line)));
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
