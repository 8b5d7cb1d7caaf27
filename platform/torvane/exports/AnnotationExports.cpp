// The layout commands arrange annotations. A chart of this engine has none and takes none, so every command fails.
#include <torvane/handles.h>
#include <torvane/layout.h>

#include <initializer_list>

short AlignInsideEdges(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short AlignSelList_Bottom(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short AlignSelList_Center(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short AlignSelList_Left(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short AlignSelList_Right(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short AlignSelList_Top(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short CenterOnPage(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short Duplicate(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short MakeSameSize(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short JoinHoriz(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short JoinToFirst(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short JoinVert(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }
short SizeToPicture(TvDrawEnv*, TvGraph*, TvSelList*) { return TV_FAILED; }

short Bring2Front(TvGraph*, TvSelList*) { return TV_FAILED; }
short BringForward(TvGraph*, TvSelList*) { return TV_FAILED; }
short Send2Back(TvGraph*, TvSelList*) { return TV_FAILED; }
short SendBackward(TvGraph*, TvSelList*) { return TV_FAILED; }
short Remove(TvGraph*, TvSelList*) { return TV_FAILED; }

// A null block is the failure answer here, since this command returns a pointer and not a status.
void* PackSelectedAnodes(TvGraph*, TvSelList*, short) { return nullptr; }
short UnpackAndSelectAnodes(TvDrawEnv*, TvGraph*, TvSelList*, const void*) { return TV_FAILED; }

// The call takes over the three handles, even though it creates nothing. A caller hands them in
// and forgets them, so failing without freeing them would leak each block that was passed. A
// handle may be null, but the same handle must not be passed twice, because each one is freed in
// turn.
short CreateAnode(TvGraph*, short, short, TvHandle* text, TvHandle* polygon, TvHandle* picture, POINT, POINT) {
  // _xFreeHandle ignores the file and line and puts the handle into a unique_ptr, so a null handle
  // passes through without effect.
  for (TvHandle* handle : {text, polygon, picture}) _xFreeHandle(handle, __FILE__, __LINE__);
  return TV_FAILED;
}
