#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "commands/SaveAndLoad.h"
#include "commands/StartNewGame.h"
#include "platform/headless/HeadlessPlatform.h"
#include "savegame/GameAgreement.h"
#include "savegame/LoadSave.h"
#include "state/EquipmentCatalogue.h"
#include "state/NewGame.h"
#include "savegame/SaveGame.h"
#include "state/StateLayout.h"
#include "state/FloorWalls.h"
#include "state/PersonSlots.h"
#include "tests/SaveGameFixture.h"
#include "tests/ToolRun.h"
#include "tests/TestSupport.h"
#include "tests/WalledWalker.h"

namespace fs = std::filesystem;

namespace {

// Runs `body` in a child process and returns its wait status: what a test
// takes away from the process (its user, system calls) it takes away there,
// and the child answers through its exit status.
int InChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        int answer = 125;
        try {
            answer = body();
        } catch (...) {
        }
        ::_exit(answer);
    }
    int status = -1;
    if (pid > 0)
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    return status;
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// The exit status of a process stopped at its first write.
constexpr int kStoppedAtTheFirstWrite = 77;

// From here on this process is refused unnamed temporary files, as on a file
// system without them, and, with `stopAtTheFirstWrite`, ends at its first
// write with kStoppedAtTheFirstWrite, as a program killed at that moment.
// False where the system cannot filter its calls.
bool WithoutUnnamedFiles(bool stopAtTheFirstWrite) {
#if defined(__x86_64__)
    constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
    constexpr std::uint32_t kArch = 0;  // a system whose calls this filter does not know
#endif
    if (kArch == 0) return false;
    struct sigaction stop{};
    stop.sa_handler = [](int) { ::_exit(kStoppedAtTheFirstWrite); };
    if (::sigaction(SIGSYS, &stop, nullptr) != 0) return false;
    // O_TMPFILE carries O_DIRECTORY with it: only its own bit tells it apart
    // from opening a folder.
    constexpr std::uint32_t kUnnamedBit = O_TMPFILE & ~O_DIRECTORY;
    constexpr std::uint32_t kFlagsLow =
        offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t) + (std::endian::native == std::endian::big ? 4 : 0);
    const std::uint32_t onWrite = stopAtTheFirstWrite ? SECCOMP_RET_TRAP : SECCOMP_RET_ALLOW;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, onWrite),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlagsLow),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamedBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST_F(SaveGameTest, FileLayoutHead) {
    std::string b = Saved();
    EXPECT_EQ(b.substr(0, 7), "\"006\"\r\n");
    EXPECT_EQ(b.find("\n\n"), std::string::npos);  // every line ends CR LF
    std::size_t lines = 0;
    for (char c : b) lines += c == '\n';
    // 30 head lines, then the tables of a fresh game.
    EXPECT_GT(lines, 3000u);
    // The shop name is GBK on disk.
    EXPECT_NE(b.find("\"\xB2\xE2\xCA\xD4\xCA\xE9\xB5\xEA\""), std::string::npos);
}

TEST_F(SaveGameTest, SaveLoadSaveIsByteIdenticalAndKeepsKinds) {
    g->ShopName = "12345";  // digits stay a text
    g->Bookshop.Name[0] = g->ShopName;
    g->Funds = -1234567;
    g->ScrollX = 12.25;
    g->StatusText = "逗号,也可以";
    g->Ledger.Expense[6][1] = Money::FromRaw(12345);  // 1.2345 yen
    fs::path p = dir / "Game.qmt";
    ASSERT_EQ(SaveGameTo(*g, p.string()), SaveResult::Saved);

    auto back = std::make_unique<GameState>();
    ASSERT_TRUE(ReadGameFrom(*back, p.string()));
    EXPECT_EQ(back->ShopName, Value("12345"));
    EXPECT_TRUE(back->ShopName.isText());
    EXPECT_EQ(back->Funds, Value(-1234567));
    EXPECT_EQ(back->ScrollX, Value(12.25));
    EXPECT_EQ(back->StatusText, Value("逗号,也可以"));
    EXPECT_TRUE(back->SelectedSlot.isEmpty());
    EXPECT_TRUE(back->HourTicks.isEmpty());
    EXPECT_EQ(back->Ledger.Expense[6][1].raw(), 12345);
    EXPECT_EQ(back->Magazine.IssueCode[45], g->Magazine.IssueCode[45]);
    EXPECT_EQ(back->Sprite.Depth[20], g->Sprite.Depth[20]);
    EXPECT_EQ(back->HeadlineText, g->HeadlineText);  // article line breaks survive

    // Every field the file holds agrees.
    for (const ColumnDef* c : Layout().scalars()) ASSERT_TRUE(SameSaved(c->get(*back, 0), c->get(*g, 0))) << c->name;
    for (const SaveGroup& grp : Layout().groups) {
        int last = grp.counter ? grp.counter->get(*g, 0).i() : grp.fixedLast;
        for (int i = 0; i <= last; ++i)
            for (const auto& line : grp.lines)
                for (const FieldRef& f : line)
                    ASSERT_TRUE(SameSaved(f.col->get(*back, i, f.sub), f.col->get(*g, i, f.sub)))
                        << f.col->name << "(" << i << "," << f.sub << ")";
    }

    fs::path q = dir / "Again.qmt";
    ASSERT_EQ(SaveGameTo(*back, q.string()), SaveResult::Saved);
    EXPECT_EQ(ReadAll(p), ReadAll(q));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SaveGameTest, EmptyCountIsOneEmptyRow) {
    g->LitterCount = Value();
    std::string b = Saved();
    auto back = std::make_unique<GameState>();
    ASSERT_TRUE(DeserializeGame(b, *back));
    EXPECT_TRUE(back->LitterCount.isEmpty());
    EXPECT_EQ(Bytes(*back), b);
}

