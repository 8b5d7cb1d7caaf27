#pragma once

#include <cstdint>

#include "torvane/model/Graph.h"

// A template is made of the tokens of Tokens.h. Each of its three sections may be missing, and so may every entry:
//
//     torvane-chart 1
//     look
//       size 16000 12000
//       color 1 #3574B5                   an entry of the scheme that is not the default
//       set CHART_TYPE = 2 4              a name of attribute_table.h and the fields of its value
//       set FILL_COLOR 286 0 * = #FF0000  for an object, a series and a group; * is all
//       picture "C:\\WOOD.BMP"            followed by its content
//       bytes Qk02...
//     data
//       range 5 3 7 6                     first row and column, last row and column
//       source "A1:E4"
//       title main "Sales"                or subtitle, footnote, series, groups, y1, y2
//       cell 4 3 "Q1" "Q2"                a row and a column, then the cells from there to the right
//       cell 5 2 "North" 42 55
//     thumbnail
//       description "Stacked columns"
//       bytes KAAA...
//     end
//
// A view file holds "torvane-view 1", "view" with the fields of the record, and "end".

namespace torvane {

/// `parts` are TV_PARTS_ bits.
Bytes WriteChart(const Document& document, uint32_t parts);
/// `document` with those of the parts replaced that the file has. Throws DamagedFile.
Document ReadChart(ByteView file, uint32_t parts, Document document);

Bytes WriteView(const View3DRecord& view);
/// Throws DamagedFile.
View3DRecord ReadView(ByteView file);

}  // namespace torvane
