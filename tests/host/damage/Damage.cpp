/*
 * Spoils file content at random, with each choice drawn from the Dice that is passed in.
 * DamageBytes strikes raw bytes one to three times. DamageText mostly edits lines and numbers but
 * sometimes hands over to DamageBytes, and DamageTemplate either hands over to DamageText or adds
 * settings that a trial chart has accepted. The result can equal the input, so a caller that needs
 * a difference has to compare and try again.
 */
#include "host/damage/Damage.h"

#include <torvane/objects.h>
#include <torvane/records.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <vector>

#include "support/TestChart.h"

namespace test {
namespace {

constexpr size_t kHeaderSize = 64;
constexpr int kLongestRun = 200;
constexpr int kMostBlows = 3;
constexpr int kMostSettings = 12;
constexpr size_t kMostFields = 12;

constexpr uint32_t kOddWords[] = {0,      1,      2,      3,       0x20,       0xFF,       0x100,     0x1000,
                                  0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
constexpr const char* kOddShorts[] = {"0", "1", "-1", "2", "3", "7", "100", "255", "-255", "1000", "32767", "-32768"};
constexpr const char* kOddNumbers[] = {"65536",  "2147483647", "-2147483648", "99999999999999999999",
                                       "0.5",    "1e-300",     "1e15",        "1e308",
                                       "-1e308", "1e999",      "nan",         "inf"};
constexpr short kObjects[] = {OBJ_TITLE,         OBJ_FRAME,       OBJ_SERIES_RISER,
                              OBJ_SERIES_MARKER, OBJ_SERIES_LINE, OBJ_GROUP_LABELS};

struct Attribute {
  const char* name;
  size_t size;
};

constexpr Attribute kAttributes[] = {
#define TORVANE_ATTRIBUTE(name, number, type, ...) {#name, sizeof(type)},
#include <torvane/attribute_table.h>
#undef TORVANE_ATTRIBUTE
};

const char* OddNumber(Dice& dice) { return dice.OneIn(3) ? dice.Among(kOddNumbers) : dice.Among(kOddShorts); }

std::string Noise(int length, Dice& dice) {
  std::string noise(length, '\0');
  std::ranges::generate(noise, [&dice] { return static_cast<char>(dice.Below(UCHAR_MAX + 1)); });
  return noise;
}

void Strike(std::string& bytes, Dice& dice) {
  // Half of the blows are confined to the first 64 bytes: in a file of 1000 bytes about 53 in 100
  // land there, where an even spread would give 6.
  const size_t at = dice.Below(dice.OneIn(2) ? std::min(bytes.size(), kHeaderSize) : bytes.size());
  const int run = dice.Between(1, kLongestRun);
  switch (dice.Below(10)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, run); break;
    case 2: bytes.insert(at, bytes.substr(at, run)); break;
    // Near the end only the bytes that are left get replaced, but the whole noise goes in: a run
    // of 200 at 990 of 1000 bytes makes 1190.
    case 3: bytes.replace(at, run, Noise(run, dice)); break;
    case 4: bytes.replace(at, 1, Noise(1, dice)); break;
    default:
      const size_t width = dice.OneIn(2) ? sizeof(uint16_t) : sizeof(uint32_t);
      // The word starts at an even offset, so 7 becomes 6. With a width of two, little-endian
      // Windows gives the low half, and 0x10000 writes 0.
      bytes.replace(at - at % sizeof(uint16_t), width, reinterpret_cast<const char*>(&dice.Among(kOddWords)), width);
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line + '\n');
  return lines;
}

void ReplaceNumber(std::string& line, Dice& dice) {
  constexpr char kDigits[] = "-0123456789.";
  const size_t digit = line.find_first_of(kDigits, dice.Below(line.size()));
  if (digit == line.npos) return;
  // In "size 12.5 cm" a hit anywhere from 5 to 8 gives start 5 and length 4. A number that opens
  // the line makes the search return npos, and npos + 1 wraps to 0.
  const size_t start = line.find_last_not_of(kDigits, digit) + 1;
  line.replace(start, line.find_first_not_of(kDigits, digit) - start, OddNumber(dice));
}

// The engine takes a value with fewer fields than its record has, but not one with a field of the wrong type.
std::string OddSetting(Dice& dice) {
  const Attribute& attribute = dice.Among(kAttributes);
  std::string line = std::string("  set ") + attribute.name;
  if (dice.OneIn(4)) line += ' ' + std::to_string(dice.Among(kObjects)) + (dice.OneIn(2) ? " * *" : " 0 *");
  line += " =";
  const int fields = dice.Between(1, static_cast<int>(std::min(attribute.size / sizeof(short), kMostFields)));
  for (int field = 0; field < fields; ++field) {
    line += ' ';
    line += attribute.size > sizeof(short) ? OddNumber(dice) : dice.Among(kOddShorts);
  }
  return line + '\n';
}

}  // namespace

std::string DamageBytes(std::string bytes, Dice& dice) {
  for (int blows = dice.Between(1, kMostBlows); blows > 0; --blows) Strike(bytes, dice);
  return bytes;
}

std::string DamageText(std::string text, Dice& dice) {
  if (dice.OneIn(4)) return DamageBytes(std::move(text), dice);

  std::vector<std::string> lines = Lines(text);
  // Lines of encoded bytes would otherwise take nearly every blow.
  const auto plainLines = std::ranges::count_if(lines, [](auto& line) { return !line.starts_with("  bytes"); });
  for (int blows = dice.Between(1, kMostBlows); blows > 0; --blows) {
    // No blow adds or removes an element of the vector, so the count holds for the whole loop. The
    // index stays below it, which spares the encoded lines as long as they come last.
    std::string& line = lines[dice.Below(plainLines)];
    switch (dice.Below(10)) {
      case 0: line.clear(); break;
      case 1: line += dice.Among(lines); break;
      default: ReplaceNumber(line, dice);
    }
  }
  return std::accumulate(lines.begin(), lines.end(), std::string());
}

std::string DamageTemplate(std::string text, Dice& dice) {
  if (dice.OneIn(2)) return DamageText(std::move(text), dice);

  TestChart trial;
  std::string settings;
  for (int count = dice.Between(1, kMostSettings); count > 0; --count) {
    const std::string setting = OddSetting(dice);
    // Each setting is tried alone in a minimal chart file, so a refused one is dropped without
    // taking its neighbours with it.
    if (trial.LoadBytes("torvane-chart 1\nlook\n" + setting + "end\n")) settings += setting;
  }
  // In "look\ndata" the search gives 4, so the settings go in at 5, after the line break and
  // before the data line.
  return text.insert(text.find("\ndata") + 1, settings);
}

}  // namespace test
