// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Starts a Qt program (the game by default) with the first-frame hook loaded
// into it, so that the program's own start-up is what is measured:
//   startup_probe [PROGRAM [ARGUMENTS...]]
// prints "first frame N ms, peak memory N MB, resident N MB" and ends it there.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::filesystem::path hook =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "startup_probe_hook.so";
    setenv("LD_PRELOAD", hook.c_str(), 1);
    std::vector<char*> arguments;
    std::string game = DRUPO_GAME_PROGRAM;
    if (argc > 1)
        arguments.assign(argv + 1, argv + argc);
    else
        arguments.push_back(game.data());
    arguments.push_back(nullptr);
    // Exec keeps this process, so its start time is the program's.
    execv(arguments[0], arguments.data());
    std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", arguments[0],
                 std::strerror(errno));
    return 127;
}