// Damaged or foreign files: each is refused with the read-error box and the
// running game stays exactly as it was.
TEST_F(SaveGameTest, DamagedFilesAreRefusedAndLeaveTheGameUntouched) {
    const std::string good = Saved();
    auto replaceLine = [&](const std::string& key, const std::string& with) {
        std::size_t at = good.find(key);
        EXPECT_NE(at, std::string::npos) << key;
        std::string b = good;
        b.replace(at, key.size(), with);
        return b;
    };
    // Head lines of the fresh game (2026-12-10, hour 10):
    //   4: Year, Month, Day, Weekday, Hour, HourTicks, CeremonyStep, OpinionFace, FacilityDone
    //   5: Funds, GameSpeed, GameOverReason, TotalCustomers, Popularity, Fame, Paused, ...
    //   6: Attraction, ReportCloseSpeed, ReportManualClose, ShopSize, ScheduleRow
    const std::string calendarLine = "\r\n2026,12,10,4,10,,,,\r\n";
    const std::string fundsLine = "\r\n4000000,5,,0,";
    const std::string shopSizeLine = "\r\n,8,0,1,\r\n";
    const std::string loanLines = "\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n";  // the three loan slots
    const std::string gbkName = "\"\xB2\xE2\xCA\xD4\xCA\xE9\xB5\xEA\"";  // "测试书店"
    struct Case {
        const char* what;
        std::string bytes;
        bool folder = false;  // the path names a folder, not a file
    };
    const Case cases[] = {
        {"cut off in the sprites", good.substr(0, good.size() / 3)},
        {"cut after the head", good.substr(0, good.find("\r\n", 400))},
        {"empty file", ""},
        {"count over capacity", replaceLine("\r\n13\r\n", "\r\n21\r\n")},
        {"count not whole", replaceLine("\r\n13\r\n", "\r\n2.5\r\n")},
        {"count negative", replaceLine("\r\n13\r\n", "\r\n-1\r\n")},
        {"count a text", replaceLine("\r\n13\r\n", "\r\n\"13\"\r\n")},
        {"shop size out of range", replaceLine(shopSizeLine, "\r\n,8,0,7,\r\n")},
        {"unclosed text", good.substr(0, good.find("\"1.00\"") + 3)},
        {"foreign text file", "hello, world\r\nthis is not a game\r\n"},
        {"binary noise", std::string("\xFF\xFE\x00\x01\x80", 5)},
        {"quote in an unquoted field", replaceLine("\"Quillmart\"", "Quill\"mart")},
        {"text after a closing quote", replaceLine("\"Quillmart\"", "\"Quill\"mart")},
        {"30 February", replaceLine(calendarLine, "\r\n2026,2,30,4,10,,,,\r\n")},
        {"29 February of a common year", replaceLine(calendarLine, "\r\n2027,2,29,4,10,,,,\r\n")},
        {"month 13", replaceLine(calendarLine, "\r\n2026,13,10,4,10,,,,\r\n")},
        {"a loan due on 31 April", replaceLine(loanLines, "\r\n,100000,2027,4,31,\r\n,,,,,\r\n,,,,,\r\n")},
        {"a loan without a due date", replaceLine(loanLines, "\r\n,100000,,,,\r\n,,,,,\r\n,,,,,\r\n")},
        {"huge funds", replaceLine(fundsLine, "\r\n9223372036854775807,5,,0,")},
        {"funds past the money limit", replaceLine(fundsLine, "\r\n100000000000001,5,,0,")},
        {"a real where a whole number belongs", replaceLine(fundsLine, "\r\n4000000.5,5,,0,")},
        {"a text where a number belongs", replaceLine(fundsLine, "\r\n\"4000000\",5,,0,")},
        {"a number where a text belongs", replaceLine(gbkName, "12345")},
        {"a circulation of 1e308", replaceLine("\r\n8670\r\n", "\r\n1e308\r\n")},
        {"a negative tick counter", replaceLine(calendarLine, "\r\n2026,12,10,4,10,-1000000000000,,,\r\n")},
        {"an hour longer than any", replaceLine("\r\n,,1,1,,,,,,3120,", "\r\n,,1,1,,,,,1000000000000,3120,")},
        {"a shop name too long", replaceLine(gbkName, "\"12345678901234567\"")},
        {"wrong version", replaceLine("\"006\"", "\"007\"")},
        {"version not a text", replaceLine("\"006\"", "6")},
        {"trailing text", good + "x"},
        {"a trailing empty line", good + "\r\n"},
        {"a field moved across lines", replaceLine("\r\n,,,,,\r\n2026,12,10,4,10,,,,\r\n",
                                                  "\r\n,,,,\r\n2026,12,10,4,10,,,,,\r\n")},
        {"a line with a field too many", replaceLine(shopSizeLine, "\r\n,8,0,1,,\r\n")},
        {"a stray carriage return", replaceLine(shopSizeLine, "\r\n,8,0\r,1,\r\n")},
        {"a folder", "", true},
        {"a file larger than any game", std::string(kLargestSaveFile + 1, ',')},
    };
    // The live game has been played a little, so untouched means "as it was", not "as new".
    auto live = std::make_unique<GameState>(*g);
    live->Funds = 777;
    live->FloorGrid[62][22] = 200;
    const std::string before = Bytes(*live);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path p = dir / "bad.qmt";
        fs::remove_all(p);
        if (c.folder)
            fs::create_directory(p);
        else
            WriteAll(p, c.bytes);
        ui.shown.clear();
        EXPECT_FALSE(ReadGameFrom(*live, p.string()));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, kReadErrorText);
        EXPECT_EQ(ui.shown[0].title, kReadErrorTitle);
        EXPECT_EQ(ui.shown[0].style, MsgStyle::Exclamation);
        EXPECT_EQ(Bytes(*live), before);
        EXPECT_EQ(live->FloorGrid[62][22], 200);
    }
    // And a missing file.
    ui.shown.clear();
    EXPECT_FALSE(ReadGameFrom(*live, (dir / "missing.qmt").string()));
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(Bytes(*live), before);
}

