/*
 * Reads a saved game into the state and, only when the read succeeds, sets it running, unpaused,
 * with no window open and the new-game walls laid.
 */
#include "savegame/LoadSave.h"

#include "state/FloorWalls.h"

bool LoadGameFile(GameState& g, const std::string& path, std::string* why) {
    // A failed read returns before any preparation, so the game is not set running over a refused
    // file.
    if (!ReadGameFile(g, path, why)) return false;
    PrepareLoadedGame(g);
    return true;
}

void PrepareLoadedGame(GameState& g) {
    g.GameRunning = 1;
    g.Paused = 0;
    for (auto& open : g.WindowOpen) open = 0;
    LayNewGameWalls(g);
}
