#pragma once

#include <torvane/records.h>

#include <compare>
#include <cstring>
#include <map>
#include <span>
#include <vector>

namespace torvane {

using Bytes = std::vector<unsigned char>;
using ByteView = std::span<const unsigned char>;

template <class T>
ByteView BytesOf(const T& value) {
  return {reinterpret_cast<const unsigned char*>(&value), sizeof value};
}

template <class T>
T ValueOf(ByteView bytes) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

/// Where a stored value applies. Series and groups count in data order, whichever way the chart runs.
struct StoreKey {
  static constexpr short kAny = -1;

  short object = kAny;  ///< for a keyed record: its plane or direction
  short series = kAny;
  short group = kAny;

  bool Covers(const StoreKey& other) const;
  bool Overlaps(const StoreKey& other) const;
  friend auto operator<=>(const StoreKey&, const StoreKey&) = default;
};

/// The attribute values that have been written to a graph. A value written for a broad key holds for everything that
/// the key covers, until a later write says otherwise.
class AttributeStore {
 public:
  using Values = std::map<StoreKey, Bytes>;

  /// The value that holds for `key`, or null.
  const Bytes* Find(GraphAttrId attribute, const StoreKey& key) const;
  void Write(GraphAttrId attribute, const StoreKey& key, ByteView value);
  /// Removes the values of the keys that `key` covers.
  void Erase(GraphAttrId attribute, const StoreKey& key = {});
  /// Whether one value, or none, holds for everything that `key` covers.
  bool IsUniform(GraphAttrId attribute, const StoreKey& key) const;

  /// Removes the values for which `matches(attribute, key)` holds.
  template <class Predicate>
  void EraseIf(Predicate matches) {
    for (auto& [attribute, values] : m_attributes) {
      const GraphAttrId id = attribute;
      std::erase_if(values, [&](const auto& entry) { return matches(id, entry.first); });
    }
  }

  /// Everything written for one attribute, and the way to put it back as it was.
  const Values& ValuesOf(GraphAttrId attribute) const;
  void Restore(GraphAttrId attribute, const StoreKey& key, Bytes value);

 private:
  std::map<GraphAttrId, Values> m_attributes;
};

}  // namespace torvane
