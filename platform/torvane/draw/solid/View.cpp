/*
 * Keeps view records within their ranges and applies single steps to them. Both jobs are driven by
 * one table, which gives for each field its access function, its two codes, its rate and its
 * limits. Normalized runs every field through WithinRange, while Stepped touches only the field
 * whose code it finds. Both work on a copy and return it.
 */
#include "torvane/draw/solid/View.h"

#include <torvane/view3d.h>

#include <algorithm>
#include <cstdint>

namespace torvane {
namespace {

constexpr int kWholeTurn = 360 * kViewUnitsPerDegree;
constexpr int kMinLength = 200;
constexpr int kMaxLength = 20000;
constexpr int kMaxThickness = 1000;
constexpr int kMaxMove = 10000;
constexpr int kMinZoom = kViewWhole / 10;
constexpr int kMaxZoom = kViewWhole * 5;

/// One field of the view, and the pair of codes that change it.
struct Control {
  // A function rather than a member pointer, so that plain fields and single elements of the array
  // fields fit into the same table.
  int32_t& (*field)(View3DRecord&);
  int lowerCode;
  int raiseCode;
  /// What the field changes by for an amount of 100. Callers drag by 4 a pixel when they rotate, by 2 when they zoom
  /// and otherwise by 10, and the chart should follow the mouse.
  int rate;
  // A clamped field can reach its maximum; a wrapped one cannot, because there the maximum is the
  // same angle as the minimum.
  int minimum;
  int maximum;
  bool wraps = false;
};

template <int32_t View3DRecord::*member>
int32_t& Field(View3DRecord& view) {
  return view.*member;
}

template <int32_t (View3DRecord::*member)[3], int axis>
int32_t& Field(View3DRecord& view) {
  return (view.*member)[axis];
}

constexpr Control kControls[] = {
    {Field<&View3DRecord::rotationX>, TV_VIEW_ROTATE_UP, TV_VIEW_ROTATE_DOWN, 2500, -kWholeTurn / 2, kWholeTurn / 2,
     true},
    {Field<&View3DRecord::rotationY>, TV_VIEW_ROTATE_RIGHT, TV_VIEW_ROTATE_LEFT, 2500, 0, kWholeTurn, true},
    {Field<&View3DRecord::rotationZ>, TV_VIEW_ROLL_ANTICLOCKWISE, TV_VIEW_ROLL_CLOCKWISE, 2500, -kWholeTurn / 2,
     kWholeTurn / 2, true},
    {Field<&View3DRecord::moveX>, TV_VIEW_MOVE_LEFT, TV_VIEW_MOVE_RIGHT, 400, -kMaxMove, kMaxMove},
    {Field<&View3DRecord::moveY>, TV_VIEW_MOVE_DOWN, TV_VIEW_MOVE_UP, 400, -kMaxMove, kMaxMove},
    {Field<&View3DRecord::moveZ>, TV_VIEW_MOVE_FARTHER, TV_VIEW_MOVE_NEARER, 400, -kMaxMove, kMaxMove},
    {Field<&View3DRecord::wallLength, CUBE_X>, TV_VIEW_SHORTEN_X, TV_VIEW_LENGTHEN_X, 400, kMinLength, kMaxLength},
    {Field<&View3DRecord::wallLength, CUBE_Y>, TV_VIEW_SHORTEN_Y, TV_VIEW_LENGTHEN_Y, 400, kMinLength, kMaxLength},
    {Field<&View3DRecord::wallLength, CUBE_Z>, TV_VIEW_SHORTEN_Z, TV_VIEW_LENGTHEN_Z, 400, kMinLength, kMaxLength},
    {Field<&View3DRecord::wallThickness, CUBE_X>, TV_VIEW_THIN_X, TV_VIEW_THICKEN_X, 100, 0, kMaxThickness},
    {Field<&View3DRecord::wallThickness, CUBE_Y>, TV_VIEW_THIN_Y, TV_VIEW_THICKEN_Y, 100, 0, kMaxThickness},
    {Field<&View3DRecord::wallThickness, CUBE_Z>, TV_VIEW_THIN_Z, TV_VIEW_THICKEN_Z, 100, 0, kMaxThickness},
    {Field<&View3DRecord::panX>, TV_VIEW_PAN_LEFT, TV_VIEW_PAN_RIGHT, 60, -kViewWhole, kViewWhole},
    {Field<&View3DRecord::panY>, TV_VIEW_PAN_DOWN, TV_VIEW_PAN_UP, 60, -kViewWhole, kViewWhole},
    {Field<&View3DRecord::zoom>, TV_VIEW_ZOOM_OUT, TV_VIEW_ZOOM_IN, 800, kMinZoom, kMaxZoom},
    {Field<&View3DRecord::perspective>, TV_VIEW_LESS_PERSPECTIVE, TV_VIEW_MORE_PERSPECTIVE, 200, 0, kMaxPerspective},
};

int32_t WithinRange(const Control& control, int64_t value) {
  if (!control.wraps) return static_cast<int32_t>(std::clamp<int64_t>(value, control.minimum, control.maximum));
  const int64_t span = control.maximum - control.minimum;
  // The remainder takes the sign of the dividend, so the span is added and a second remainder
  // taken to bring negative values into range. A rotationY of -100 becomes 35900, and a rotationX
  // of 18000 becomes -18000.
  return static_cast<int32_t>(((value - control.minimum) % span + span) % span + control.minimum);
}

}  // namespace

View3DRecord Normalized(View3DRecord view) {
  for (const Control& control : kControls) control.field(view) = WithinRange(control, control.field(view));
  return view;
}

View3DRecord Stepped(View3DRecord view, int code, int amount) {
  for (const Control& control : kControls) {
    if (code != control.raiseCode && code != control.lowerCode) continue;
    // In 64 bits the product cannot overflow. An amount of 4 at rate 2500 gives 100, which is one
    // degree; the division drops fractions, so an amount of 1 at rate 60 changes nothing.
    const int64_t change = int64_t{amount} * control.rate / 100;
    // A negative amount reverses the direction of the code.
    control.field(view) = WithinRange(control, control.field(view) + (code == control.raiseCode ? change : -change));
  }
  return view;
}

}  // namespace torvane
