#include "devserver/DevServer.h"
#include "devserver/Endpoints.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE_ROOT = fs::path(HUDDLE_TEST_DATA).parent_path().parent_path();

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The trace's entries of one kind, in order.
std::vector<nlohmann::json> Traced(const fs::path& trace, const std::string& kind) {
    std::vector<nlohmann::json> entries;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains(kind)) entries.push_back(json[kind]);
    }
    return entries;
}

// The built app, headless, against the devserver, driven by a script from the first screen.
class GuestToHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(binary)) GTEST_SKIP() << "the app is not built: " << binary;
        devserver::InstallEndpoints(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        fs::remove_all(dir);
        fs::create_directories(dir);
        base = "http://127.0.0.1:" + std::to_string(server.Port());
        std::ofstream(dir / "app.json") << std::regex_replace(ReadAll(SOURCE_ROOT / "config" / "app.json"),
                                                              std::regex(R"(http://127\.0\.0\.1:[0-9]+)"), base);
    }
    void TearDown() override {
        server.Stop();
        fs::remove_all(dir);
    }
    // Runs the script with empty folders; the exit status.
    int Run(const std::string& script) {
        std::ofstream(dir / "script") << script;
        const std::string command = binary.string() + " --headless --seconds 60 --config " + (dir / "app.json").string() +
                                    " --data-dir " + (dir / "data").string() + " --cache-dir " + (dir / "cache").string() +
                                    " --trace " + (dir / "trace").string() + " --script " + (dir / "script").string() +
                                    " > " + (dir / "out").string() + " 2>&1";
        return std::system(command.c_str());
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
    const fs::path dir = fs::temp_directory_path() / ("guest-to-home-" + std::to_string(::getpid()));
    devserver::DevServer server{{0, SOURCE_ROOT / "devserver" / "data", std::nullopt}};
    std::string base;
};

// A new user starts as a guest, picks a team and reaches the home scene, as a person would by
// tapping, with waits that let each panel finish its entrance first.
TEST_F(GuestToHomeTest, ANewGuestPicksATeamAndReachesHome) {
    EXPECT_EQ(Run("wait 8\ntap \"NEW USER\"\nwait 4\ntap \"NEW ENGLAND MINUTEMEN\"\nwait 2\n"
                  "tap CONFIRM\nwaitfor MainCanvas/HomePanel 15\n"),
              0)
        << ReadAll(dir / "out");
    ExpectGuestAtHome();
}

// The same road with no wait at all: each tap waits, as a person does, until the transition's
// overlay has gone and its button takes the tap.
TEST_F(GuestToHomeTest, TapsRightAfterEachScreenShowsReachTheirButtons) {
    EXPECT_EQ(Run("waitfor \"NEW USER\"\ntap \"NEW USER\"\nwaitfor \"NEW ENGLAND MINUTEMEN\"\n"
                  "tap \"NEW ENGLAND MINUTEMEN\"\ntap CONFIRM\nwaitfor MainCanvas/HomePanel 15\n"),
              0)
        << ReadAll(dir / "out");
    ExpectGuestAtHome();
}

}  // namespace
