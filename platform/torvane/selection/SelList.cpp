/*
 * Find and Add hand out pointers into a std::list, whose nodes stay put, so these pointers and the
 * next chain hold until an item is removed or the list is cleared.
 */
#include "torvane/selection/SelList.h"

#include <algorithm>

using torvane::SelectedItem;

SelectedItem* TvSelList::Find(short object, short series, short group) {
  const auto found = std::ranges::find_if(m_items, [&](const SelItem& item) {
    return item.object == object && item.series == series && item.group == group;
  });
  return found == m_items.end() ? nullptr : &*found;
}

SelectedItem& TvSelList::Add(short object, short series, short group) {
  if (SelectedItem* listed = Find(object, series, group)) return *listed;

  // Taken before emplace_back, after which back() is the new item itself.
  SelectedItem* last = IsEmpty() ? nullptr : &m_items.back();
  SelectedItem& item = m_items.emplace_back();
  item.object = object;
  item.series = series;
  item.group = group;
  if (last) last->next = &item;
  return item;
}

bool TvSelList::Remove(const SelItem* item) {
  const auto found = std::ranges::find_if(m_items, [&](const SelItem& listed) { return &listed == item; });
  if (found == m_items.end()) return false;

  // No other item's next leads to the first item, so removing it needs no relinking.
  if (found != m_items.begin()) std::prev(found)->next = found->next;
  m_items.erase(found);
  return true;
}
