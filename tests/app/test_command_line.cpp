// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The command line as the program reads it: the game number it starts with,
// and a number it refuses before any window, saying why.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using drupo::GameNumber;

namespace {

struct Answer {
    CommandLine commandLine;
    std::string out, err;
};

// Runs ReadCommandLine as a start from a shell would, with the program's name put in front. The
// pointers in argv lead into the strings of arguments, so that vector must not change once they
// are taken.
Answer Start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "drupo");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The closing null is not counted: Start({"--game", "5-7"}) passes a count of 3 and an array
    // of four pointers.
    argv.push_back(nullptr);
    // Both captures must begin before the call and be collected after it, or the text would reach
    // the terminal and the checks would see nothing.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Answer answer;
    answer.commandLine = ReadCommandLine(static_cast<int>(arguments.size()), argv.data());
    answer.out = testing::internal::GetCapturedStdout();
    answer.err = testing::internal::GetCapturedStderr();
    return answer;
}

// The rows cover both ways of attaching the value, the single-dash spelling, the bounds 0 and
// 4294967295 of the number after the dash, and a Qt option standing before the game. An empty
// exitStatus means that the program goes on to start, and a good command line prints nothing.
TEST(CommandLine, StartsWithTheGameOfTheNumberGiven) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<GameNumber> game;
    } cases[] = {
        {{}, std::nullopt},
        {{"--game", "5-123456789"}, GameNumber{5, 123456789}},
        {{"--game=4-0"}, GameNumber{4, 0}},
        {{"-game", "6-4294967295"}, GameNumber{6, 4294967295}},
        {{"--game", "4-1", "--game", "6-2"}, GameNumber{6, 2}}, // the last one given
        {{"-platform", "offscreen", "--game", "5-7"}, GameNumber{5, 7}},
    };
    for (const auto& c : cases) {
        const Answer answer = Start(c.arguments);
        EXPECT_EQ(answer.commandLine.exitStatus, std::nullopt) << answer.err;
        EXPECT_EQ(answer.commandLine.game, c.game);
        EXPECT_EQ(answer.out + answer.err, "");
    }
}

// The rows with two options show that one bad number is enough: "4-1" followed by "+4-1" is
// refused, and "7-1" beside --version gives the error with no version printed.
TEST(CommandLine, AMalformedNumberEndsAtOnceSayingWhy) {
    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{"--game", "7-1"},
         "'7-1' is not a game number. The level, before the dash, must be "
         "4, 5 or 6.\n"},
        {{"--game", "5-4294967296"},
         "'5-4294967296' is not a game number. The number after "
         "the dash must be at most 4294967295.\n"},
        {{"--game=5-abc"},
         "'5-abc' is not a game number. A game number is a level, a dash and a "
         "number, in digits alone, such as 5-123456789.\n"},
        {{"--game", "5-"}, "'5-' is not a game number. A game number is"},
        {{"--game", " 5-1"}, "' 5-1' is not a game number. A game number is"},
        {{"--game", ""}, "'' is not a game number. Type a game number, such as 5-123456789.\n"},
        {{"--game", "7-1", "--version"}, "'7-1' is not a game number."},
        {{"--game", "4-1", "--game", "+4-1"}, "'+4-1' is not a game number."},
        {{"--game"}, "Missing value after '--game'."},
    };
    for (const auto& c : cases) {
        const Answer answer = Start(c.arguments);
        EXPECT_EQ(answer.commandLine.exitStatus, 2) << c.says;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. A row may therefore give just the beginning of its message, as the one for
        // "5-" does.
        EXPECT_EQ(answer.err.rfind(c.says, 0), 0u) << answer.err;
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.commandLine.game, std::nullopt);
    }
}

// Help also ends the program, but with status 0 and its text on standard output. Only fragments
// are looked for, so other options can be added to the help without breaking this test.
TEST(CommandLine, TheHelpNamesTheGameOption) {
    const Answer answer = Start({"--help"});
    EXPECT_EQ(answer.commandLine.exitStatus, 0);
    EXPECT_NE(answer.out.find("--game <L-N>"), std::string::npos) << answer.out;
    EXPECT_NE(answer.out.find("Starts with the game of this number, such as 5-123456789"),
              std::string::npos)
        << answer.out;
}

} // namespace
