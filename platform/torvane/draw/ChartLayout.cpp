// The page of a chart: background, titles and legend, and in what is left the chart's family.

#include "torvane/draw/Family.h"
#include "torvane/draw/Legend.h"

namespace torvane {
namespace {

constexpr double kPageMarginPoints = 6;
constexpr double kTitleGapPoints = 4;

struct PageText {
  Title title;
  short object;
  Attr<short> shown;
  bool atTop;
};

constexpr std::array kPageTexts = {
    PageText{Title::Main, OBJ_TITLE, ATTR_TITLE_SHOWN, true},
    PageText{Title::Subtitle, OBJ_SUBTITLE, ATTR_SUBTITLE_SHOWN, true},
    PageText{Title::Footnote, OBJ_FOOTNOTE, ATTR_FOOTNOTE_SHOWN, false},
};

void AddBackground(SceneBuilder& builder) {
  // The page must be covered where a picture draws nothing.
  const Paint paper = builder.FillOf(OBJ_BACKGROUND);
  if (paper.picture) builder.AddBox(OBJ_BACKGROUND, builder.Page()).fill.effect = nullptr;
  // The outer half of a border falls off the page.
  Stroke& border = builder.AddBox(OBJ_BACKGROUND, builder.Page()).stroke;
  border.width = 2 * std::max(border.width, 1.0);
}

/// Adds the text at the top or the bottom of `area`, and takes its room off.
void AddPageText(SceneBuilder& builder, const PageText& text, Box& area) {
  const Graph& graph = builder.GetGraph();
  if (!graph.Get(text.shown)) return;
  const Label label = builder.MakeLabel(text.object, graph.TitleText(text.title), area.Width(), 2);
  if (label.IsEmpty()) return;

  const double side = AlignmentSide(label.block.alignment);
  const double inwards = text.atTop ? 1 : -1;
  double& edge = text.atTop ? area.top : area.bottom;
  builder.AddLabel(label, {area.Center().x + side * area.Width() / 2, edge}, {-side, inwards});
  edge += inwards * (label.Extent().height + builder.Points(kTitleGapPoints));
}

}  // namespace

Scene LayOutChart(const Graph& graph, Size size) {
  SceneBuilder builder(graph, size);
  AddBackground(builder);

  Box area = builder.Page().Inflated(-builder.Points(kPageMarginPoints));
  for (const PageText& text : kPageTexts) AddPageText(builder, text, area);

  const Family family = FamilyOf(graph);
  if (graph.Get(graph.Is3D() ? ATTR_3D_LEGEND_SHOWN : ATTR_LEGEND_SHOWN)) {
    area = AddLegend(builder, area, family.legendEntries(builder));
  }
  if (!area.IsEmpty()) family.layOut(builder, area);
  return std::move(builder).Finish();
}

}  // namespace torvane
