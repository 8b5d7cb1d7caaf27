// CGraph: dragging risers, arranging selected objects, and annotations.
#include "engine/Drawenv.h"
#include "engine/Graph.h"
#include "engine/Sellist.h"

// Carries out interactive edits: dragging a riser, arranging the selected objects, and creating or
// removing annotations. A drag runs from StartResizeDataObject through any number of
// ResizingDataObject calls to EndResizeDataObject; m_resizing links them, and the last two do
// nothing outside a drag. The arranging methods hand the engine the list inside the CSelList and
// pass its result through Changed. The highlight methods only mark the offscreen image dirty
// before they call the engine.
void CGraph::StartResizeDataObject(CDrawEnv* env, CSelList* selection, POINT point, short object, short series,
                                   short group) {
  // Converted in place, because both the engine and the hit test below take the virtual point.
  env->DeviceToVirtualPoint(&point);
  ::StartResizeDataObject(env->GetDrawEnvPtr(), m_graph, point, object, series, group, 0);

  // The list is emptied first, so that the toggle adds the object under the point and does not
  // switch off one that was already selected.
  selection->Clear(env, TRUE);
  selection->ToggleAtPoint(env, point, TRUE);
  // A 3D area or ribbon is one body, so all of it follows the drag.
  if (Is3D() && (IsGraphCodeA() || IsGraphCodeB())) {
    // The body is followed along the direction that shares a colour. For a riser of series 2 in
    // group 3, colouring by group adds the objects of group 3, and any other mode adds those of
    // series 2.
    if (Read(ATTR_COLOR_MODE) == COLOR_BY_GROUP) {
      selection->AddGroupsRelatedObjects(object, group);
    } else {
      selection->AddSeriesRelatedObjects(object, series);
    }
  }
  // Comes after the related objects are added, so that they are drawn as selected too.
  selection->DrawXorList(env);
  m_resizing = true;
}

// Takes the point in device coordinates. The text is overwritten only when the engine reports a
// nonzero result; otherwise the caller keeps the previous one.
void CGraph::ResizingDataObject(CDrawEnv* env, POINT point, CString* text) {
  constexpr short kCapacity = 512;
  if (!m_resizing) return;
  env->DeviceToVirtualPoint(&point);
  wchar_t buffer[kCapacity] = {};
  if (!::ResizingDataObject(env->GetDrawEnvPtr(), m_graph, point, buffer, kCapacity)) return;
  *text = buffer;
  DirtyOffscreenFlag();
  DryRunTheGraph(env, TRUE, FALSE, FALSE);
}

void CGraph::EndResizeDataObject(CDrawEnv* env, short keep, double* value) {
  if (!m_resizing) return;
  // Cleared before the engine call, so a second call ends at the check above and leaves the value
  // untouched.
  m_resizing = false;
  Changed(::EndResizeDataObject(m_graph, env->GetDrawEnvPtr(), keep, value));
}

void CGraph::ClearHighLight(short object, short series, short group) {
  DirtyOffscreenFlag();
  ::ClearHighLight(m_graph, object, series, group);
}

void CGraph::ClearQdrHighLight() {
  DirtyOffscreenFlag();
  ::ClearQdrHighLight(m_graph);
}

void CGraph::ClearMovableHighLightsByObjID(short object) {
  DirtyOffscreenFlag();
  ::ClearMovableHighLightsByObjID(m_graph, object);
}

