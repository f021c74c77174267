/*
 * Runs the built app as a child process through the shell and hands back its exit status with all
 * it printed. Set-up empties a test folder, Launch keeps the data, cache, script and captured
 * output in it, and tear-down removes it. Launches within one test share these folders, so a later
 * run finds the data an earlier one left, while the output is replaced each time.
 */
#pragma once

#include "TestPaths.h"
#include "common/ShippedSettings.h"
#include "common/ReadAll.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace app_testing {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;
};

// Launches the built app headless, its folders under a fresh test folder.
class AppLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(binary)) GTEST_SKIP() << "the app is not built: " << binary;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A run with these arguments (and the script, if any): its status and what it printed.
    Outcome Launch(const std::string& arguments, const std::string& script = "") const {
        std::string command = binary.string() + " --headless --data-dir " + (dir / "data").string() + " --cache-dir " +
                              (dir / "cache").string() + " " + arguments;
        if (!script.empty()) {
            // The temporary stream closes at the end of this statement, so the script is on disk
            // before the app starts.
            std::ofstream(dir / "script") << script;
            command += " --script " + (dir / "script").string();
        }
        command += " > " + (dir / "out").string() + " 2>&1";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        // system() gives a wait status, not the exit code: on Linux an exit with 2 comes back as
        // 512, which WEXITSTATUS turns into 2. An end without a normal exit becomes -1.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.output = testing_support::ReadAll(dir / "out");
        return outcome;
    }

    const fs::path binary = fs::path(HUDDLE_BINARY_DIR) / "app" / "huddle";
    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("app-launch-" + std::to_string(::getpid()));
    const fs::path config = testing_support::ShippedSettingsFile();
};

}  // namespace app_testing
