// A read of a saved game cut short by an exception from deep in its checks
// (memory running out, say) leaves the game it reads into as it was, as a
// refusal does: the save's read-back into the game itself, and a load into
// the running game.
//
// This file makes every allocation of the test program run out on request:
// it replaces the program's operator new (and the deletes that free what it
// gives). Unarmed, it only allocates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "commands/SaveAndLoad.h"
#include "savegame/LoadSave.h"
#include "savegame/SaveGame.h"
#include "state/NewGame.h"
#include "tests/SaveGameFixture.h"

namespace {
// The allocations left before one runs out; -1: none runs out.
thread_local long tAllocationsLeft = -1;
}  // namespace

void* operator new(std::size_t size) {
    if (tAllocationsLeft == 0) {
        tAllocationsLeft = -1;
        throw std::bad_alloc();
    }
    if (tAllocationsLeft > 0) --tAllocationsLeft;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Kept out of line: inlined, the compiler would take the free for one of
// memory the new operator did not give.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Runs `read` with memory running out at its first allocation, then its
// second, and so on until it runs to its end, checking after each that
// `untouched` holds. The number of reads an exception cut short.
int CutShortAtEveryAllocation(const std::function<void()>& read, const std::function<void(long at)>& untouched) {
    int cut = 0;
    for (long at = 0;; ++at) {
        bool thrown = false;
        tAllocationsLeft = at;
        try {
            read();
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        tAllocationsLeft = -1;
        untouched(at);
        if (::testing::Test::HasFatalFailure() || !thrown) return cut;
        ++cut;
    }
}

using ReadCutShort = SaveGameTest;

// The read-back puts in place only what the file holds otherwise than the
// game: a whole real, which reads back as a whole number. The checks that
// span fields refuse the game (a customer counted inside who is not), and
// build their reason while the number stands in the real's place.
TEST_F(ReadCutShort, TheSavesReadBackLeavesTheGameAndTheFileAsTheyWere) {
    const std::filesystem::path file = dir / "Game.qmt";
    ASSERT_EQ(SaveGameTo(*g, file.string()), SaveResult::Saved);
    const std::string onDisk = ReadAll(file);
    g->Bookshop.FacilityScore[0] = 12.0;
    g->CustomersInside = g->CustomersInside.asInt() + 1;
    const std::string before = Bytes(*g);

    const int cut = CutShortAtEveryAllocation([&] { EXPECT_FALSE(WriteGameFile(*g, file.string())); },
                                              [&](long at) {
                                                  ASSERT_TRUE(g->Bookshop.FacilityScore[0].isReal()) << at;
                                                  ASSERT_EQ(Bytes(*g), before) << at;
                                                  ASSERT_EQ(ReadAll(file), onDisk) << at;
                                              });
    EXPECT_GT(cut, 0);
}

// A load of that game's file into another running game: the file's values
// stand in the game's place while the checks run.
TEST_F(ReadCutShort, ALoadLeavesTheRunningGameAsItWas) {
    g->CustomersInside = g->CustomersInside.asInt() + 1;
    const std::string refused = Bytes(*g);
    auto running = std::make_unique<GameState>();
    InitProgramState(*running);
    ASSERT_TRUE(LoadGameFile(*running, QM_BUSY_SHOP));
    const std::string before = Bytes(*running);

    const int cut = CutShortAtEveryAllocation([&] { EXPECT_FALSE(DeserializeGame(refused, *running)); },
                                              [&](long at) { ASSERT_EQ(Bytes(*running), before) << at; });
    EXPECT_GT(cut, 0);
}

}  // namespace
