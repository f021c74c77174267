/*
 * Runs the built app once per row of a table and compares its exit status, a piece of its message
 * and the time it took. Status 2 stands for a time refused up front, status 3 for a script cut off
 * by the run's limit. The rows share one scratch folder, and each run overwrites the output of the
 * one before.
 */
#include "TestPaths.h"
#include "common/ShippedSettings.h"
#include "common/ReadAll.h"
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The built app, headless: times that would never end are refused, and --seconds ends a
// script that waits longer, whatever it waits for.
TEST(RunLimitsTest, EndlessTimesAreRefusedAndTheTimeLimitBoundsTheScript) {
    const fs::path binary = fs::path(HUDDLE_BINARY_DIR) / "app" / "huddle";
    if (!fs::exists(binary)) GTEST_SKIP() << "the app is not built: " << binary;
    const fs::path dir = fs::temp_directory_path() / ("run-limits-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path config = testing_support::ShippedSettingsFile();
    struct Case {
        std::string seconds;
        std::string script;  // none when empty
        int status;
        // A part of the expected output, not all of it, so a row can leave out the end of a
        // message.
        std::string said;
    };
    const Case cases[] = {
        {"nan", "", 2, "bad value for --seconds: \"nan\" (a finite number of seconds, not negative)"},
        {"-1", "", 2, "bad value for --seconds: \"-1\""},
        {"inf", "", 2, "bad value for --seconds: \"inf\""},
        {"2", "wait inf\n", 2, "script: line 1: wait needs a finite number of seconds, not negative: \"inf\""},
        {"2", "waitfor HUDDLE 1\nwait nan\n", 2, "script: line 2: wait needs a finite number"},
        {"2", "waitfor NEVER -1\n", 2, "script: line 1: waitfor needs a finite number"},
        {"2", "wait 1e12\n", 3, "script line 1: the run's time limit (2 s) ran out during wait"},
        {"2", "waitfor NEVER 1e12\n", 3, "script line 1: the run's time limit (2 s) ran out during waitfor"},
    };
    for (const Case& c : cases) {
        std::string command = binary.string() + " --headless --seconds " + c.seconds + " --config " + config.string() +
                              " --data-dir " + (dir / "data").string() + " --cache-dir " + (dir / "cache").string();
        // Rows without a script pass no --script, so a file left by an earlier row has no effect.
        if (!c.script.empty()) {
            std::ofstream(dir / "script") << c.script;
            command += " --script " + (dir / "script").string();
        }
        command += " > " + (dir / "out").string() + " 2>&1";
        // A steady clock is not moved by changes to the system time.
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string output = testing_support::ReadAll(dir / "out");
        ASSERT_TRUE(WIFEXITED(status)) << c.script;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.seconds << " " << c.script << output;
        EXPECT_NE(output.find(c.said), std::string::npos) << output;
        // Far above the two-second limit to allow for slow machines, yet far below the waits that
        // the scripts ask for.
        EXPECT_LT(seconds, 60) << "the run ended on its own";
    }
    fs::remove_all(dir);
}

}  // namespace
