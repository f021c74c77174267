#pragma once

#include "TestPaths.h"
#include "common/ReadAll.h"
#include "common/ShippedSettings.h"
#include "devserver/DevServer.h"
#include "devserver/Endpoints.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace app_testing {


namespace fs = std::filesystem;

inline const fs::path SOURCE_ROOT = fs::path(HUDDLE_TEST_DATA).parent_path().parent_path();

using testing_support::ReadAll;

// The trace's entries of one kind, in order.
inline std::vector<nlohmann::json> Traced(const fs::path& trace, const std::string& kind) {
    std::vector<nlohmann::json> entries;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains(kind)) entries.push_back(json[kind]);
    }
    return entries;
}

// A new guest's way to home, and then through the onboarding tour to its end.
inline constexpr char TO_HOME[] =
    "waitfor \"NEW USER\"\ntap \"NEW USER\"\nwaitfor \"NEW ENGLAND MINUTEMEN\"\n"
    "tap \"NEW ENGLAND MINUTEMEN\"\ntap CONFIRM\nwaitfor MainCanvas/HomePanel 15\n";
// The tour as a new guest takes it: step 2 claims the day's streak (its pack revealed and
// skipped); the captions of steps 3 and 4 do the claims they point at.
inline std::string ThroughTheTour() {
    const std::string streak = "TopCanvas/StreakRewardPopUp/Panel/CloseButton";
    const std::string skipReveal = "TopCanvas/TopPanel/StorePackAnimSet/SkipButton";
    const std::string tabs = "MainCanvas/HomePanel/HomeMiddleSection/Tabs/";
    return "waitfor START 10\ntap START\nwaitfor " + streak + " 10\ntap " + streak + "\n" + "waitfor " + skipReveal +
           " 10\ntap " + skipReveal + "\n" + "waitfor \"CLAIM YOUR SURPRISE REWARDS\" 10\ntap " + tabs + "RewardsTab\n" +
           "waitfor \"GRAB YOUR FREE COINS\" 10\ntap \"GRAB YOUR FREE COINS\"\n" +
           "waitfor \"CLAIM YOUR FREE PACK\" 10\ntap \"CLAIM YOUR FREE PACK\"\n" + "waitfor " + skipReveal + " 10\ntap " +
           skipReveal + "\n" + "waitfor \"GO TO ACTIVITY TO EXPLORE ZARVO GAMES\" 10\ntap " + tabs + "ActivitiesTab\nwait 3\n";
}

// The built app, headless, against the devserver, driven by a script from the first screen.
class AppScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(binary)) GTEST_SKIP() << "the app is not built: " << binary;
        devserver::InstallEndpoints(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        fs::remove_all(dir);
        fs::create_directories(dir);
        base = "http://127.0.0.1:" + std::to_string(server.Port());
        testing_support::WriteShippedSettingsAt(dir / "app.json", base);
    }
    void TearDown() override {
        server.Stop();
        fs::remove_all(dir);
    }
    // Runs the script with empty folders; the exit status.
    int Run(const std::string& script, int seconds = 60) {
        std::ofstream(dir / "script") << script;
        const std::string command = binary.string() + " --headless --seconds " + std::to_string(seconds) + " --config " + (dir / "app.json").string() +
                                    " --data-dir " + (dir / "data").string() + " --cache-dir " + (dir / "cache").string() +
                                    " --trace " + (dir / "trace").string() + " --script " + (dir / "script").string() +
                                    " > " + (dir / "out").string() + " 2>&1";
        return std::system(command.c_str());
    }
    // The scenes the trace reports, in order.
    std::vector<std::string> Scenes() const {
        std::vector<std::string> scenes;
        for (const auto& scene : Traced(dir / "trace", "scene")) scenes.push_back(scene.get<std::string>());
        return scenes;
    }
    // A new guest reached home: the scenes and the account's requests, in order.
    void ExpectGuestAtHome() {
        std::vector<std::string> scenes;
        for (const auto& scene : Traced(dir / "trace", "scene")) scenes.push_back(scene.get<std::string>());
        EXPECT_EQ(scenes, (std::vector<std::string>{"LoginScene", "HomeScene"}));
        std::vector<std::string> posts;
        for (const auto& request : Traced(dir / "trace", "request"))
            if (request["method"] == "POST") posts.push_back(request["url"].get<std::string>().substr(base.size()));
        EXPECT_EQ(posts, (std::vector<std::string>{"/auth/login", "/user-service/v5/user"}));
    }

    const fs::path binary = fs::path(HUDDLE_BINARY_DIR) / "app" / "huddle";
    const fs::path dir = fs::temp_directory_path() / ("app-script-" + std::to_string(::getpid()));
    devserver::DevServer server{{0, SOURCE_ROOT / "devserver" / "data", std::nullopt}};
    std::string base;
};

}  // namespace app_testing
