#include "torvane/model/AttributeStore.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr short kAny = StoreKey::kAny;

/// Of two keys that both apply, the one of the higher rank holds: a key ranks by the ids that it names.
constexpr int kNamesGroup = 1;
constexpr int kNamesSeries = 2;
constexpr int kNamesObject = 4;
constexpr int kHighestRank = kNamesObject | kNamesSeries | kNamesGroup;

int RankOf(const StoreKey& key) {
  return (key.object != kAny ? kNamesObject : 0) | (key.series != kAny ? kNamesSeries : 0) |
         (key.group != kAny ? kNamesGroup : 0);
}

StoreKey Broadened(const StoreKey& key, int rank) {
  return {rank & kNamesObject ? key.object : kAny, rank & kNamesSeries ? key.series : kAny,
          rank & kNamesGroup ? key.group : kAny};
}

StoreKey Intersection(const StoreKey& a, const StoreKey& b) {
  const auto narrower = [](short first, short second) { return first == kAny ? second : first; };
  return {narrower(a.object, b.object), narrower(a.series, b.series), narrower(a.group, b.group)};
}

}  // namespace

bool StoreKey::Covers(const StoreKey& other) const { return Broadened(other, RankOf(*this)) == *this; }

bool StoreKey::Overlaps(const StoreKey& other) const {
  return Intersection(*this, other) == Intersection(other, *this);
}

const Bytes* AttributeStore::Find(GraphAttrId attribute, const StoreKey& key) const {
  const Values& values = ValuesOf(attribute);
  if (values.empty()) return nullptr;
  for (int rank = kHighestRank; rank >= 0; --rank) {
    if (const auto found = values.find(Broadened(key, rank)); found != values.end()) return &found->second;
  }
  return nullptr;
}

void AttributeStore::Write(GraphAttrId attribute, const StoreKey& key, ByteView value) {
  Erase(attribute, key);
  Values& values = m_attributes[attribute];

  // Where the key crosses one that outranks it, as a group crosses a series, the newer value must still hold.
  std::vector<StoreKey> targets{key};
  for (const auto& [other, unused] : values) {
    if (RankOf(other) > RankOf(key) && other.Overlaps(key)) targets.push_back(Intersection(key, other));
  }
  for (const StoreKey& target : targets) values[target].assign(value.begin(), value.end());
}

void AttributeStore::Erase(GraphAttrId attribute, const StoreKey& key) {
  if (const auto found = m_attributes.find(attribute); found != m_attributes.end()) {
    std::erase_if(found->second, [&](const auto& entry) { return key.Covers(entry.first); });
  }
}

bool AttributeStore::IsUniform(GraphAttrId attribute, const StoreKey& key) const {
  return std::ranges::all_of(ValuesOf(attribute),
                             [&](const auto& entry) { return entry.first.Covers(key) || !entry.first.Overlaps(key); });
}

const AttributeStore::Values& AttributeStore::ValuesOf(GraphAttrId attribute) const {
  static const Values kNothing;
  const auto found = m_attributes.find(attribute);
  return found == m_attributes.end() ? kNothing : found->second;
}

void AttributeStore::Restore(GraphAttrId attribute, const StoreKey& key, Bytes value) {
  m_attributes[attribute][key] = std::move(value);
}

}  // namespace torvane
