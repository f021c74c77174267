/*
 * Checks what the hub reports to the server at the end of its tutorials and what it asks of its
 * chat session. The tutorial tests hold a user and a stored token, let the hub send its form, and
 * then read the form back out of the recorded request together with the token and user record left
 * behind. The chat test swaps in a session that only writes down its calls, so their order can be
 * compared as text. That log is shared with the test because the hub destroys the session along
 * the way.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/core/DataHandler.h"
#include "src/core/services/ChatSession.h"
#include "src/core/services/ChatService.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

// The same address serves both for registering the reply to the form and for finding the form
// among the requests.
constexpr char USER_FORM_URL[] = "http://test/user/v5/user";

class TutorialsAndChatTest : public HubTest {
protected:
    TutorialsAndChatTest() { Initialize(); }

    // The coins matter as well as the name: the score goes out with each form, so 250 appears in
    // the expected JSON.
    void HoldUser(const std::string& source, int isPackBattle = 0) {
        UserDetailsResponseModel user;
        user.user_id = "u1";
        user.nick_name = "Ace";
        user.source = source;
        user.score.coins = 250;
        user.is_pack_battle = isPackBattle;
        hub->Data()->userDataModel = user;
    }
    // The "attributes" entries of the user-details forms sent, parsed, in order.
    std::vector<nlohmann::ordered_json> FormsSent() const {
        // An ordered document keeps the keys as they were sent, so a dump can be compared as a
        // string, key order included.
        std::vector<nlohmann::ordered_json> forms;
        for (const auto& request : http->Requests()) {
            if (request.url != USER_FORM_URL || request.method != HttpMethod::Put) continue;
            const std::string body = request.body ? std::string(request.body->begin(), request.body->end()) : "";
            // The body is a multipart form. A field's value starts after the blank line that ends
            // its headers, hence the 4 characters skipped, and runs up to the line break before
            // the next boundary.
            const auto name = body.find("name=\"attributes\"");
            if (name == std::string::npos) continue;
            const auto start = body.find("\r\n\r\n", name) + 4;
            // With exceptions switched off, text that is not JSON gives a discarded value, which
            // then fails the comparison instead of throwing out of the helper.
            forms.push_back(nlohmann::ordered_json::parse(body.substr(start, body.find("\r\n--", start) - start),
                                                          nullptr, false));
        }
        return forms;
    }
    // When no token is stored this is a default TokenModel, so callers can read its fields without
    // a check.
    static TokenModel Stored() { return GameManager::ReadStoredToken().value_or(TokenModel{}); }
};

TEST_F(TutorialsAndChatTest, TheOnboardingsLastStepReportsItThenRefreshesTheRecordAndMarksTheGuestSession) {
    HoldUser("Guest");
    StoreToken(LoggedIn("g-1"));
    Reply(HttpMethod::Put, USER_FORM_URL, Envelope("{}"));
    // The refreshed record has another name than the held "Ace", so "Fresh" shows that the held
    // record was really replaced.
    Reply(HttpMethod::Get, USER_DETAILS_URL, Envelope(R"({"user_id":"u1","nick_name":"Fresh","on_boarding_v2":1})"));
    hub->OnBoardingLastStep(6);
    Frames();

    const auto forms = FormsSent();
    ASSERT_EQ(forms.size(), 1u);
    // The step given to the call, 6, goes out as the step count, while on_boarding_v2 is set to 1.
    EXPECT_EQ(forms[0].dump(), R"({"on_boarding_v2":1,"on_boarding_step_count_v2":6,"source":"Guest","score":{"coins":250}})");
    EXPECT_EQ(hub->Data()->userDataModel->nick_name, "Fresh");
    EXPECT_TRUE(Stored().isGuestGameSession);
    EXPECT_EQ(Stored().guestId, "g-1");
}

TEST_F(TutorialsAndChatTest, ARefusedLastStepAsksForNothingMoreAndLeavesTheToken) {
    HoldUser("Guest");
    StoreToken(LoggedIn("g-1"));
    // The form is answered, but with status 500 in the envelope. That must stop the chain: no
    // refresh, and no guest mark in the token.
    Reply(HttpMethod::Put, USER_FORM_URL, Envelope("{}", 500));
    hub->OnBoardingLastStep(6);
    Frames();
    EXPECT_EQ(CountRequests(USER_DETAILS_URL), 0);
    EXPECT_EQ(hub->Data()->userDataModel->nick_name, "Ace");
    EXPECT_FALSE(Stored().isGuestGameSession);
}

TEST_F(TutorialsAndChatTest, ThePackBattleTutorialIsReportedOnlyWithALogInStored) {
    HoldUser("Email", 1);
    hub->PackBattleTutorialCompleted();
    Frames();
    EXPECT_TRUE(FormsSent().empty()) << "no stored log-in";

    // Only the stored token differs from the first attempt, so it alone decides whether the report
    // is sent.
    StoreToken(LoggedIn());
    Reply(HttpMethod::Put, USER_FORM_URL, Envelope("{}"));
    hub->PackBattleTutorialCompleted();
    Frames();
    const auto forms = FormsSent();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].dump(), R"({"score":{"coins":250},"is_pack_battle":1,"source":"Email"})");
}

// What the hub asked of its chat session, kept after the hub drops the session.
struct ChatLog {
    std::vector<std::string> calls;
};

// Stands in for a real chat connection and turns each call of interest into one line of text.
// Forum messages and Service are ignored because the test does not look at them.
class RecordingChatSession : public ChatSession {
public:
    // The log is shared: the service owns the session and drops it, while the test keeps reading
    // the lines.
    explicit RecordingChatSession(std::shared_ptr<ChatLog> log) : _log(std::move(log)) {}
    void Service() override {}
    void Subscribe(const std::vector<std::string>& channels) override { Add("subscribe", channels); }
    void Unsubscribe(const std::vector<std::string>& channels) override { Add("unsubscribe", channels); }
    void Disconnect(const std::string& cause) override { _log->calls.push_back("disconnect " + cause); }
    void SendForumMessage(const std::string&, const std::string&, const UserDetailsResponseModel&,
                          std::int32_t) override {}
    void SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message) override {
        _log->calls.push_back("private " + toUser.user_id + " " + message);
    }
    void Blockuser(const std::string& id) override { _log->calls.push_back("block " + id); }
    void Deleteuser(const std::string& id) override { _log->calls.push_back("forget " + id); }

private:
    void Add(const std::string& what, const std::vector<std::string>& channels) {
        // Joins the call and its channels with spaces, for example "unsubscribe zarvoContestGroup
        // zarvoGroup".
        std::string line = what;
        for (const auto& channel : channels) line += " " + channel;
        _log->calls.push_back(line);
    }
    std::shared_ptr<ChatLog> _log;
};

TEST_F(TutorialsAndChatTest, ChatHooksSendPrivatelyOnlyWhenAskedLeaveChannelsAndDeleteAHistory) {
    HoldUser("Email");
    auto log = std::make_shared<ChatLog>();
    ChatService::Current().SetSession(std::make_unique<RecordingChatSession>(log));
    UserDetailsResponseModel friendUser;
    friendUser.user_id = "u2";

    // With false as the last argument nothing is sent, so "kept" must be missing from the log.
    ChatService::Current().SendPrivateMessage(friendUser, "kept", false);
    ChatService::Current().SendPrivateMessage(friendUser, "hi", true);
    // Deleting a history has two sides: the session forgets and then blocks the user, and the
    // server gets a DELETE for the pair of ids, the held user's first.
    ChatService::Current().DeleteChatHistory("u2");
    Frames(1);
    EXPECT_EQ(CountRequests("http://test/chat/u1/u2"), 1);
    bool deleted = false;
    for (const auto& request : http->Requests())
        deleted |= request.url == "http://test/chat/u1/u2" && request.method == HttpMethod::Delete;
    EXPECT_TRUE(deleted);

    ChatService::Current().UnsubscribeChat({"zarvoContestGroup", "zarvoGroup"});
    // Leaving the channels ends the whole session: unsubscribe first, then disconnect, then the
    // service lets go of it.
    EXPECT_EQ(ChatService::Current().Session(), nullptr);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"private u2 hi", "forget u2", "block u2",
                                                    "unsubscribe zarvoContestGroup zarvoGroup",
                                                    "disconnect disconnect by client logic"}));

    // Without a session the hooks do nothing but the server's history request.
    ChatService::Current().UnsubscribeChat({"zarvoGroup"});
    ChatService::Current().SendPrivateMessage(friendUser, "lost", true);
    ChatService::Current().DeleteChatHistory("u3");
    Frames(1);
    // Still the five lines from before: neither the message nor the second deletion reached the
    // old session.
    EXPECT_EQ(log->calls.size(), 5u);
    EXPECT_EQ(CountRequests("http://test/chat/u1/u3"), 1);
}

}  // namespace
}  // namespace game::testing