// The busy shop with a customer's heading turned into the wall beside it:
// the walk would stand there for good, and the hour wait for the customer
// for ever. The file is refused like any damaged one.
TEST_F(SaveGameTest, AWalkIntoAWallIsRefusedAndLeavesTheGameUntouched) {
    auto busy = std::make_unique<GameState>();
    InitProgramState(*busy);
    ASSERT_TRUE(LoadGameFile(*busy, QM_BUSY_SHOP));
    const WalledWalker walled = FindWalledWalker(*busy);
    ASSERT_TRUE(walled.game);
    walled.Damage(*walled.game);
    const fs::path p = dir / "walled.qmt";
    WriteAll(p, Bytes(*walled.game));

    const std::string before = Bytes(*g);
    ui.shown.clear();
    std::string why;
    EXPECT_FALSE(ReadGameFrom(*g, p.string(), &why));
    EXPECT_EQ(why.rfind("the walks: ", 0), 0u) << why;
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kReadErrorText);
    EXPECT_EQ(ui.shown[0].title, kReadErrorTitle);
    EXPECT_EQ(Bytes(*g), before);
}

// A saved game is judged on the walls the game walks on once loaded, not on
// those of the game it is read into: the start-up set at the title and in
// the tool, the new-game set over a running game. Each damaged file below
// holds a customer whose walk meets a wall only one of the sets has; it gets
// one verdict at the title, over a running game and through the tool, and
// a file taken saves at once.
TEST_F(SaveGameTest, AFileHasOneVerdictWhereverItIsRead) {
    auto busy = std::make_unique<GameState>();
    InitProgramState(*busy);
    ASSERT_TRUE(LoadGameFile(*busy, QM_BUSY_SHOP));
    auto startup = std::make_unique<GameState>();
    LayStartupWalls(*startup);

    struct Case {
        const char* what;
        int state, heading;  // given to customer 6; state 0: the shop as saved
        bool taken;
    };
    const Case cases[] = {
        {"the busy shop as saved", 0, 0, true},
        // Its walk out, turned down-left, runs into the upper-right edge,
        // which only the start-up set walls.
        {"a customer going out at the top of the upper door, heading down-left", CustomerState::ExitUpperTop, 4,
         true},
        {"a customer passing from the top to the left, heading down-left", CustomerState::PassTopToLeft, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto damaged = std::make_unique<GameState>(*busy);
        if (c.state != 0) {
            damaged->Person.State[6] = c.state;
            damaged->Person.Heading[6] = c.heading;
            // The walls decide this walk: the two sets disagree on it.
            std::string onNewGameWalls, onStartupWalls;
            const bool walksOnNewGameWalls = CheckAgreement(*damaged, &onNewGameWalls);
            std::swap(damaged->FloorGrid, startup->FloorGrid);
            const bool walksOnStartupWalls = CheckAgreement(*damaged, &onStartupWalls);
            std::swap(damaged->FloorGrid, startup->FloorGrid);
            ASSERT_NE(walksOnNewGameWalls, walksOnStartupWalls) << onNewGameWalls << onStartupWalls;
        }
        const fs::path file = dir / "damaged.qmt";
        WriteAll(file, Bytes(*damaged));
        EXPECT_EQ(CheckSavedBytes(Bytes(*damaged)), c.taken);  // read with no game at hand

        auto title = std::make_unique<GameState>();
        InitProgramState(*title);
        GameState& running = *g;
        for (GameState* into : {title.get(), &running}) {
            const std::string before = Bytes(*into);
            ui.shown.clear();
            std::string why;
            const bool taken = LoadGameFrom(*into, file.string(), &why);
            EXPECT_EQ(taken, c.taken) << why;
            if (taken) {
                EXPECT_EQ(SaveGameTo(*into, (dir / "saved.qmt").string()), SaveResult::Saved);
                EXPECT_EQ(ReadAll(dir / "saved.qmt"), Bytes(*into));
            } else {
                EXPECT_EQ(why.rfind("the walks: person 6 ", 0), 0u) << why;
                EXPECT_EQ(Bytes(*into), before);
            }
            fs::remove(dir / "saved.qmt");
        }
        // The tool reads as the title does; `run` loads as the game does.
        const std::string out = (dir / "out.qmt").string();
        EXPECT_EQ(Tool("get " + file.string() + " Funds").status, c.taken ? 0 : 1);
        EXPECT_EQ(Tool("resave " + file.string() + " " + out).status, c.taken ? 0 : 1);
        EXPECT_EQ(fs::exists(out), c.taken);
        fs::remove(out);
        EXPECT_EQ(Tool("run " + file.string() + " " + out + " --ticks 0").status, c.taken ? 0 : 1);
        EXPECT_EQ(fs::exists(out), c.taken);
        fs::remove(out);
    }
}

// A loan taken on a leap day falls due on 29 February of the next year,
// which that year's calendar lacks: the loan stays lent, and the file that
// holds it is a game's own file.
TEST_F(SaveGameTest, ALoanMayFallDueOnTheTwentyNinthOfFebruary) {
    g->Loan.Amount[1] = 250000;
    g->Loan.DueYear[1] = 2029;
    g->Loan.DueMonth[1] = 2;
    g->Loan.DueDay[1] = 29;
    auto back = std::make_unique<GameState>();
    std::string why;
    EXPECT_TRUE(DeserializeGame(Saved(), *back, &why)) << why;
    EXPECT_EQ(back->Loan.DueDay[1], Value(29));
}

// Numbers are written in plain digits, whatever kind the value holds: a
// whole real reads back as the whole number.
TEST_F(SaveGameTest, WholeRealsAreWrittenInPlainDigits) {
    g->RobberyDemand = 2500000.0;
    g->ScrollX = 0.5;
    const std::string b = Saved();
    EXPECT_NE(b.find("\r\n,,0.5,,,\r\n"), std::string::npos);
    auto back = std::make_unique<GameState>();
    std::string why;
    ASSERT_TRUE(DeserializeGame(b, *back, &why)) << why;
    EXPECT_EQ(back->RobberyDemand, Value(2500000));
}

TEST_F(SaveGameTest, OutOfRangeSlotInATableIsRefused) {
    std::string good = Saved();
    // Person 0's sprite is the second field of the line that starts with its
    // satisfaction (10) and sprite slot (20).
    std::size_t at = good.find("\r\n10,20,");
    ASSERT_NE(at, std::string::npos);
    std::string bad = good;
    bad.replace(at, 8, "\r\n10,999,");
    auto back = std::make_unique<GameState>();
    std::string why;
    EXPECT_FALSE(DeserializeGame(bad, *back, &why));
    EXPECT_NE(why.find("Person.Sprite"), std::string::npos) << why;
}

// The columns the tick works on as plain numbers take from a file only what
// their cells hold exactly, kind and all: nothing is rounded on the way in,
// and whatever is taken is written back byte for byte.
TEST_F(SaveGameTest, PlainNumberColumnsTakeOnlyWhatTheyHoldExactly) {
    struct Case {
        const char* column;
        const char* field;  // as the file holds it
        bool taken;
    };
    const Case cases[] = {
        // Whole pixels, pictures and sizes.
        {"Sprite.X", "-64", true},
        {"Sprite.X", "", true},
        {"Sprite.X", "12.5", false},    // a fraction of a pixel
        {"Sprite.X", "12.0", false},    // a real, though whole: it would come back as 12
        {"Sprite.X", "1e2", false},     // the same
        {"Sprite.X", "100001", false},  // past the rule
        {"Sprite.X", "2147483648", false},  // past the cell
        {"Sprite.SrcY", "-1", false},
        {"Sprite.Width", "\"16\"", false},
        // The depth key is real; a whole number is written back as it was.
        {"Sprite.Depth", "12", true},
        {"Sprite.Depth", "0.125", true},
        {"Sprite.Depth", "", true},
        {"Sprite.Depth", "100000.5", true},  // a person on the pixel row at the edge, and its slot
        {"Sprite.Depth", "102000.5", false},
        // The person's walk.
        {"Person.State", "", true},
        {"Person.State", "3.5", false},
        {"Person.State", "3.0", false},
        {"Person.State", "100", false},
        {"Person.TargetX", "\"40\"", false},
        {"Person.TargetY", "-1", false},
        {"Person.Heading", "5", false},
        {"Person.Look", "9", false},
        {"Person.WideFigure", "1.0", false},
    };
    constexpr int kMarker = 1234567;  // a number the fresh game holds nowhere else
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.field);
        const ColumnDef* col = Layout().find(c.column);
        ASSERT_NE(col, nullptr);
        ASSERT_TRUE(col->isTyped());
        auto marked = std::make_unique<GameState>(*g);
        const int row = col->rows > 300 ? 300 : 7;  // an unused sprite, a customer slot
        col->set(*marked, row, 0, Value(kMarker));
        std::string bytes = Bytes(*marked);
        const std::size_t at = bytes.find(std::to_string(kMarker));
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(bytes.find(std::to_string(kMarker), at + 1), std::string::npos);
        bytes.replace(at, std::to_string(kMarker).size(), c.field);

        auto back = std::make_unique<GameState>(*g);
        std::string why;
        if (c.taken) {
            ASSERT_TRUE(DeserializeGame(bytes, *back, &why)) << why;
            EXPECT_EQ(Bytes(*back), bytes);
        } else {
            EXPECT_FALSE(DeserializeGame(bytes, *back, &why));
            EXPECT_NE(why.find(c.column), std::string::npos) << why;
            EXPECT_EQ(Bytes(*back), Bytes(*g));
        }
    }
}

