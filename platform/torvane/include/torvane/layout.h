/* Layout commands on selected objects, and annotations. Unless stated otherwise they answer a status. */
#pragma once

#include <torvane/types.h>

TORVANE_BEGIN

TORVANE_API short AlignInsideEdges(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short AlignSelList_Bottom(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short AlignSelList_Center(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short AlignSelList_Left(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short AlignSelList_Right(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short AlignSelList_Top(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short CenterOnPage(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short Duplicate(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short MakeSameSize(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short JoinHoriz(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short JoinToFirst(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short JoinVert(TvDrawEnv* env, TvGraph* graph, TvSelList* list);
TORVANE_API short SizeToPicture(TvDrawEnv* env, TvGraph* graph, TvSelList* list);

TORVANE_API short Bring2Front(TvGraph* graph, TvSelList* list);
TORVANE_API short BringForward(TvGraph* graph, TvSelList* list);
TORVANE_API short Send2Back(TvGraph* graph, TvSelList* list);
TORVANE_API short SendBackward(TvGraph* graph, TvSelList* list);
TORVANE_API short Remove(TvGraph* graph, TvSelList* list);

/* The selected annotations as one block of the engine's heap, which the caller frees; null when there are none. */
TORVANE_API void* PackSelectedAnodes(TvGraph* graph, TvSelList* list, short withPictures);
TORVANE_API short UnpackAndSelectAnodes(TvDrawEnv* env, TvGraph* graph, TvSelList* list, const void* packed);

/* A polygon in virtual units, for CreateAnode. */
TORVANE_API TvHandle* AllocPolyHandle(void);
TORVANE_API short AddPolyPoint(TvHandle* polygon, POINT point, short isStart);
TORVANE_API short ClosePolyHandle(TvHandle* polygon);

/* Adds an annotation. The engine takes over the handles, each of which may be null, whether it succeeds or not. */
TORVANE_API short CreateAnode(TvGraph* graph, short kind, short subKind, TvHandle* text, TvHandle* polygon,
                              TvHandle* picture, POINT first, POINT last);

TORVANE_END
