/*
 * Holds the data that sets the four view pages apart, and the linking of walls. A region's number
 * is its index in its page's steps and arrows, so those tables and the region constants must keep
 * one order; spins and drags only name regions. C3DViewBaseTab does the stepping and multiplies
 * the amounts given here. The wall page adds to it: after each step ApplyLinks copies the stepped
 * value to the other two axes, provided the check of that group is ticked.
 */
#include "presets/view/3DViewTabs.h"

#include <torvane/view3d.h>

#include <algorithm>

#include "presets/view/3DViewAnglePresetDialog.h"
#include "resources/presets/ViewAngleIds.h"

namespace {

// Amounts for a multiplier of 1; a held arrow reaches five times these, and a drag multiplies them
// by its pixels.
constexpr int kAngle = 4;
constexpr int kDistance = 10;
constexpr int kZoom = 2;
constexpr int kPerspective = 1;

// Rotate

constexpr ViewStep kRotationSteps[] = {
    {TV_VIEW_ROTATE_UP, kAngle},    {TV_VIEW_ROTATE_DOWN, kAngle},    {TV_VIEW_ROTATE_LEFT, kAngle},
    {TV_VIEW_ROTATE_RIGHT, kAngle}, {TV_VIEW_ROLL_CLOCKWISE, kAngle}, {TV_VIEW_ROLL_ANTICLOCKWISE, kAngle},
};

constexpr ViewSpin kRotationSpins[] = {
    {IDC_VIEW_ROTATE_X, kRotateRight, kRotateLeft},
    {IDC_VIEW_ROTATE_Y, kRotateUp, kRotateDown},
    {IDC_VIEW_ROTATE_Z, kRotateAnticlockwise, kRotateClockwise},
};

constexpr ToolTip kRotationTips[] = {
    {IDC_VIEW_ROTATE_X, IDS_TIP_VIEW_ROTATE_X},
    {IDC_VIEW_ROTATE_Y, IDS_TIP_VIEW_ROTATE_Y},
    {IDC_VIEW_ROTATE_Z, IDS_TIP_VIEW_ROTATE_Z},
};

// Customize3DView gets TV_VIEW_BEGIN_ROTATE before each step, with the step's own amount: a first
// click on an arrow sends it with 4, then the arrow's code with 4.
constexpr ViewPageTraits kRotationPage{
    .picture = IDB_VIEW_ROTATE,
    .litPicture = IDB_VIEW_ROTATE_LIT,
    .arrows = kRotationArrows,
    .steps = kRotationSteps,
    .firstCode = TV_VIEW_BEGIN_ROTATE,
    .spins = kRotationSpins,
    .dragX = {kRotateLeft, kRotateRight},
    .dragY = {kRotateUp, kRotateDown},
    .dragZ = {kRotateClockwise, kRotateAnticlockwise},
    .toolTips = kRotationTips,
};

// Pan

constexpr ViewStep kPanSteps[] = {
    {TV_VIEW_PAN_RIGHT, kDistance}, {TV_VIEW_PAN_LEFT, kDistance}, {TV_VIEW_PAN_UP, kDistance},
    {TV_VIEW_PAN_DOWN, kDistance},  {TV_VIEW_ZOOM_IN, kZoom},      {TV_VIEW_ZOOM_OUT, kZoom},
};

constexpr ViewSpin kPanSpins[] = {
    {IDC_VIEW_PAN_X, kPanRight, kPanLeft},
    {IDC_VIEW_PAN_Y, kPanUp, kPanDown},
    {IDC_VIEW_ZOOM, kZoomIn, kZoomOut},
};

constexpr ToolTip kPanTips[] = {
    {IDC_VIEW_PAN_X, IDS_TIP_VIEW_PAN_X},
    {IDC_VIEW_PAN_Y, IDS_TIP_VIEW_PAN_Y},
    {IDC_VIEW_ZOOM, IDS_TIP_VIEW_ZOOM},
};

constexpr ViewPageTraits kPanPage{
    .picture = IDB_VIEW_PAN,
    .litPicture = IDB_VIEW_PAN_LIT,
    .arrows = kPanArrows,
    .steps = kPanSteps,
    .firstCode = std::nullopt,
    .spins = kPanSpins,
    .dragX = {kPanLeft, kPanRight},
    .dragY = {kPanUp, kPanDown},
    .dragZ = {kZoomIn, kZoomOut},
    .toolTips = kPanTips,
};

// Move

constexpr ViewStep kMoveSteps[] = {
    {TV_VIEW_MOVE_RIGHT, kDistance},
    {TV_VIEW_MOVE_LEFT, kDistance},
    {TV_VIEW_MOVE_UP, kDistance},
    {TV_VIEW_MOVE_DOWN, kDistance},
    {TV_VIEW_MOVE_FARTHER, kDistance},
    {TV_VIEW_MOVE_NEARER, kDistance},
    {TV_VIEW_MORE_PERSPECTIVE, kPerspective},
    {TV_VIEW_LESS_PERSPECTIVE, kPerspective},
};

constexpr ViewSpin kMoveSpins[] = {
    {IDC_VIEW_MOVE_X, kMoveRight, kMoveLeft},
    {IDC_VIEW_MOVE_Y, kMoveUp, kMoveDown},
    {IDC_VIEW_MOVE_Z, kMoveFarther, kMoveNearer},
    {IDC_VIEW_PERSPECTIVE, kMorePerspective, kLessPerspective},
};

constexpr ToolTip kMoveTips[] = {
    {IDC_VIEW_MOVE_X, IDS_TIP_VIEW_MOVE_X},
    {IDC_VIEW_MOVE_Y, IDS_TIP_VIEW_MOVE_Y},
    {IDC_VIEW_MOVE_Z, IDS_TIP_VIEW_MOVE_Z},
    {IDC_VIEW_PERSPECTIVE, IDS_TIP_VIEW_PERSPECTIVE},
};

constexpr ViewPageTraits kMovePage{
    .picture = IDB_VIEW_MOVE,
    .litPicture = IDB_VIEW_MOVE_LIT,
    .arrows = kMoveArrows,
    .steps = kMoveSteps,
    .firstCode = TV_VIEW_BEGIN_MOVE,
    .spins = kMoveSpins,
    .dragX = {kMoveLeft, kMoveRight},
    .dragY = {kMoveUp, kMoveDown},
    .dragZ = {kMoveFarther, kMoveNearer},
    .toolTips = kMoveTips,
};

// Walls

constexpr ViewStep kWallSteps[] = {
    {TV_VIEW_LENGTHEN_X, kDistance}, {TV_VIEW_SHORTEN_X, kDistance},  {TV_VIEW_LENGTHEN_Y, kDistance},
    {TV_VIEW_SHORTEN_Y, kDistance},  {TV_VIEW_LENGTHEN_Z, kDistance}, {TV_VIEW_SHORTEN_Z, kDistance},
    {TV_VIEW_THICKEN_X, kDistance},  {TV_VIEW_THIN_X, kDistance},     {TV_VIEW_THICKEN_Y, kDistance},
    {TV_VIEW_THIN_Y, kDistance},     {TV_VIEW_THICKEN_Z, kDistance},  {TV_VIEW_THIN_Z, kDistance},
};

constexpr ViewSpin kWallSpins[] = {
    {IDC_WALL_LENGTH_X, kLengthenX, kShortenX}, {IDC_WALL_LENGTH_Y, kLengthenY, kShortenY},
    {IDC_WALL_LENGTH_Z, kLengthenZ, kShortenZ}, {IDC_WALL_THICKNESS_X, kThickenX, kThinX},
    {IDC_WALL_THICKNESS_Y, kThickenY, kThinY},  {IDC_WALL_THICKNESS_Z, kThickenZ, kThinZ},
};

constexpr ToolTip kWallTips[] = {
    {IDC_WALL_LENGTH_X, IDS_TIP_WALL_LENGTH_X},       {IDC_WALL_LENGTH_Y, IDS_TIP_WALL_LENGTH_Y},
    {IDC_WALL_LENGTH_Z, IDS_TIP_WALL_LENGTH_Z},       {IDC_LINK_LENGTHS, IDS_TIP_LINK_LENGTHS},
    {IDC_WALL_THICKNESS_X, IDS_TIP_WALL_THICKNESS_X}, {IDC_WALL_THICKNESS_Y, IDS_TIP_WALL_THICKNESS_Y},
    {IDC_WALL_THICKNESS_Z, IDS_TIP_WALL_THICKNESS_Z}, {IDC_LINK_THICKNESSES, IDS_TIP_LINK_THICKNESSES},
};

// Drags step lengths only, never thicknesses. A positive X or Z shortens, while a positive Y
// lengthens.
constexpr ViewPageTraits kWallPage{
    .picture = IDB_VIEW_WALLS,
    .litPicture = IDB_VIEW_WALLS_LIT,
    .arrows = kWallArrows,
    .steps = kWallSteps,
    .firstCode = std::nullopt,
    .spins = kWallSpins,
    .dragX = {kShortenX, kLengthenX},
    .dragY = {kLengthenY, kShortenY},
    .dragZ = {kShortenZ, kLengthenZ},
    .toolTips = kWallTips,
};

/// Three regions that a check links, by axis, and the values that they step.
struct WallLink {
  int check;
  int regions[CUBE_AXIS_COUNT];
  int32_t (View3DRecord::*values)[CUBE_AXIS_COUNT];
};

// A check has one entry for growing and one for shrinking. Each region occurs once in the table,
// and its place in `regions` must be the axis index of its value in View3DRecord, since ApplyLinks
// uses that place as the index.
constexpr WallLink kWallLinks[] = {
    {IDC_LINK_LENGTHS, {kLengthenX, kLengthenY, kLengthenZ}, &View3DRecord::wallLength},
    {IDC_LINK_LENGTHS, {kShortenX, kShortenY, kShortenZ}, &View3DRecord::wallLength},
    {IDC_LINK_THICKNESSES, {kThickenX, kThickenY, kThickenZ}, &View3DRecord::wallThickness},
    {IDC_LINK_THICKNESSES, {kThinX, kThinY, kThinZ}, &View3DRecord::wallThickness},
};

}  // namespace

