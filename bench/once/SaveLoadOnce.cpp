// One load of the busy shop over itself, as the player loads over a running
// game, or one save of it with its read-back, and nothing else worth
// counting: the program bench/instructions.sh runs under callgrind, whose
// count of instructions, unlike a time, does not depend on how fast or how
// busy the machine is. The counted call is the function named Counted*.
//   qmonce load          one load of the busy shop over the busy shop
//   qmonce save FILE     one save of the busy shop to FILE
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "commands/SaveAndLoad.h"
#include "platform/headless/HeadlessPlatform.h"
#include "savegame/LoadSave.h"
#include "state/NewGame.h"

[[gnu::noinline]] bool CountedLoad(GameState& g) { return LoadGameFile(g, QM_BUSY_SHOP); }
[[gnu::noinline]] bool CountedSave(GameState& g, const std::string& path) {
    return SaveGameTo(g, path) == SaveResult::Saved;
}

int main(int argc, char** argv) {
    HeadlessPlatform ui;  // answers the overwrite question with Yes
    ScopedPlatform scoped(ui);
    auto g = std::make_unique<GameState>();
    InitProgramState(*g);
    if (!LoadGameFile(*g, QM_BUSY_SHOP)) return 1;
    if (argc == 2 && std::strcmp(argv[1], "load") == 0) return CountedLoad(*g) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "save") == 0) return CountedSave(*g, argv[2]) ? 0 : 1;
    std::fprintf(stderr, "usage: qmonce load | qmonce save FILE\n");
    return 2;
}
