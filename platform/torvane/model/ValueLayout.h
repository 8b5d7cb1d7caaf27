/*
 * Describes at compile time how the bytes of a record divide into typed fields, for code that
 * writes values field by field. LayoutOf<T> returns the table kOf<T>: a specialization where one
 * exists, else the primary template, which takes the whole type for shorts. SizeOf adds up a
 * table's runs, and static assertions compare the sum with sizeof, so a record whose size changes
 * without its table stops the build.
 */
#pragma once

#include <torvane/records.h>

#include <array>
#include <span>

#include "torvane/model/AttributeStore.h"

namespace torvane {

enum class FieldType { Byte, Short, Int, Double, Color, Text };

/// Neighbouring fields of one type within a record. A text is one field of `count` characters.
struct FieldRun {
  FieldType type;
  size_t count = 1;

  constexpr size_t UnitSize() const {
    switch (type) {
      case FieldType::Byte: return 1;
      case FieldType::Short: return sizeof(short);
      case FieldType::Int: return sizeof(int32_t);
      case FieldType::Double: return sizeof(double);
      case FieldType::Color: return sizeof(EngineColor);
      case FieldType::Text: return sizeof(wchar_t);
    }
    // Reached only by a value outside the enumerators.
    return 0;
  }
  constexpr size_t Size() const { return UnitSize() * count; }
};

/// The fields of a value, reserved ones included: what a file needs to know to write it out readably and whole.
using ValueLayout = std::span<const FieldRun>;

namespace layout {

using enum FieldType;

/// Unless said otherwise, a value consists of shorts.
template <class T>
constexpr FieldRun kOf[] = {{Short, sizeof(T) / sizeof(short)}};
// The size check would not notice if this were absent: an int32_t is as large as two shorts, so
// the primary template would compile and describe it as two numbers. A type with anything but
// shorts in it needs its own table.
template <>
inline constexpr FieldRun kOf<int32_t>[] = {{Int}};
template <>
inline constexpr FieldRun kOf<uint32_t>[] = {{Int}};
template <>
inline constexpr FieldRun kOf<double>[] = {{Double}};
template <>
inline constexpr FieldRun kOf<EngineColor>[] = {{Color}};
template <>
inline constexpr FieldRun kOf<TextFont>[] = {{Text, FONT_FACE_SIZE}, {Byte, 2}};
// Runs name no offsets, so they have to follow the members in order and include reserved bytes.
// Here four shorts fill 8 bytes, where the two doubles begin, for 24 in all.
template <>
inline constexpr FieldRun kOf<ScaleRange>[] = {{Short, 4}, {Double, 2}};
template <>
inline constexpr FieldRun kOf<MajorIntervalInfo>[] = {{Short, 4}, {Double}};
template <>
inline constexpr FieldRun kOf<TimeAxisInfo>[] = {{Short, 4}, {Double, 2}, {Short, 12}};
template <>
inline constexpr FieldRun kOf<ErrorBarValues>[] = {{Short, 4}, {Double, 2}, {Short, 4}};
template <>
inline constexpr FieldRun kOf<View3DRecord>[] = {{Int, 34}};
template <>
inline constexpr FieldRun kOf<LightRecord>[] = {{Short, 4}, {Double, 11}};
template <>
inline constexpr FieldRun kOf<MaterialRecord>[] = {{Double, 10}};
template <>
inline constexpr FieldRun kOf<GaugeInfo>[] = {{Short, 12}, {Double, 2}, {Short, 4}, {Double, 2},
                                              {Short, 4},  {Double, 2}, {Short, 4}, {Double, 2},
                                              {Short, 4},  {Double, 2}, {Short, 4}};
template <>
inline constexpr FieldRun kOf<AxisSlotRecord>[] = {{Short, 4},
                                                   {Double, 2},
                                                   {Short, 4},
                                                   {Text, AXIS_SLOT_TEXT_SIZE},
                                                   {Text, AXIS_SLOT_TEXT_SIZE},
                                                   {Text, AXIS_SLOT_TEXT_SIZE},
                                                   {Short, 16}};
// Adjacent texts stay separate runs, because a text run is one field: {Text, 4} twice is two texts
// of four characters, not one of eight.
template <>
inline constexpr FieldRun kOf<NumberFormat>[] = {{Int, 5},
                                                 {Text, 3},
                                                 {Short},
                                                 {Text, 4},
                                                 {Text, 4},
                                                 {Int, 5},
                                                 {Text, 5},
                                                 {Text, 5},
                                                 {Text, 5},
                                                 {Text, NUMFMT_PATTERN_SIZE},
                                                 {Text, NUMFMT_PATTERN_SIZE},
                                                 {Text, NUMFMT_NAME_SIZE},
                                                 {Text, NUMFMT_NAME_SIZE},
                                                 {Text, NUMFMT_NAME_SIZE},
                                                 {Text, NUMFMT_NAME_SIZE},
                                                 {Text, 21},
                                                 {Int, 2},
                                                 {Double},
                                                 {Int, 2},
                                                 {Text, NUMFMT_CUSTOM_SIZE}};
// LayoutOf<SfxRecord> returns this table whatever the record holds; code that wants the path as
// text has to pick kOfPicture itself.
template <>
inline constexpr FieldRun kOf<SfxRecord>[] = {{Short, 4}, {Color, 2}, {Short, 526}};
/// A fill effect that names a file.
inline constexpr FieldRun kOfPicture[] = {{Short, 8}, {Text, SFX_PATH_SIZE}, {Short, 268}};

constexpr size_t SizeOf(ValueLayout runs) {
  size_t size = 0;
  for (const FieldRun& run : runs) size += run.Size();
  return size;
}
// LayoutOf never sees kOfPicture, so its size is checked here.
static_assert(SizeOf(kOfPicture) == sizeof(SfxRecord));

}  // namespace layout

template <class T>
constexpr ValueLayout LayoutOf() {
  // Equal sizes do not prove the types or their order right: a table with two runs swapped passes
  // too.
  static_assert(layout::SizeOf(layout::kOf<T>) == sizeof(T), "the layout must cover the record");
  // The span points at a constant with static storage, so it stays valid for the whole run of the
  // program.
  return layout::kOf<T>;
}

}  // namespace torvane
