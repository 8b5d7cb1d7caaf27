#pragma once

#include <torvane/selection.h>

#include <list>
#include <vector>

namespace torvane {

/// A selected element, with what the engine keeps beside the fields that clients read.
struct SelectedItem : SelItem {
  bool hasLine = false;
  bool hasFill = false;
  bool hasText = false;
  std::vector<POINT> marks;    ///< where its handles go, in virtual units
  std::vector<POINT> handles;  ///< the same in device units, as last computed
};

}  // namespace torvane

/// The selected elements in the order of their selection, each at most once.
struct TvSelList {
 public:
  using Items = std::list<torvane::SelectedItem>;

  TvSelList() = default;
  TvSelList(const TvSelList&) = delete;
  TvSelList& operator=(const TvSelList&) = delete;

  Items::iterator begin() { return m_items.begin(); }
  Items::iterator end() { return m_items.end(); }
  Items::const_iterator begin() const { return m_items.begin(); }
  Items::const_iterator end() const { return m_items.end(); }
  bool IsEmpty() const { return m_items.empty(); }

  torvane::SelectedItem* Find(short object, short series, short group);
  /// The item with these ids, appended without geometry when there is none.
  torvane::SelectedItem& Add(short object, short series, short group);
  /// False when the item is not in this list.
  bool Remove(const SelItem* item);
  void Clear() { m_items.clear(); }

 private:
  Items m_items;  ///< chained through SelItem::next too, for clients
};