// The grid's last cell is the one the file carries: a read puts it in
// place and keeps the rest of the grid; the load then lays the walls every
// game walks on around it. A new game started over that game opens it.
TEST_F(SaveGameTest, LoadKeepsTheFloorGridButItsLastCell) {
    fs::path p = dir / "Game.qmt";
    g->FloorGrid[512][512] = Barrier;
    ASSERT_EQ(SaveGameTo(*g, p.string()), SaveResult::Saved);
    auto live = std::make_unique<GameState>();
    live->FloorGrid[97][65] = Wall;  // a start-up wall the new game lacks
    live->FloorGrid[512][512] = 5;
    ASSERT_TRUE(ReadGameFrom(*live, p.string()));
    EXPECT_EQ(live->FloorGrid[97][65], Wall);
    EXPECT_EQ(live->FloorGrid[512][512], Barrier);

    auto title = std::make_unique<GameState>();
    InitProgramState(*title);
    ASSERT_TRUE(LoadGameFrom(*title, p.string()));
    EXPECT_EQ(title->FloorGrid[97][65], Open);
    EXPECT_EQ(title->FloorGrid[512][512], Barrier);
    EXPECT_TRUE(title->FloorGrid == g->FloorGrid);

    // The next new game finds the whole floor open again, that cell too.
    StartNewGame(*title, "测试书店", NewGameStart{});
    EXPECT_EQ(title->FloorGrid[512][512], Open);
    g->FloorGrid[512][512] = Open;
    EXPECT_TRUE(title->FloorGrid == g->FloorGrid);
}

