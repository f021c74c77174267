#include "common/TwoAppsFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing_support::ReadAll;

// Each user opens the GENERAL forum and they read each other's messages, or chat privately.
class TwoAppsChatTest : public testing_support::TwoAppsTest {
protected:
    TwoAppsChatTest() : TwoAppsTest("two-apps-chat") {}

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

    // Types and sends text once in the private chat.
    static std::string SendPrivately(const std::string& text) {
        return "type " + std::string(CHAT) + "/InputPanel/MessageField \"" + text + "\"\ntap " + CHAT + "/InputPanel/SendButton\nwait 1\n";
    }

    static constexpr const char* SOCIAL = "MainCanvas/SocialPanel";
    static constexpr const char* CHAT = "MainCanvas/SocialPanel/Chat";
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
