#pragma once

#include <span>
#include <string_view>

#include "torvane/model/ValueLayout.h"

namespace torvane {

/// How many values an attribute has; see attribute_table.h.
enum class Scope { Graph, Element, Series, Keyed, Directed, Plane };

/// One row of the attribute table.
struct AttributeInfo {
  GraphAttrId id;
  std::string_view name;
  Scope scope;
  size_t size;
  const void* defaultValue;
  ValueLayout layout;
  bool isEffect;
  bool isNumberFormat;

  ByteView Default() const { return View(defaultValue); }
  ByteView View(const void* value) const { return {static_cast<const unsigned char*>(value), size}; }
  /// The bytes at the start of a value that say which series, direction or plane it is for.
  size_t KeySize() const;
  /// The layout of a value whose first short is `firstShort`: that of a fill effect depends on its type.
  ValueLayout LayoutFor(short firstShort) const;
};

std::span<const AttributeInfo> AllAttributes();
/// Null for an unknown attribute.
const AttributeInfo* FindAttribute(GraphAttrId id);
const AttributeInfo* FindAttribute(std::string_view name);

constexpr bool NamesFile(short effectType) { return effectType == SFX_PICTURE || effectType == SFX_EMBEDDED_PICTURE; }

}  // namespace torvane
