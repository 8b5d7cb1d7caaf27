// CGraph: all texts of a chart as one block of lines.
#include <algorithm>

#include "engine/Graph.h"
#include "engine/TextLines.h"

namespace {

enum class Lines { One, PerGroup, PerSeries, PerPoint };
enum class Charts { All, Flat, Solid };

/// Cuts `count` lines off the block. Blank lines between them are dropped as long as the block has lines to spare;
/// after that a blank line is a blank label, and dropping it would move every later text into the wrong place.
CString TakeLines(CString* block, int count, int& spareLines) {
  CString lines;
  AppendLines(&lines, count, [&](int index) {
    for (; index > 0 && spareLines > 0 && block->View().starts_with(kLineSeparator); --spareLines) block->Delete(0);
    return TakeLine(block);
  });
  return lines;
}

}  // namespace

/// Texts of one kind, which the block holds as consecutive lines.
struct CGraph::TextGroup {
  uint32_t bit;
  Charts charts;
  short object;
  Lines lines;
  std::optional<Attr<short>> shown;  ///< none for the texts of the data labels

  static const TextGroup kInBlockOrder[];
};

const CGraph::TextGroup CGraph::TextGroup::kInBlockOrder[] = {
    {0x1, Charts::All, OBJ_TITLE, Lines::One, ATTR_TITLE_SHOWN},
    {0x2, Charts::All, OBJ_SUBTITLE, Lines::One, ATTR_SUBTITLE_SHOWN},
    {0x4, Charts::All, OBJ_FOOTNOTE, Lines::One, ATTR_FOOTNOTE_SHOWN},
    {0x8, Charts::Flat, OBJ_GROUP_LABELS, Lines::PerGroup, ATTR_GROUP_DISPLAY},
    {0x20, Charts::Flat, OBJ_X_TITLE, Lines::One, ATTR_GROUP_TITLE_SHOWN},
    {0x40, Charts::Flat, OBJ_Y1_TITLE, Lines::One, ATTR_Y1_TITLE_SHOWN},
    {0x80, Charts::Flat, OBJ_Y2_TITLE, Lines::One, ATTR_Y2_TITLE_SHOWN},
    {0x200, Charts::Flat, OBJ_LEGEND_TEXT, Lines::PerSeries, ATTR_LEGEND_SHOWN},
    {0x400000, Charts::Flat, OBJ_SERIES_LABEL, Lines::PerSeries, ATTR_SERIES_LABELS},
    {0x100, Charts::Flat, OBJ_SERIES_NAME_LABEL, Lines::PerSeries, std::nullopt},
    {0x800000, Charts::Flat, OBJ_DATA_LABEL, Lines::PerPoint, std::nullopt},
    {0x400, Charts::Solid, OBJ_3D_GROUP_LABELS_BACK, Lines::PerGroup, ATTR_3D_GROUP_AXIS_SHOWN},
    {0x1000, Charts::Solid, OBJ_3D_SERIES_LABELS_BACK, Lines::PerSeries, ATTR_3D_SERIES_AXIS_SHOWN},
};

bool CGraph::IsShown(const TextGroup& group) const {
  if (group.charts == (Is3D() ? Charts::Flat : Charts::Solid)) return false;
  if (group.shown) return Read(ChartObject{group.object}, *group.shown);
  return group.lines == Lines::PerPoint ? HasPointLabels() : GetDataLabelContent() & LABEL_TEXT;
}

int CGraph::CountLines(const TextGroup& group) const {
  switch (group.lines) {
    case Lines::PerGroup: return GetLabelCount(LabelKind::Group);
    case Lines::PerSeries: return GetLabelCount(LabelKind::Series);
    case Lines::PerPoint: return static_cast<int>(GetPointLabelCells().size());
    default: return 1;
  }
}

BOOL CGraph::GetAllTexts(CString* block) {
  for (const TextGroup& group : TextGroup::kInBlockOrder) {
    if (!IsShown(group) || CountLines(group) == 0) continue;
    CString lines;
    if (group.lines == Lines::PerPoint) {
      GetAllPointLabels(&lines);
    } else {
      GetObjectText(group.object, TV_ALL, TV_ALL, &lines);
    }
    if (group.object == OBJ_TITLE) block->Empty();
    *block += lines + kLineSeparator;
    m_textGroups |= group.bit;
  }
  return TRUE;
}

BOOL CGraph::SetAllTexts(CString* block) {
  // So that the last line, too, is used up when it is taken.
  if (!block->IsEmpty() && block->View().back() != kLineSeparator) *block += kLineSeparator;

  int spareLines = static_cast<int>(std::ranges::count(*block, kLineSeparator));
  for (const TextGroup& group : TextGroup::kInBlockOrder) {
    if (m_textGroups & group.bit) spareLines -= CountLines(group);
  }

  for (const TextGroup& group : TextGroup::kInBlockOrder) {
    if (!(m_textGroups & group.bit)) continue;
    CString lines = TakeLines(block, CountLines(group), spareLines);
    if (group.lines == Lines::PerPoint) {
      SetAllPointLabels(&lines);
    } else {
      SetObjectText(group.object, TV_ALL, TV_ALL, &lines);
    }
  }
  m_textGroups = 0;
  return Changed(TRUE);
}