// Like the arranging methods after it, this needs a selection that is not null, since its list
// pointer is fetched without a check.
short CGraph::AlignInsideEdges(CDrawEnv* env, CSelList* selection) {
  return Changed(::AlignInsideEdges(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::AlignSelList_Bottom(CDrawEnv* env, CSelList* selection) {
  return Changed(::AlignSelList_Bottom(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::AlignSelList_Center(CDrawEnv* env, CSelList* selection) {
  return Changed(::AlignSelList_Center(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::AlignSelList_Left(CDrawEnv* env, CSelList* selection) {
  return Changed(::AlignSelList_Left(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::AlignSelList_Right(CDrawEnv* env, CSelList* selection) {
  return Changed(::AlignSelList_Right(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::AlignSelList_Top(CDrawEnv* env, CSelList* selection) {
  return Changed(::AlignSelList_Top(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::CenterOnPage(CDrawEnv* env, CSelList* selection) {
  return Changed(::CenterOnPage(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::Duplicate(CDrawEnv* env, CSelList* selection) {
  return Changed(::Duplicate(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::MakeSameSize(CDrawEnv* env, CSelList* selection) {
  return Changed(::MakeSameSize(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::JoinHoriz(CDrawEnv* env, CSelList* selection) {
  return Changed(::JoinHoriz(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::JoinToFirst(CDrawEnv* env, CSelList* selection) {
  return Changed(::JoinToFirst(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::JoinVert(CDrawEnv* env, CSelList* selection) {
  return Changed(::JoinVert(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

short CGraph::SizeToPicture(CDrawEnv* env, CSelList* selection) {
  return Changed(::SizeToPicture(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr()));
}

// Stacking order and removal depend on no device, so these methods take no drawing environment.
short CGraph::Bring2Front(CSelList* selection) { return Changed(::Bring2Front(m_graph, selection->GetListPtr())); }

short CGraph::BringForward(CSelList* selection) { return Changed(::BringForward(m_graph, selection->GetListPtr())); }

short CGraph::Send2Back(CSelList* selection) { return Changed(::Send2Back(m_graph, selection->GetListPtr())); }

short CGraph::SendBackward(CSelList* selection) { return Changed(::SendBackward(m_graph, selection->GetListPtr())); }

short CGraph::Remove(CSelList* selection) { return Changed(::Remove(m_graph, selection->GetListPtr())); }

// Hands out the packed annotations through the pointer and returns the size of that block in
// bytes. The chart is not marked as changed; UnpackAndSelectAnodes takes such a block back in.
int CGraph::PackSelectedAnodes(CSelList* selection, void** packed) const {
  *packed = ::PackSelectedAnodes(m_graph, selection->GetListPtr(), TRUE);
  return SizeOfPtr(*packed);
}

short CGraph::UnpackAndSelectAnodes(CDrawEnv* env, CSelList* selection, const void* packed) {
  return Changed(::UnpackAndSelectAnodes(env->GetDrawEnvPtr(), m_graph, selection->GetListPtr(), packed));
}

short CGraph::CreateAnode(short kind, POINT first, POINT second) {
  return Changed(::CreateAnode(m_graph, kind, 0, nullptr, nullptr, nullptr, first, second));
}

short CGraph::CreatePolyAnode(short kind, std::span<const POINT> points) {
  // Rejected before anything is allocated, and front() and back() below need at least one point.
  if (points.empty()) return TV_FAILED;
  TvHandle* polygon = AllocPolyHandle();
  // The start is recognised by address, not by coordinates. For (0,0), (9,0), (0,0) only the first
  // point is flagged, although the last one has the same position.
  for (const POINT& point : points) AddPolyPoint(polygon, point, &point == &points.front());
  ClosePolyHandle(polygon);
  return Changed(::CreateAnode(m_graph, kind, 0, nullptr, polygon, nullptr, points.front(), points.back()));
}

short CGraph::CreateTextAnode(short kind, short subKind, const CString& text) {
  // Counted in bytes with the terminating null: "abc" gives (3 + 1) * 2 = 8, as wchar_t has two
  // bytes on Windows.
  const auto size = static_cast<int32_t>((text.GetLength() + 1) * sizeof(wchar_t));
  // An empty text is passed as no handle at all.
  TvHandle* handle = text.IsEmpty() ? nullptr : Ptr2Handle(text.GetString(), size);
  return Changed(::CreateAnode(m_graph, kind, subKind, handle, nullptr, nullptr, {}, {}));
}
