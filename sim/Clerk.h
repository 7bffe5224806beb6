#pragma once
// The two clerks (person rows 0 and 1): they come to work while the shop is
// open, take the registers, and go home after hours once the shop is empty.
#include <optional>

#include "sim/Walking.h"
#include "state/GameState.h"
#include "state/PersonSlots.h"  // ClerkState, RegisterAttendance

// One tick of clerk row `slot` (0 or 1), before the main tick walks it. It
// sets the state, the target cell and the heading flags; the main tick does
// the walking.
void StepClerk(GameState& g, int slot);

// The cell the next tick's step of clerk row `slot` heads it for before its
// walk: its leg's cell or its post (the post it will choose, when choosing),
// or the way out after hours once the shop is empty. None when the step
// would set no target (a clerk choosing while both posts are taken).
std::optional<NextStep> ClerkNextStepTarget(const GameState& g, int slot);