C3DViewRotationTab::C3DViewRotationTab(C3DViewAnglePresetDialog* browser, CGraph* sample)
    : C3DViewBaseTab(kRotationPage, browser, sample) {
  Create(IDD_VIEW_ROTATE, browser);
}

C3DViewPanTab::C3DViewPanTab(C3DViewAnglePresetDialog* browser, CGraph* sample)
    : C3DViewBaseTab(kPanPage, browser, sample) {
  Create(IDD_VIEW_PAN, browser);
}

C3DViewMoveTab::C3DViewMoveTab(C3DViewAnglePresetDialog* browser, CGraph* sample)
    : C3DViewBaseTab(kMovePage, browser, sample) {
  Create(IDD_VIEW_MOVE, browser);
}

C3DViewWallTab::C3DViewWallTab(C3DViewAnglePresetDialog* browser, CGraph* sample)
    : C3DViewBaseTab(kWallPage, browser, sample) {
  // Create is called here and not in the base class: it sends WM_INITDIALOG before it returns, and
  // by now the traits are set and this class's own overrides are in force.
  Create(IDD_VIEW_WALLS, browser);
}

const MessageMap& C3DViewWallTab::GetMessageMap() const {
  static const MessageMap map{C3DViewBaseTab::GetMessageMap(),
                              {
                                  on::Clicked(IDC_LINK_LENGTHS, &C3DViewWallTab::OnLink),
                                  on::Clicked(IDC_LINK_THICKNESSES, &C3DViewWallTab::OnLink),
                              }};
  return map;
}

