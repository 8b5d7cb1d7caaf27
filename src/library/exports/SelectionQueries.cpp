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

/// Stores the answer where the host asks for it, and returns it as well.
template <typename Code>
int Answer(int* out, TvGraph** graphVar, TvSelList** listVar, Code (CSelList::*question)() const) {
  const int answer = static_cast<int>(out ? Classify(graphVar, listVar, question) : Code::None);
  if (out) *out = answer;
  return answer;
}

}  // namespace

int GetTolvaSelectedAxis(TvGraph** graphVar, TvSelList** listVar, int* axis) {
  return Answer(axis, graphVar, listVar, &CSelList::GetSelectedAxis);
}

int GetTolvaSelectedFormattingItem(TvGraph** graphVar, TvSelList** listVar, int* item) {
  return Answer(item, graphVar, listVar, &CSelList::GetFormattingItem);
}