TEST_F(SaveGameTest, OverwriteNeedsAYes) {
    fs::path p = dir / "Game.qmt";
    WriteAll(p, "old game");
    ui.answers = {MsgAnswer::No};
    EXPECT_EQ(SaveGameTo(*g, p.string()), SaveResult::Declined);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kOverwriteQuestion);
    EXPECT_EQ(ui.shown[0].style, MsgStyle::OverwriteQuestion);
    EXPECT_EQ(ui.shown[0].title, "");
    EXPECT_EQ(ReadAll(p), "old game");

    ui.answers = {MsgAnswer::Yes};
    EXPECT_EQ(SaveGameTo(*g, p.string()), SaveResult::Saved);
    EXPECT_EQ(ReadAll(p), Saved());
}

TEST_F(SaveGameTest, FailedSaveKeepsTheOldFile) {
    fs::path p = dir / "Game.qmt";
    WriteAll(p, "old game");
    g->ShopName = "引号\"书店";  // cannot be written without shifting every later field
    ui.answers = {MsgAnswer::Yes};
    EXPECT_EQ(SaveGameTo(*g, p.string()), SaveResult::Failed);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, kWriteErrorText);
    EXPECT_EQ(ui.shown[1].style, MsgStyle::Exclamation);
    EXPECT_EQ(ui.shown[1].title, "");
    EXPECT_EQ(ReadAll(p), "old game");

    g->ShopName = "测试书店";
    g->MagazineCount = 300;  // past the table's capacity
    ui.shown.clear();
    EXPECT_EQ(SaveGameTo(*g, p.string()), SaveResult::Failed);
    EXPECT_EQ(ReadAll(p), "old game");

    // Nothing is left behind beside the target.
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

// Saving over a symbolic link writes the file it points to (through a chain
// of links, relative or not) and keeps the link; the file keeps its
// permissions; nothing else is left in either folder.
TEST_F(SaveGameTest, SavingOverALinkWritesTheFileItPointsTo) {
    fs::create_directories(dir / "saves");
    const fs::path real = dir / "saves" / "real.qmt";
    WriteAll(real, "old game");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("saves/real.qmt", dir / "hop.qmt");
    fs::create_symlink(dir / "hop.qmt", dir / "Game.qmt");

    ui.answers = {MsgAnswer::Yes};
    ASSERT_EQ(SaveGameTo(*g, (dir / "Game.qmt").string()), SaveResult::Saved);
    EXPECT_TRUE(fs::is_symlink(dir / "Game.qmt"));
    EXPECT_TRUE(fs::is_symlink(dir / "hop.qmt"));
    EXPECT_EQ(ReadAll(real), Saved());
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A link to a file not there yet makes the file.
    fs::create_symlink("saves/new.qmt", dir / "New.qmt");
    ASSERT_EQ(SaveGameTo(*g, (dir / "New.qmt").string()), SaveResult::Saved);
    EXPECT_TRUE(fs::is_symlink(dir / "New.qmt"));
    EXPECT_EQ(ReadAll(dir / "saves" / "new.qmt"), Saved());

    std::set<std::string> saves;
    for (auto& e : fs::directory_iterator(dir / "saves")) saves.insert(e.path().filename().string());
    EXPECT_EQ(saves, (std::set<std::string>{"new.qmt", "real.qmt"}));
    std::set<std::string> top;
    for (auto& e : fs::directory_iterator(dir)) top.insert(e.path().filename().string());
    EXPECT_EQ(top, (std::set<std::string>{"Game.qmt", "New.qmt", "hop.qmt", "saves"}));
}

