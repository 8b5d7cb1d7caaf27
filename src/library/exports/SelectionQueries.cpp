// The exports that tell a host what kind of element is selected.
#include <tolva/dialogs.h>

#include <exception>

#include "engine/Sellist.h"

namespace {

/// Answers None when there is no selection to ask, or it cannot be asked.
template <typename Code>
Code Classify(TvGraph** graphVar, TvSelList** listVar, Code (CSelList::*question)() const) {
  if (!graphVar || !listVar) return Code::None;
  try {
    CSelList selection(listVar);
    selection.SetGraphPtr(*graphVar);
    return (selection.*question)();
  } catch (const std::exception&) {
    return Code::None;
  }
}

}  // namespace

void GetTolvaSelectedAxis(TvGraph** graphVar, TvSelList** listVar, int* axis) {
  *axis = static_cast<int>(Classify(graphVar, listVar, &CSelList::GetSelectedAxis));
}

void GetTolvaSelectedFormattingItem(TvGraph** graphVar, TvSelList** listVar, int* item) {
  *item = static_cast<int>(Classify(graphVar, listVar, &CSelList::GetFormattingItem));
}
