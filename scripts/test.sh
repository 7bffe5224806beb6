#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: each on its
# own under CTest, then each test program whole, as one process, so that a
# test that leans on what an earlier one left behind (a cache, a setting)
# fails here too.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ./qmtests --gtest_brief=1
QT_QPA_PLATFORM=offscreen ./qmuitests --gtest_brief=1
