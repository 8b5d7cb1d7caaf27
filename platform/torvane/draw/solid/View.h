#pragma once

#include <torvane/records.h>

namespace torvane {

/// What the fields of a view record count in.
constexpr int kViewUnitsPerDegree = 100;
constexpr int kViewWhole = 1000;  ///< a zoom that just fits; a pan by the whole plot
constexpr int kMaxPerspective = 100;

/// The view with its angles within one turn and every other field within its range.
View3DRecord Normalized(View3DRecord view);

/// The view after one step of Customize3DView. An unknown code changes nothing.
View3DRecord Stepped(View3DRecord view, int code, int amount);

}  // namespace torvane