// A save that fails at the last step (the target turns out to be a folder)
// leaves no temporary file behind.
TEST_F(SaveGameTest, AFailedRenameLeavesNothingBehind) {
    fs::create_directories(dir / "Game.qmt" / "inside");
    ui.answers = {MsgAnswer::Yes};
    EXPECT_EQ(SaveGameTo(*g, (dir / "Game.qmt").string()), SaveResult::Failed);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, kWriteErrorText);
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        ++entries;
        EXPECT_EQ(e.path().filename(), "Game.qmt");
    }
    EXPECT_EQ(entries, 1);
}

// A save killed between naming its temporary file and the rename leaves a
// copy beside the target, whole or empty: the next save of that target
// removes it, and keeps every file that only looks like one (another
// target's, a name of another length, a link, one a save under way holds,
// empty or not).
TEST_F(SaveGameTest, TheNextSaveRemovesWhatAKilledSaveLeftBehind) {
    const std::string target = (dir / "Game.qmt").string();
    const std::string ours = TemporaryNamePrefix(target);
    const std::string others = TemporaryNamePrefix((dir / "Other.qmt").string());
    ASSERT_NE(ours, others);
    ASSERT_EQ(ours, TemporaryNamePrefix("/elsewhere/Game.qmt"));  // the folder is not part of it
    const std::string saved = Saved();
    enum Kind { File, Empty, Link, Folder, Held, HeldEmpty };
    const struct {
        std::string name;
        Kind kind;
        bool removed;
    } cases[] = {
        {ours + "a1b2c3d4", File, true},
        {ours + "zz99zz99", File, true},
        {others + "a1b2c3d4", File, false},
        {ours + "a1b2c3d", File, false},
        {ours + "a1b2c3d4.qmt", File, false},
        {ours + "A1B2C3D4", File, false},
        {ours + "e5f6g7h8", Empty, true},
        {ours + "i9j0k1l2", Link, false},
        {ours + "m3n4o5p6", Folder, false},
        {ours + "q7r8s9t0", Held, false},
        {ours + "u1v2w3x4", HeldEmpty, false},
    };
    std::vector<int> held;
    for (const auto& c : cases) {
        const fs::path p = dir / c.name;
        switch (c.kind) {
        case File: WriteAll(p, saved); break;
        case Empty: WriteAll(p, ""); break;
        case Link: fs::create_symlink("Other.qmt", p); break;
        case Folder: fs::create_directories(p); break;
        case Held:
        case HeldEmpty: {
            WriteAll(p, c.kind == Held ? saved : "");
            const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
            held.push_back(fd);
            break;
        }
        }
    }
    WriteAll(dir / "Other.qmt", saved);
    ASSERT_TRUE(WriteGameFile(*g, target));
    for (const auto& c : cases) EXPECT_NE(fs::exists(fs::symlink_status(dir / c.name)), c.removed) << c.name;
    EXPECT_EQ(ReadAll(target), saved);
    EXPECT_EQ(ReadAll(dir / "Other.qmt"), saved);
    for (int fd : held) ::close(fd);
}

// Where the folder takes no unnamed temporary files, a save names its file
// from the start and saves all the same, leaving nothing else behind. One
// killed after naming it and before its first byte leaves it empty, with no
// save holding it any more: the next save of the target removes it.
TEST_F(SaveGameTest, AnEmptyFileOfASaveKilledBeforeItsFirstByteGoesWithTheNextSave) {
    const std::string target = (dir / "Game.qmt").string();
    auto files = [&] {
        std::map<std::string, std::uintmax_t> sizes;
        for (auto& e : fs::directory_iterator(dir)) sizes[e.path().filename().string()] = e.file_size();
        return sizes;
    };
    constexpr int kNoFilter = 100;
    const int named = InChild([&] {
        if (!WithoutUnnamedFiles(false)) return kNoFilter;
        return WriteGameFile(*g, target) ? 0 : 1;
    });
    if (ExitCode(named) == kNoFilter) GTEST_SKIP() << "the system cannot deny a process its unnamed temporary files";
    ASSERT_EQ(ExitCode(named), 0) << named;
    EXPECT_EQ(ReadAll(target), Saved());
    EXPECT_EQ(files().size(), 1u);

    const int killed = InChild([&] {
        if (!WithoutUnnamedFiles(true)) return kNoFilter;
        WriteGameFile(*g, target);
        return 0;
    });
    ASSERT_EQ(ExitCode(killed), kStoppedAtTheFirstWrite) << killed;
    const auto left = files();
    ASSERT_EQ(left.size(), 2u);
    const auto empty = std::next(left.begin(), left.begin()->first == "Game.qmt" ? 1 : 0);
    EXPECT_EQ(empty->first.rfind(TemporaryNamePrefix(target), 0), 0u) << empty->first;
    EXPECT_EQ(empty->second, 0u);

    g->Funds = 1234;
    ASSERT_TRUE(WriteGameFile(*g, target));
    EXPECT_EQ(files(), (std::map<std::string, std::uintmax_t>{{"Game.qmt", Saved().size()}}));
    EXPECT_EQ(ReadAll(target), Saved());
}

