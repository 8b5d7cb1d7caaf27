/*
 * Places the labels and the title of an axis along one edge of the plot, working outwards.
 * `m_distance` is the room used so far: each call starts there and adds its own thickness, so
 * labels must be added before the title that stands beyond them. Finished texts go into a list
 * shared with the caller, and a horizontal edge moves its labels clear of those already in it, so
 * upright axes have to come first. Labels are thinned twice, roughly before measuring and exactly
 * after it.
 */
#include "torvane/draw/cartesian/AxisTexts.h"

namespace torvane {
namespace {

constexpr double kLabelGapPoints = 3;
constexpr double kSlant = 45;
/// Titles and labels that are too long for their room wrap onto this many lines before they are shortened or slanted.
constexpr int kMostWrappedLines = 2;

// Quarter turns are not slanted.
bool IsSlanted(const Label& label) { return std::fmod(label.block.angle, kQuarterTurn) != 0; }

bool HasOuterTicks(const Axis& axis) {
  const auto pointsOut = [&axis](short flag, short style) {
    return (axis.display & flag) && style != GRID_REGULAR && style != GRID_INNER_TICKS;
  };
  return pointsOut(AXIS_SHOW_MAJOR_GRID, axis.majorStyle) || pointsOut(AXIS_SHOW_MINOR_GRID, axis.minorStyle);
}

// The index is that of the axis's full list, not of the labels left after thinning.
bool IsHiddenEnd(const Axis& axis, size_t index) {
  return (index == 0 && (axis.hiddenLabels & HIDE_MINIMUM_LABEL)) ||
         (index + 1 == axis.labels.size() && (axis.hiddenLabels & HIDE_MAXIMUM_LABEL));
}

/// How many steps of `pitch` it takes to cover `length`.
size_t StepsFor(double length, double pitch, size_t most) {
  // The test also keeps a pitch of 0 away from the division. With a pitch of 10 and at most 8
  // steps, a length of 25 takes 3 steps and a length of 100 takes 8.
  return pitch * most > length ? std::max<size_t>(static_cast<size_t>(std::ceil(length / pitch)), 1) : most;
}

}  // namespace

AxisTexts::AxisTexts(const SceneBuilder& builder, const Edge& edge, double room, std::vector<PlacedLabel>& placed)
    : m_builder(builder), m_edge(edge), m_room(room), m_placed(placed) {}

void AxisTexts::AddLabels(const Axis& axis) {
  if (!(axis.display & AXIS_SHOW_LABELS) || axis.labels.empty()) return;
  const size_t rows = axis.staggered ? 2 : 1;
  const size_t count = axis.labels.size();
  // Staggered neighbours stand in different rows, so those in the same row are two steps apart.
  const double pitch = Pitch(axis) * rows;

  // Labels closer than a few pixels are not worth measuring.
  const size_t stride = axis.labelSkip * StepsFor(m_builder.Points(kLabelGapPoints), pitch * axis.labelSkip, count);
  std::vector<Label> labels = MakeFittingLabels(axis, stride, pitch * stride);
  // Counts in steps of `stride`: with a stride of 2 and a thinning of 3, each sixth label of the
  // axis is shown.
  const size_t thinning = StepsFor(LengthNeeded(labels), pitch * stride, count);

  double thickness = 0;
  for (size_t i = 0; i < labels.size(); i += thinning) thickness = std::max(thickness, Thickness(labels[i]));
  m_distance += m_builder.Points(kLabelGapPoints + (HasOuterTicks(axis) ? kTickPoints / 2 : 0));
  const size_t first = m_placed.size();
  for (size_t i = 0; i < labels.size(); i += thinning) {
    // Hidden ends are dropped only now, so that they do not shift which other labels are kept.
    if (IsHiddenEnd(axis, i * stride)) continue;
    // Counts the labels that are shown, so that the rows alternate whatever the thinning.
    const size_t row = i / thinning % rows;
    Place(std::move(labels[i]), axis.Position(axis.labels[i * stride].value), m_distance + thickness * row);
  }
  m_distance += thickness * rows;
  if (m_edge.IsHorizontal()) ClearCorners(first);
}

/// Moves the labels from `first` on outwards where they run into the end labels of an upright axis.
void AxisTexts::ClearCorners(size_t first) {
  const std::span own = std::span(m_placed).subspan(first);
  double overlap = 0;
  for (const PlacedLabel& other : std::span(m_placed).first(first)) {
    // All labels of the row move by the largest overlap, which keeps them in line.
    for (const PlacedLabel& label : own) {
      const Box common = label.Bounds().Intersection(other.Bounds());
      if (!common.IsEmpty()) overlap = std::max(overlap, common.Height());
    }
  }
  for (PlacedLabel& label : own) label.anchor = label.anchor + m_edge.outward * overlap;
  m_distance += overlap;
}

void AxisTexts::AddTitle(const Axis& axis) {
  // Only the part of the edge that the scale covers.
  const double length = (m_edge.to - m_edge.from).Length() * (axis.end - axis.start);
  const Label label = MakeLabel(axis.objects.title, axis.title,
                                {length, kMostWrappedLines, m_edge.IsHorizontal() ? 0.0 : kQuarterTurn});
  if (label.IsEmpty()) return;

  const Size extent = label.Extent();
  // The share of that length left free. A title of 80 on 200 leaves 0.6; an alignment side of -1
  // then puts its middle at 0.2, or 40, so it starts right at the end of the scale.
  const double spare = 1 - (m_edge.IsHorizontal() ? extent.width : extent.height) / length;
  const double along = 0.5 + AlignmentSide(label.block.alignment) * spare / 2;
  m_distance += m_builder.Points(kLabelGapPoints);
  Place(label, std::lerp(axis.start, axis.end, along), m_distance);
  m_distance += Thickness(label);
}

std::vector<Label> AxisTexts::MakeLabels(const Axis& axis, size_t stride, const Style& style) const {
  std::vector<Label> labels;
  for (size_t i = 0; i < axis.labels.size(); i += stride) {
    const AxisLabel& source = axis.labels[i];
    Label& label =
        labels.emplace_back(MakeLabel({axis.objects.labels, Element::kNone, source.group}, source.text.text, style));
    label.paint.color = source.text.color.value_or(label.paint.color);
  }
  return labels;
}

/// Whole on one line if there is room, else on two lines, else slanted.
std::vector<Label> AxisTexts::MakeFittingLabels(const Axis& axis, size_t stride, double pitch) const {
  const double length = (m_edge.to - m_edge.from).Length();
  const auto fit = [&](const std::vector<Label>& labels) { return LengthNeeded(labels) <= pitch; };
  if (!m_edge.IsHorizontal()) {
    std::vector<Label> wrapped = MakeLabels(axis, stride, {m_room, kMostWrappedLines});
    // If two lines are too high for the pitch, one line each has to do, shortened to the room.
    return fit(wrapped) ? wrapped : MakeLabels(axis, stride, {m_room});
  }

  std::vector<Label> whole = MakeLabels(axis, stride, {length});
  if (fit(whole) || !axis.fitsLabels || axis.staggered) return whole;
  // LengthNeeded adds the same gap again, so labels wrapped to this width still fit the pitch.
  std::vector<Label> wrapped = MakeLabels(axis, stride, {pitch - m_builder.Points(kLabelGapPoints), kMostWrappedLines});
  // Slanting is preferred to a wrap that cuts a name short.
  if (fit(wrapped) && std::ranges::none_of(wrapped, &Label::shortened)) return wrapped;
  return MakeLabels(axis, stride, {length, 1, kSlant});
}

/// Cuts a text short that is turned away from the edge and would take too much room.
Label AxisTexts::MakeLabel(Element element, const std::wstring& text, const Style& style) const {
  const Label label = m_builder.MakeLabel(element, text, style.maxWidth, style.maxLines, style.angle);
  const Point direction = Rotated({1, 0}, label.block.angle);
  // How much of the text's length points away from the edge: 0 along it, 1 straight out and about
  // 0.71 at 45 degrees.
  const double steepness = std::abs(m_edge.IsHorizontal() ? direction.y : direction.x);
  // Text along the edge passes here, which keeps a steepness of 0 out of the division. With a room
  // of 60, a text 100 long at 45 degrees reaches out about 71, so it is made again with a width of
  // about 85.
  if (label.block.size.width * steepness <= m_room) return label;
  return m_builder.MakeLabel(element, text, m_room / steepness, style.maxLines, style.angle);
}

/// The least distance between two neighbouring labels.
double AxisTexts::Pitch(const Axis& axis) const {
  // A single label has the whole side.
  double least = 1;
  for (size_t i = 1; i < axis.labels.size(); ++i) {
    least = std::min(least, std::abs(axis.Position(axis.labels[i].value) - axis.Position(axis.labels[i - 1].value)));
  }
  return least * (m_edge.to - m_edge.from).Length();
}

/// The pitch at which no label touches its neighbour.
double AxisTexts::LengthNeeded(const std::vector<Label>& labels) const {
  const auto length = [this](const Label& label) {
    // Slanted labels lie side by side, so their height counts and not their length: 14 high needs
    // about 19.8 along the edge.
    if (IsSlanted(label)) return (label.block.size.height + 2 * label.padding) / std::sin(Radians(kSlant));
    // Texts that run along the edge meet end to end and need a gap; those across it are stacked
    // and do not.
    const bool alongEdge = (std::fmod(label.block.angle, kHalfTurn) == 0) == m_edge.IsHorizontal();
    const Size extent = label.Extent();
    return (m_edge.IsHorizontal() ? extent.width : extent.height) + (alongEdge ? m_builder.Points(kLabelGapPoints) : 0);
  };
  double needed = 0;
  for (const Label& label : labels) needed = std::max(needed, length(label));
  return needed;
}

double AxisTexts::Thickness(const Label& label) const {
  return m_edge.IsHorizontal() ? label.Extent().height : label.Extent().width;
}

void AxisTexts::Place(Label label, double position, double distance) {
  if (label.IsEmpty()) return;
  Point anchor = m_edge.At(position) + m_edge.outward * distance;
  if (IsSlanted(label)) {
    // The end that is nearer to the edge stands at the position, not the middle.
    Point half = Rotated({label.block.size.width / 2, 0}, label.block.angle);
    // Either end may be the outer one, depending on the angle, so `half` is turned to point
    // outwards.
    if (half.Dot(m_edge.outward) < 0) half = half * -1;
    // Only the part along the edge is applied, as the distance is already set. With outward (0,
    // 1), a half of (-20, 20) moves the middle by (-20, 0), which leaves the inner end at the
    // position.
    anchor = anchor + half - m_edge.outward * half.Dot(m_edge.outward);
  }
  m_placed.push_back({std::move(label), anchor, m_edge.outward});
}

}  // namespace torvane
