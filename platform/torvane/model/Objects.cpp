/*
 * Maps an object code to the object that holds its style, and tells which objects are styled point
 * by point. The second answer checks a few code ranges first and then builds on the first mapping.
 */
#include "torvane/model/Objects.h"

#include <torvane/objects.h>

namespace torvane {

short StyleOwner(short object) {
  if (object >= OBJ_PIE_SLICE && object <= OBJ_PIE_SLICE_SIDE) return OBJ_SERIES_RISER;
  if (object >= OBJ_3D_RISER && object <= OBJ_3D_RISER_LAST_FACE) return OBJ_SERIES_RISER;
  switch (object) {
    case OBJ_LEGEND_MARKER:
    case OBJ_SERIES_AREA:
    case OBJ_SERIES_MARKER:
    case OBJ_RISER_SIDE:
    case OBJ_FUNNEL_SEGMENT:
    case OBJ_GAUGE_NEEDLE: return OBJ_SERIES_RISER;
    case OBJ_LEGEND_LINE: return OBJ_SERIES_LINE;
    case OBJ_3D_DATA_LABEL: return OBJ_DATA_LABEL;
    // An object not mapped above keeps its own attributes.
    default: return object;
  }
}

bool IsStyledPerPoint(short object) {
  if (object >= OBJ_TREND_EXPONENTIAL && object <= OBJ_TREND_CURVE) return true;
  if (object >= OBJ_STOCK_RANGE_LINE && object <= OBJ_RISER_CONNECTOR) return true;
  if (object >= OBJ_3D_FLOOR_DROP_LINE && object <= OBJ_3D_SCATTER_LINE) return true;
  // Asking for the owner covers the aliases too: a 3D data label resolves to OBJ_DATA_LABEL and so
  // counts as per point without a case of its own.
  switch (StyleOwner(object)) {
    case OBJ_SERIES_RISER:
    case OBJ_SERIES_LINE:
    case OBJ_SERIES_LABEL:
    case OBJ_DATA_LABEL:
    case OBJ_STACK_LABEL:
    case OBJ_FEELER_LINE:
    case OBJ_ERROR_BAR: return true;
    default: return false;
  }
}

}  // namespace torvane
