#pragma once
// Runs `qmtool` as a player's shell would, for the tests that hold the tool
// to what the game does.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct ToolRun {
    int status;
    std::string out;
};

// Runs the tool through the shell, capturing standard output (and standard
// error too when asked).
inline ToolRun Tool(const std::string& args, bool withStderr = false) {
    std::string cmd = std::string(QMTOOL_PATH) + " " + args + (withStderr ? " 2>&1" : " 2>/dev/null");
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int st = ::pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}
