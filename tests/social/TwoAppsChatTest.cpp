#include "TestPaths.h"
#include "common/SampleDevServer.h"
#include "engine/services/ChatBroker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE_ROOT = fs::path(HUDDLE_TEST_DATA).parent_path().parent_path();

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two copies of the built app, headless, against the devserver and a chat broker of the
// test's own: each user opens the GENERAL forum and they read each other's messages.
class TwoAppsChatTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(binary)) GTEST_SKIP() << "the app is not built: " << binary;
        const std::string problem = broker.Start();
        if (problem.find("not installed") != std::string::npos) GTEST_SKIP() << problem;
        ASSERT_TRUE(problem.empty()) << problem;
        bool started = false;
        // The devserver issues each user's broker password into the broker's password file.
        devserver::DevServerOptions options;
        options.chatPasswordFile = broker.PasswordFile();
        options.chatBrokerPid = broker.Pid();
        server = testing_support::StartSampleDevServer(started, options);
        ASSERT_TRUE(started);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string settings = std::regex_replace(ReadAll(SOURCE_ROOT / "config" / "app.json"),
                                                        std::regex(R"(http://127\.0\.0\.1:[0-9]+)"),
                                                        testing_support::LoopbackBase(*server));
        std::ofstream(dir / "app.json") << std::regex_replace(
            settings, std::regex(R"("chatAddress": *"[^"]*")"), "\"chatAddress\": \"" + broker.Address() + "\"");
    }
    void TearDown() override {
        if (server) server->Stop();
        fs::remove_all(dir);
    }
    // The app as user name, with its own folders; the command line, output to name.out.
    std::string Command(const std::string& name, const std::string& script, const std::string& extra) const {
        std::ofstream(dir / (name + ".script")) << script;
        return binary.string() + " --headless --config " + (dir / "app.json").string() + " --data-dir " +
               (dir / name / "data").string() + " --cache-dir " + (dir / name / "cache").string() + " --script " +
               (dir / (name + ".script")).string() + " " + extra + " > " + (dir / (name + ".out")).string() + " 2>&1";
    }
    // Sends its greeting, waits for the other's and greets again: a copy that joined the forum
    // after the first greeting still gets the second. While chat is connected the copies run on
    // the real clock.
    std::string ForumScript(const std::string& name, const std::string& mine, const std::string& theirs) const {
        const std::string forum = "MainCanvas/SocialPanel/ForumChat";
        const std::string send = "type " + forum + "/InputPanel/MessageField \"" + mine + "\"\ntap " + forum +
                                 "/InputPanel/SendButton\n";
        // The screen opens on USERS; the FORUM tab opens once the forums have arrived.
        return "waitfor FORUM 120\ntap FORUM\nwaitfor GENERAL 60\ntap GENERAL\nwaitfor " + forum + " 60\n" + send +
               "waitfor \"" + theirs + "\" 60\n" + send + "screenshot " + (dir / (name + ".png")).string() + "\n";
    }

    // Two new accounts, Ann's and Bob's, that have finished their onboarding and registered, as
    // the home tour and sign-up would.
    void MakeAnnAndBob() {
        const std::string toHome =
            "waitfor \"NEW USER\"\ntap \"NEW USER\"\nwaitfor \"NEW ENGLAND MINUTEMEN\"\ntap \"NEW ENGLAND MINUTEMEN\"\n"
            "tap CONFIRM\nwaitfor MainCanvas/HomePanel 15\n";
        ASSERT_EQ(std::system(Command("ann", toHome, "").c_str()), 0) << ReadAll(dir / "ann.out");
        ASSERT_EQ(std::system(Command("bob", toHome, "").c_str()), 0) << ReadAll(dir / "bob.out");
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
    // Types and sends text once in the private chat.
    static std::string SendPrivately(const std::string& text) {
        return "type " + std::string(CHAT) + "/InputPanel/MessageField \"" + text + "\"\ntap " + CHAT + "/InputPanel/SendButton\nwait 1\n";
    }

    static constexpr const char* SOCIAL = "MainCanvas/SocialPanel";
    static constexpr const char* CHAT = "MainCanvas/SocialPanel/Chat";

    const fs::path binary = fs::path(HUDDLE_BINARY_DIR) / "app" / "huddle";
    const fs::path dir = fs::temp_directory_path() / ("two-apps-chat-" + std::to_string(::getpid()));
    engine::testing::ChatBroker broker;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(TwoAppsChatTest, TwoUsersReadEachOthersForumMessages) {
    MakeAnnAndBob();

    const std::string payload = "--payload '{\"t\":\"social\"}'";
    int annStatus = -1;
    std::thread ann([&] { annStatus = std::system(Command("ann", ForumScript("ann", "hello from ann", "hello from bob"), payload).c_str()); });
    const int bobStatus = std::system(Command("bob", ForumScript("bob", "hello from bob", "hello from ann"), payload).c_str());
    ann.join();
    EXPECT_EQ(annStatus, 0) << ReadAll(dir / "ann.out");
    EXPECT_EQ(bobStatus, 0) << ReadAll(dir / "bob.out");
    EXPECT_TRUE(fs::exists(dir / "ann.png") && fs::exists(dir / "bob.png"));
}

// Bob finds Ann among the users (searched in lower case, so that only her row reads "Ann"), opens her profile, follows her and writes to her from it;
// Ann opens his chat from her private chat list and answers.
TEST_F(TwoAppsChatTest, AUserFoundInTheListsChatsPrivatelyWithTheChatListsOwner) {
    MakeAnnAndBob();
    const std::string open = "waitfor FORUM 120\nwait 2\n";
    const std::string profile = std::string(SOCIAL) + "/FriendsProfileViewPanel";
    const std::string bob = open + "type " + SOCIAL + "/BasePanel/Content/UsersList/SearchField ann\nwaitfor Ann 60\nwait 2\ntap Ann\n" +
                            "waitfor " + profile + " 30\nwaitfor FOLLOW 30\ntap " + profile + "/Actions/FollowButton\n" +
                            "waitfor \"YOU HAVE SUCCESSFULLY FOLLOWED ANN\" 30\ntap OK\nwaitfor FOLLOWING 30\n" +
                            "tap " + profile + "/Actions/ChatButton\nwaitfor " + CHAT + " 30\n" + SendPrivately("hello ann") +
                            "waitfor \"hello bob\" 90\n" + SendPrivately("again ann") + "screenshot " + (dir / "bob.png").string() + "\n";
    // Ann's open list shows Bob's row when his message arrives; she answers and waits for his second.
    const std::string ann = open + "tap \"PRIVATE CHAT\"\nwaitfor Bob 120\ntype " + SOCIAL +
                            "/BasePanel/Content/PrivateChatPanel/SearchField bob\nwait 1\ntap Bob\n" + "waitfor " + CHAT +
                            " 30\nwaitfor \"hello ann\" 30\n" + SendPrivately("hello bob") + "waitfor \"again ann\" 60\n" +
                            SendPrivately("bye bob") + "screenshot " + (dir / "ann.png").string() + "\n";

    const std::string payload = "--payload '{\"t\":\"social\"}'";
    int annStatus = -1;
    std::thread annRun([&] { annStatus = std::system(Command("ann", ann, payload).c_str()); });
    const int bobStatus = std::system(Command("bob", bob, payload).c_str());
    annRun.join();
    EXPECT_EQ(bobStatus, 0) << ReadAll(dir / "bob.out");
    EXPECT_EQ(annStatus, 0) << ReadAll(dir / "ann.out");
    bool followed = false;
    server->WithState([&followed](nlohmann::ordered_json& state) {
        for (auto& [key, account] : state["accounts"].items())
            if (account["nick_name"] == "Ann") followed = state["socialFollowing"].contains(account["user_id"].get<std::string>());
    });
    EXPECT_TRUE(followed) << "Bob's follow reached the server";
}

}  // namespace
