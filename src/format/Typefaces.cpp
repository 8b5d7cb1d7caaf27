#include "format/Typefaces.h"

#include "mfc/DC.h"

namespace {

constexpr int kSmallestScalableSize = 4;
constexpr int kLargestScalableSize = 127;

/// Calls `visit(font, type)` for the fonts like `pattern` until it answers false. An exception cannot pass through
/// Windows, so it ends the list.
template <class Visit>
void ForEachFont(LOGFONTW pattern, Visit visit) {
  const auto callback = [](const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM context) -> int {
    try {
      return (*reinterpret_cast<Visit*>(context))(*font, type);
    } catch (const std::bad_alloc&) {
      return FALSE;
    }
  };
  EnumFontFamiliesExW(CClientDC(nullptr), &pattern, callback, reinterpret_cast<LPARAM>(&visit), 0);
}

}  // namespace

std::map<CString, LOGFONTW> ListTrueTypeFaces() {
  LOGFONTW anyFace{};
  anyFace.lfCharSet = DEFAULT_CHARSET;
  std::map<CString, LOGFONTW> faces;
  ForEachFont(anyFace, [&](const LOGFONTW& font, DWORD type) {
    if (type == TRUETYPE_FONTTYPE) faces.try_emplace(font.lfFaceName, font);
    return true;
  });
  return faces;
}

std::set<int> ListFaceSizes(LOGFONTW face) {
  std::set<int> sizes;
  ForEachFont(face, [&](const LOGFONTW& font, DWORD type) {
    if (!(type & TRUETYPE_FONTTYPE)) {
      sizes.insert(font.lfHeight);
      return true;
    }
    for (int size = kSmallestScalableSize; size <= kLargestScalableSize; ++size) sizes.insert(size);
    return false;
  });
  return sizes;
}
