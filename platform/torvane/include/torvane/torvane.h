/* The charting engine, torvane80.dll.
 *
 * Every function tolerates a null graph or draw environment: it changes nothing and answers its failure value.
 * Texts are UTF-16; a text that is read needs a buffer of TV_TEXT_CAPACITY characters unless stated otherwise, and a
 * longer one that is written is cut to fit such a buffer. A function answers either a status (TV_OK, which is 0, on
 * success) or a truth value (non-zero on success); its comment says which.
 *
 * Selection lists, the heap and number formatting have headers of their own: <torvane/selection.h>,
 * <torvane/heap.h> and <torvane/format.h>. */
#pragma once

#include <torvane/data.h>
#include <torvane/drawenv.h>
#include <torvane/drawing.h>
#include <torvane/files.h>
#include <torvane/graph.h>
#include <torvane/handles.h>
#include <torvane/layout.h>
#include <torvane/texts.h>
#include <torvane/types.h>
#include <torvane/view3d.h>
