#pragma once
// The fixture of the saved-game tests: a new game in a headless platform,
// and a folder of the test's own for its files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "commands/StartNewGame.h"
#include "platform/headless/HeadlessPlatform.h"
#include "savegame/SaveGame.h"
#include "state/NewGame.h"

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
inline void WriteAll(const std::filesystem::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
}

class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("qm-save-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        NewGameStart s;
        ASSERT_TRUE(NewGameStart::FromDate(2026, 12, 10, 10, 42, s));
        g->VersionText = kVersionText;
        g->GameTitle = kGameTitle;
        StartNewGame(*g, "测试书店", s);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Bytes(const GameState& st) {
        std::string b, why;
        EXPECT_TRUE(SerializeGame(st, b, &why)) << why;
        return b;
    }
    // The saved form of a fresh game with one line replaced or cut.
    std::string Saved() { return Bytes(*g); }

    std::filesystem::path dir;
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    HeadlessPlatform ui;
    ScopedPlatform scoped{ui};
};