// If the front active region belongs to the group just ticked, its value goes to the other two at
// once. With no active region, as after Reset, the values stay until the next step.
void C3DViewWallTab::OnLink() {
  EnableLinkedSpins();
  FinishEdit();
}

void C3DViewWallTab::EnableLinkedSpins() {
  // The X spin button stays usable and steers all three axes.
  Enable({IDC_WALL_LENGTH_Y, IDC_WALL_LENGTH_Z}, !IsTicked(IDC_LINK_LENGTHS));
  Enable({IDC_WALL_THICKNESS_Y, IDC_WALL_THICKNESS_Z}, !IsTicked(IDC_LINK_THICKNESSES));
}

void C3DViewWallTab::Reset() {
  C3DViewBaseTab::Reset();
  // A tick kept from the last preset would let the first step on the next one overwrite two of its
  // values.
  Tick({IDC_LINK_LENGTHS, IDC_LINK_THICKNESSES}, false);
  EnableLinkedSpins();
}

void C3DViewWallTab::OnDrag(DragDelta delta) {
  // ApplyLinks looks at the front region only, so a linked drag may have just one. {5, 3, 0}
  // becomes {5, 0, 0} and steps kShortenX by 50, and the other two lengths then take the new X
  // length. A linked drag without X changes nothing.
  C3DViewBaseTab::OnDrag(IsTicked(IDC_LINK_LENGTHS) ? DragDelta{.x = delta.x} : delta);
}

void C3DViewWallTab::ApplyLinks() {
  if (m_activeRegions.empty()) return;
  for (const WallLink& link : kWallLinks) {
    const auto axis = std::ranges::find(link.regions, m_activeRegions.front()) - link.regions;
    if (axis == CUBE_AXIS_COUNT || !IsTicked(link.check)) continue;

    Graph().Modify(ATTR_3D_VIEW, [&](View3DRecord& view) {
      // With axis 1, for example, lengths {100, 110, 100} become {110, 110, 110}.
      const int32_t stepped = (view.*link.values)[axis];
      std::ranges::fill(view.*link.values, stepped);
    });
    m_activeRegions.assign(std::begin(link.regions), std::end(link.regions));
    // All three light up, but the front must stay the one that was stepped, as OnTimer repeats the
    // front one. For kLengthenY the order becomes Y, X, Z.
    std::swap(m_activeRegions.front(), m_activeRegions[axis]);
  }
}
