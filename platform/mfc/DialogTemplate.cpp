#include "mfc/DialogTemplate.h"

#include "mfc/Resources.h"

// A template is a sequence of 16-bit words: a fixed header, menu, class and caption, the font if it has one,
// and then the controls, each starting on a 32-bit boundary.

namespace {

/// Positions and lengths in words.
struct Layout {
  std::size_t style;
  std::size_t controlCount;
  std::size_t position;
  std::size_t headerLength;
  /// What precedes the face name: the point size and, in an extended template, weight, slant and character set.
  std::size_t fontPrefixLength;
  std::size_t controlHeaderLength;
};

constexpr Layout kClassic{0, 4, 5, 9, 1, 9};
constexpr Layout kExtended{6, 8, 9, 13, 3, 12};
constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kOrdinalFollows = 0xFFFF;

/// Controls start on a DWORD boundary of the template, which is counted in WORDs.
std::size_t Aligned(std::size_t position) {
  constexpr std::size_t kWordsPerDword = sizeof(DWORD) / sizeof(WORD);
  return position + position % kWordsPerDword;
}

/// Finds the way through a template.
class TemplateView {
 public:
  explicit TemplateView(const void* source)
      : words(static_cast<const WORD*>(source)), layout(words[1] == kExtendedSignature ? kExtended : kClassic) {}

  DWORD Style() const { return MAKELONG(words[layout.style], words[layout.style + 1]); }
  bool HasFont() const { return Style() & DS_SETFONT; }
  std::size_t FontStart() const { return SkipText(SkipName(SkipName(layout.headerLength))); }
  std::size_t FaceStart() const { return FontStart() + layout.fontPrefixLength; }
  std::size_t FontEnd() const { return HasFont() ? SkipText(FaceStart()) : FontStart(); }

  std::size_t Length() const {
    std::size_t at = FontEnd();
    for (WORD control = 0; control < words[layout.controlCount]; ++control) {
      at = SkipName(SkipName(Aligned(at) + layout.controlHeaderLength));
      const std::size_t extraBytes = words[at];
      at += 1 + (extraBytes + 1) / sizeof(WORD);
    }
    return at;
  }

  const WORD* const words;
  const Layout& layout;

 private:
  std::size_t SkipText(std::size_t at) const {
    while (words[at] != 0) ++at;
    return at + 1;
  }

  std::size_t SkipName(std::size_t at) const { return words[at] == kOrdinalFollows ? at + 2 : SkipText(at); }
};

}  // namespace

BOOL CDialogTemplate::Load(const wchar_t* name) {
  SetTemplate(reinterpret_cast<const DLGTEMPLATE*>(AfxLoadResource(name, RT_DIALOG).data()));
  return !m_words.empty();
}

void CDialogTemplate::SetTemplate(const DLGTEMPLATE* source) {
  if (!source) {
    m_words.clear();
    return;
  }
  const TemplateView view(source);
  m_words = std::vector(view.words, view.words + view.Length());
}

BOOL CDialogTemplate::GetFont(CString& face, WORD& points) const {
  if (m_words.empty()) return FALSE;
  const TemplateView view(m_words.data());
  if (!view.HasFont()) return FALSE;
  points = view.words[view.FontStart()];
  face = std::wstring(view.words + view.FaceStart(), view.words + view.FontEnd() - 1);
  return TRUE;
}

BOOL CDialogTemplate::SetFont(const wchar_t* face, WORD points) {
  const std::wstring_view name = face ? face : L"";
  if (m_words.empty() || name.size() >= LF_FACESIZE) return FALSE;

  const TemplateView view(m_words.data());
  std::vector rewritten(view.words, view.words + (view.HasFont() ? view.FaceStart() : view.FontStart()));
  rewritten.resize(view.FaceStart());
  rewritten[view.layout.style] |= DS_SETFONT;
  rewritten[view.FontStart()] = points;
  rewritten.insert(rewritten.end(), name.begin(), name.end());
  rewritten.resize(Aligned(rewritten.size() + 1));

  const std::size_t firstControl = Aligned(view.FontEnd());
  if (firstControl < m_words.size()) rewritten.insert(rewritten.end(), m_words.begin() + firstControl, m_words.end());
  m_words = std::move(rewritten);
  return TRUE;
}

const DLGTEMPLATE* CDialogTemplate::Get() const {
  return m_words.empty() ? nullptr : reinterpret_cast<const DLGTEMPLATE*>(m_words.data());
}

bool CDialogTemplate::LeavesPositionOpen(const DLGTEMPLATE* source) {
  const TemplateView view(source);
  const WORD* position = view.words + view.layout.position;
  return !(view.Style() & (WS_CHILD | DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) && position[0] == 0 &&
         position[1] == 0;
}
