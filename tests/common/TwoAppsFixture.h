#pragma once

#include "TestPaths.h"
#include "common/ReadAll.h"
#include "common/SampleDevServer.h"
#include "common/ShippedSettings.h"
#include "engine/services/ChatBroker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

namespace testing_support {

// Two copies of the built app, headless, against the devserver and a chat broker of the
// test's own; each copy has its folders under dir, named after its user.
class TwoAppsTest : public ::testing::Test {
protected:
    explicit TwoAppsTest(const std::string& folder)
        : dir(std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()))) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        if (!fs::exists(binary)) GTEST_SKIP() << "the app is not built: " << binary;
        const std::string problem = broker.Start();
        if (problem.find("not installed") != std::string::npos) GTEST_SKIP() << problem;
        ASSERT_TRUE(problem.empty()) << problem;
        bool started = false;
        // The devserver issues each user's broker password into the broker's password file.
        devserver::DevServerOptions options;
        options.chatPasswordFile = broker.PasswordFile();
        options.chatBrokerPid = broker.Pid();
        server = StartSampleDevServer(started, options);
        ASSERT_TRUE(started);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string settings = ShippedSettingsAt(LoopbackBase(*server));
        std::ofstream(dir / "app.json") << std::regex_replace(
            settings, std::regex(R"("chatAddress": *"[^"]*")"), "\"chatAddress\": \"" + broker.Address() + "\"");
    }
    void TearDown() override {
        if (server) server->Stop();
        std::filesystem::remove_all(dir);
    }
    // The app as user name, with its own folders; the command line, output to name.out.
    std::string Command(const std::string& name, const std::string& script, const std::string& extra) const {
        std::ofstream(dir / (name + ".script")) << script;
        return binary.string() + " --headless --config " + (dir / "app.json").string() + " --data-dir " +
               (dir / name / "data").string() + " --cache-dir " + (dir / name / "cache").string() + " --script " +
               (dir / (name + ".script")).string() + " " + extra + " > " + (dir / (name + ".out")).string() + " 2>&1";
    }
    std::string Output(const std::string& name) const { return ReadAll(dir / (name + ".out")); }

    // Two new accounts, Ann's and Bob's, that have finished their onboarding and registered, as
    // the home tour and sign-up would.
    void MakeAnnAndBob() {
        const std::string toHome =
            "waitfor \"NEW USER\"\ntap \"NEW USER\"\nwaitfor \"NEW ENGLAND MINUTEMEN\"\ntap \"NEW ENGLAND MINUTEMEN\"\n"
            "tap CONFIRM\nwaitfor MainCanvas/HomePanel 15\n";
        ASSERT_EQ(std::system(Command("ann", toHome, "").c_str()), 0) << Output("ann");
        ASSERT_EQ(std::system(Command("bob", toHome, "").c_str()), 0) << Output("bob");
        server->WithState([](nlohmann::ordered_json& state) {
            int n = 0;
            for (auto& [key, account] : state["accounts"].items()) {
                if (!key.starts_with("guest:")) continue;  // the sample data's players are others
                account["on_boarding_v2"] = 1;
                account["source"] = "Email";
                account["type"] = "USER";
                account["nick_name"] = n++ == 0 ? "Ann" : "Bob";
            }
        });
    }

    const std::filesystem::path binary = std::filesystem::path(HUDDLE_BINARY_DIR) / "app" / "huddle";
    const std::filesystem::path dir;
    engine::testing::ChatBroker broker;
    std::unique_ptr<devserver::DevServer> server;
};

}  // namespace testing_support