// The temporary file's name is short and of one length whatever the
// target's, so that the longest name a folder takes can be saved to and
// loaded from, and the save leaves nothing else behind.
TEST_F(SaveGameTest, TheLongestFileNameSavesAndLoads) {
    const std::string name = std::string(255 - 4, 'n') + ".qmt";
    const fs::path p = dir / name;
    ASSERT_EQ(SaveGameTo(*g, p.string()), SaveResult::Saved);
    ASSERT_EQ(SaveGameTo(*g, p.string()), SaveResult::Saved);  // over itself
    auto back = std::make_unique<GameState>();
    std::string why;
    ASSERT_TRUE(ReadGameFrom(*back, p.string(), &why)) << why;
    EXPECT_EQ(Bytes(*back), Saved());
    std::set<std::string> files;
    for (auto& e : fs::directory_iterator(dir)) files.insert(e.path().filename().string());
    EXPECT_EQ(files, std::set<std::string>{name});
}

// The save reads its file back into the game itself and puts the game's own
// values back, whether the file is taken or refused: a whole real, which
// reads back as a whole number, stays a real.
TEST_F(SaveGameTest, TheReadBackLeavesTheGameAsItWas) {
    g->Bookshop.FacilityScore[0] = 12.0;
    g->ScrollX = 3.0;
    const std::string before = Saved();
    ASSERT_TRUE(WriteGameFile(*g, (dir / "Game.qmt").string()));
    EXPECT_TRUE(g->Bookshop.FacilityScore[0].isReal());
    EXPECT_TRUE(g->ScrollX.isReal());
    EXPECT_EQ(Saved(), before);

    g->FixtureType.Capacity[0] = 41;  // every field in range, but not the game's catalogue
    const std::string refusedBytes = Saved();
    std::string why;
    EXPECT_FALSE(WriteGameFile(*g, (dir / "Game.qmt").string(), &why));
    EXPECT_NE(why.find("on offer"), std::string::npos) << why;
    EXPECT_TRUE(g->Bookshop.FacilityScore[0].isReal());
    EXPECT_EQ(Saved(), refusedBytes);
    EXPECT_EQ(ReadAll(dir / "Game.qmt"), before);
}

// A saved game the player may not write is kept, though the folder would
// let a rename replace it: the save is refused with the write-error box, as
// a direct write would be, straight or through a link, and the file stays
// as it was; a new file in the same folder saves. Root may write anything:
// where the tests run as root, the saves run as the unprivileged user.
TEST_F(SaveGameTest, AReadOnlySaveIsKept) {
    constexpr uid_t kNobody = 65534;
    constexpr int kCannotDrop = 100;
    const fs::path kept = dir / "Kept.qmt";
    WriteAll(kept, "old game");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(kept, readOnly);
    fs::create_symlink("Kept.qmt", dir / "Link.qmt");
    const bool root = ::geteuid() == 0;
    if (root) {
        // The player's own folder and file.
        ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(kept.c_str(), kNobody, kNobody), 0);
    }
    const struct {
        const char* name;
        SaveResult result;
    } cases[] = {
        {"Kept.qmt", SaveResult::Failed},
        {"Link.qmt", SaveResult::Failed},
        {"New.qmt", SaveResult::Saved},
    };
    const int status = InChild([&] {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return kCannotDrop;
        if (::access(dir.c_str(), W_OK | X_OK) != 0) return kCannotDrop;
        int k = 0;
        for (const auto& c : cases) {
            ++k;
            ui.shown.clear();
            ui.answers = {MsgAnswer::Yes};
            if (SaveGameTo(*g, (dir / c.name).string()) != c.result) return k;
            const bool writeError = !ui.shown.empty() && ui.shown.back().text == kWriteErrorText;
            if (writeError != (c.result == SaveResult::Failed)) return 10 + k;
        }
        std::string why;
        return !WriteGameFile(*g, kept.string(), &why) && why.find("may not be written") != std::string::npos ? 0 : 20;
    });
    if (ExitCode(status) == kCannotDrop)
        GTEST_SKIP() << "cannot save as user " << kNobody << " here (no such user, or the folder out of its reach)";
    EXPECT_EQ(ExitCode(status), 0) << "1..3: a save's answer, 11..13: its box, 20: the reason (" << status << ")";
    EXPECT_TRUE(ReadAll(kept) == "old game") << "the kept file was replaced";
    EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, readOnly);
    EXPECT_EQ(ReadAll(dir / "New.qmt"), Saved());
    std::set<std::string> files;
    for (auto& e : fs::directory_iterator(dir)) files.insert(e.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"Kept.qmt", "Link.qmt", "New.qmt"}));
}

TEST_F(SaveGameTest, UnwritableFolderReportsTheFailure) {
    EXPECT_EQ(SaveGameTo(*g, (dir / "no-such-folder" / "Game.qmt").string()), SaveResult::Failed);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kWriteErrorText);
}

