#pragma once
// The fixed walls of the walkability grid. The main window lays the full set
// at start-up; a new game clears the grid and lays the same set without the
// rows along the upper-right edge, and so does a load: every game walks on
// the new-game set, wherever it was started or loaded. Nothing else writes
// the grid but a load, which puts the saved game's one cell, the last, in
// place: every other cell off the wall runs is open in every game.
#include <cstdint>
#include <span>

#include "state/GameState.h"

enum FloorCell { Open = 0, Wall = 200, Barrier = 500 };

// A cell of 200 or more blocks a step.
inline bool IsBlocked(int cell) { return cell >= Wall; }

void LayStartupWalls(GameState& g);

// A cell of the wall runs of either set, each named once, with the value the
// new-game set gives it: a wall or a barrier, or open where only the
// start-up set walls it.
struct WallRunCell {
    int gx, gy;
    std::int32_t newGame;
};
std::span<const WallRunCell> WallRunCells();

// The walls every game walks on, new or loaded: each cell of the wall runs
// takes its new-game value. On a grid of either set, or of none, that leaves
// the new-game set; no other cell is touched.
void LayNewGameWalls(GameState& g);

// The box of diagonals the floor lies in: every wall of the full set, and so
// every cell inside the outline they draw, has x - y within differenceLo ..
// differenceHi and x + y within sumLo .. sumHi. People inside the shop (past
// its doors) stand within it.
struct FloorDiagonals {
    int differenceLo, differenceHi, sumLo, sumHi;
};
FloorDiagonals FloorOutlineDiagonals();
// True for a cell within that box.
bool WithinFloorOutline(std::int64_t gx, std::int64_t gy);
