/* The names of the graph attributes: ATTR_ followed by a name of attribute_table.h.
 *
 * In C they are plain numbers. In C++ each also carries the type of its value, so that code which takes an Attr<T> and
 * a T cannot be handed a buffer of the wrong size.
 */
#pragma once

#include <torvane/records.h>

#ifdef __cplusplus

template <class T>
struct Attr {
  using Value = T;

  GraphAttrId id;

  constexpr operator GraphAttrId() const { return id; }
};

#define TORVANE_ATTRIBUTE(name, number, type, ...) inline constexpr Attr<type> ATTR_##name{number};
#include <torvane/attribute_table.h>

#else

enum {
#define TORVANE_ATTRIBUTE(name, number, ...) ATTR_##name = number,
#include <torvane/attribute_table.h>
};

#endif

#undef TORVANE_ATTRIBUTE
