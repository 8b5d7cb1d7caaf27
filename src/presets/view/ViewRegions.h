// The regions of the view pages. Each stands for one kind of step, and most for an arrow of the page's picture too.
// An outline is in pixels of that picture, which scripts/pictures/view_pages.py draws; where two overlap, the first
// counts.
#pragma once

#include <windows.h>

#include <initializer_list>

using ArrowOutline = std::initializer_list<POINT>;

enum RotationRegion { kRotateUp, kRotateDown, kRotateLeft, kRotateRight, kRotateClockwise, kRotateAnticlockwise };

inline constexpr ArrowOutline kRotationArrows[] = {
    {{53, 16}, {65, 6}, {78, 15}, {78, 23}, {74, 30}, {77, 33}, {77, 48}, {59, 45}, {59, 20}, {53, 20}},
    {{58, 70}, {72, 70}, {73, 93}, {77, 94}, {77, 98}, {65, 107}, {53, 98}, {53, 94}, {58, 94}},
    {{28, 45}, {28, 50}, {56, 50}, {56, 69}, {15, 69}, {15, 45}},
    {{79, 50}, {103, 50}, {103, 45}, {118, 45}, {118, 69}, {79, 69}},
    {{74, 30}, {78, 23}, {102, 26}, {102, 50}, {93, 50}, {78, 37}, {77, 32}},
    {{32, 44}, {37, 26}, {40, 29}, {53, 20}, {59, 27}, {59, 40}, {41, 50}, {36, 50}},
};

enum PanRegion { kPanRight, kPanLeft, kPanUp, kPanDown, kZoomIn, kZoomOut };

inline constexpr ArrowOutline kPanArrows[] = {
    {{113, 54}, {102, 66}, {74, 66}, {74, 42}, {103, 44}},
    {{13, 54}, {23, 43}, {51, 42}, {51, 66}, {22, 65}},
    {{63, 4}, {73, 15}, {74, 43}, {50, 43}, {51, 15}},
    {{75, 66}, {73, 94}, {62, 105}, {51, 94}, {50, 67}},
};

enum WallRegion {
  kLengthenX,
  kShortenX,
  kLengthenY,
  kShortenY,
  kLengthenZ,
  kShortenZ,
  kThickenX,
  kThinX,
  kThickenY,
  kThinY,
  kThickenZ,
  kThinZ
};

inline constexpr ArrowOutline kWallArrows[] = {
    {{78, 59}, {90, 62}, {85, 71}, {73, 68}},
    {{70, 56}, {78, 58}, {73, 67}, {64, 64}, {63, 59}},
    {{55, 14}, {60, 18}, {60, 27}, {50, 27}, {51, 18}},
    {{60, 30}, {60, 39}, {56, 43}, {51, 38}, {51, 30}},
    {{37, 67}, {28, 70}, {22, 68}, {23, 63}, {32, 58}},
    {{33, 59}, {40, 56}, {48, 59}, {46, 64}, {37, 67}},
    {{20, 11}, {34, 22}, {39, 30}, {28, 30}, {13, 26}},
    {{18, 18}, {12, 26}, {6, 23}, {5, 18}, {11, 15}},
    {{55, 72}, {66, 72}, {68, 76}, {62, 87}, {49, 87}, {50, 76}},
    {{60, 90}, {60, 99}, {55, 104}, {49, 99}, {49, 90}},
    {{92, 16}, {92, 26}, {91, 29}, {83, 24}, {84, 18}},
    {{93, 16}, {99, 14}, {105, 17}, {105, 23}, {97, 25}},
};

enum MoveRegion {
  kMoveRight,
  kMoveLeft,
  kMoveUp,
  kMoveDown,
  kMoveFarther,
  kMoveNearer,
  kMorePerspective,
  kLessPerspective
};

inline constexpr ArrowOutline kMoveArrows[] = {
    {{108, 58}, {91, 65}, {93, 48}},
    {{11, 47}, {26, 40}, {24, 58}},
    {{58, 4}, {67, 18}, {58, 22}, {50, 17}},
    {{59, 101}, {51, 87}, {57, 83}, {61, 83}, {67, 87}},
    {{64, 38}, {67, 33}, {74, 33}, {78, 38}, {77, 44}, {74, 47}, {69, 46}},
    {{50, 59}, {53, 63}, {53, 69}, {50, 71}, {43, 71}, {40, 67}, {40, 62}},
};