// The file's own routines say why they failed and leave the boxes to the
// commands: with no platform installed, a box would throw.
TEST_F(SaveGameTest, TheFileRoutinesSayWhyAndShowNoBox) {
    SetPlatform(nullptr);
    const std::string before = Bytes(*g);
    std::string why;
    EXPECT_FALSE(WriteGameFile(*g, (dir / "no-such-folder" / "Game.qmt").string(), &why));
    EXPECT_NE(why.find("could not be written"), std::string::npos) << why;
    why.clear();
    WriteAll(dir / "bad.qmt", "\"006\"\r\n");
    EXPECT_FALSE(ReadGameFile(*g, (dir / "bad.qmt").string(), &why));
    EXPECT_FALSE(why.empty());
    why.clear();
    EXPECT_FALSE(LoadGameFile(*g, (dir / "missing.qmt").string(), &why));
    EXPECT_EQ(why, "the file cannot be opened");
    EXPECT_EQ(Bytes(*g), before);

    ASSERT_TRUE(WriteGameFile(*g, (dir / "Game.qmt").string()));
    EXPECT_TRUE(WriteGameFile(*g, (dir / "Game.qmt").string()));  // no question: the command asks
    auto back = std::make_unique<GameState>();
    ASSERT_TRUE(ReadGameFile(*back, (dir / "Game.qmt").string(), &why)) << why;
    EXPECT_EQ(Bytes(*back), before);
    SetPlatform(&ui);  // as the fixture's scope left it
}

// The catalogues a game holds are the built-in rows, each cell as a new
// game fills it (a number may come back as a real of the same value); any
// other row, count or cell is refused.
TEST_F(SaveGameTest, TheEquipmentOnOfferIsTheBuiltInRows) {
    const struct {
        const char* what;
        std::function<void(GameState&)> change;
        bool taken;
    } cases[] = {
        {"as a new game fills them", [](GameState&) {}, true},
        {"a price held as a real of its value", [](GameState& g) { g.RegisterType.Price[5] = 1'280'000.0; }, true},
        {"a shelf's capacity", [](GameState& g) { g.FixtureType.Capacity[3] = 101; }, false},
        {"a machine's description", [](GameState& g) { g.FixtureType.Description[8] = "照相机"; }, false},
        {"a fixture row's index", [](GameState& g) { g.FixtureType.Index[0] = 1; }, false},
        {"a number held as a text", [](GameState& g) { g.FixtureType.Param3[2] = "3"; }, false},
        {"a register's speed", [](GameState& g) { g.RegisterType.SpeedText[0] = "超高速"; }, false},
        {"a register's price emptied", [](GameState& g) { g.RegisterType.Price[1] = Value(); }, false},
        {"a service machine's Param5", [](GameState& g) { g.ServiceFacilityType.Param5[2] = 1; }, false},
        {"a service machine's name", [](GameState& g) { g.ServiceFacilityType.Name[3] = "CD"; }, false},
        {"a fixture row more", [](GameState& g) { AddFixtureType(g, 1, 200, 0, 9, "大书架"); }, false},
        {"a register row fewer", [](GameState& g) { g.RegisterTypeCount = 5; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto changed = std::make_unique<GameState>(*g);
        c.change(*changed);
        std::string why;
        EXPECT_EQ(CheckAgreement(*changed, &why), c.taken) << why;
        if (!c.taken) {
            EXPECT_NE(why.find("on offer"), std::string::npos) << why;
        }
    }
}

TEST(SaveLayout, EveryColumnIsSavedOnceAndCapacitiesMatchTheTables) {
    const SaveLayout& L = Layout();
    std::map<std::string_view, int> uses;
    for (const auto& line : L.headLines)
        for (const ColumnDef* c : line) ++uses[c->name];
    for (const SaveGroup& grp : L.groups) {
        if (grp.counter) ++uses[grp.counter->name];
        for (const auto& line : grp.lines)
            for (const FieldRef& f : line)
                if (f.sub == 0) ++uses[f.col->name];
    }
    for (const ColumnDef& c : L.columns) EXPECT_EQ(uses[c.name], 1) << c.name;
    EXPECT_EQ(L.scalars().size(), 173u);
    EXPECT_EQ(L.groups.size(), 26u);

    std::map<std::string_view, int> capacity;
    for (const SaveGroup& grp : L.groups)
        if (grp.counter) capacity[grp.counter->name] = grp.capacity();
    EXPECT_EQ(capacity["SceneryCount"], 20);
    EXPECT_EQ(capacity["LitterCount"], 15);
    EXPECT_EQ(capacity["ClerkMessageCount"], 50);
    EXPECT_EQ(capacity["BookshopCount"], 64);
    EXPECT_EQ(capacity["MagazineCount"], 256);
    EXPECT_EQ(capacity["BookCount"], 256);
    EXPECT_EQ(capacity["FixtureTypeCount"], 10);
    EXPECT_EQ(capacity["RegisterTypeCount"], 6);
    EXPECT_EQ(capacity["PersonCount"], 256);
    EXPECT_EQ(capacity["ApplicantCount"], 128);
}

}  // namespace
