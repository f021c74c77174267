/*
 * Checks how a DataHandler fetches, merges and clears the user's record, the home modules, the
 * streak rewards and the onboarding step. A test gives the scripted HTTP client its replies first,
 * then calls the handler, then runs Frames(), after which the callbacks have been called and the
 * handler's public fields show the outcome. Those fields (userDataModel, modulesList,
 * streakRewards) are also written directly, to set the state a request starts from. The failure
 * tests matter as much as the good ones, because the operations differ in whether a failure
 * reaches the caller and in what stays held.
 */
#include "DataHandlerFixture.h"

#include "engine/device/Preferences.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {


const std::string USER_URL = "http://test/user/v4/user";

// The body is optional. A request without one reads as empty text, so a search in it fails the
// expectation instead of dereferencing nothing.
std::string BodyText(const engine::HttpRequest& request) {
    return request.body ? std::string(request.body->begin(), request.body->end()) : std::string();
}

// The address gets "?reg_coins=1" only when two conditions meet: the caller asks for the coins,
// and the held record is either missing or has the source "Guest". The last two cases leave out
// the first condition, the e-mail and social cases the second.
TEST_F(DataHandlerTest, TheSignUpBonusIsAskedForOnlyForNoRecordOrAGuest) {
    struct Case {
        const char* name;
        bool isCoinsNeed;
        std::optional<std::string> heldSource;  // none: no record held
        std::string url;
    };
    const std::vector<Case> cases = {
        {"no record", true, std::nullopt, USER_URL + "?reg_coins=1"},
        {"a guest", true, "Guest", USER_URL + "?reg_coins=1"},
        {"an e-mail user", true, "Email", USER_URL},
        {"a social user", true, "Social", USER_URL},
        {"not asked for", false, "Guest", USER_URL},
        {"not asked for, no record", false, std::nullopt, USER_URL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests pile up over the loop, so each case counts from where the one before ended.
        const std::size_t before = RequestCount();
        // Without this reset the last case, which needs no record, would still see the "Guest"
        // record of the case before it.
        dataHandler.userDataModel.reset();
        if (c.heldSource) dataHandler.userDataModel = User(0, 0, 1, *c.heldSource);
        // The request is counted before any frame runs, so it has to leave within this call. A
        // null callback is accepted here.
        dataHandler.GetUpdatedUserDetails(c.isCoinsNeed, nullptr);
        ASSERT_EQ(RequestCount(), before + 1);
        EXPECT_EQ(http->Requests().back().url, c.url);
        Frames();
    }
}

// On success the caller gets the parsed record and the held one is replaced: coins go from 10 to
// 750. On failure the caller is still answered, with an empty optional, and the held record stays
// as it was.
TEST_F(DataHandlerTest, ARefreshedRecordReplacesTheHeldOneAndAFailureKeepsIt) {
    dataHandler.userDataModel = User(10, 0, 1, "Email");
    // The "unknown" key is there to show that a key the record doesn't have does not spoil the
    // reply.
    http->Queue(engine::FakeReply::Text(
        Envelope(R"({"user_id":"u1","nick_name":"Bo","source":"Email","score":{"coins":750},"unknown":[1]})")));
    std::vector<std::optional<UserDetailsResponseModel>> answers;
    dataHandler.GetUpdatedUserDetails(true, [&](std::optional<UserDetailsResponseModel> user) {
        answers.push_back(std::move(user));
    });
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->nick_name, "Bo");
    EXPECT_EQ(dataHandler.userDataModel->score.coins, 750);

    // Three ways to fail: a reply with an error status, a well-formed envelope whose score is text
    // instead of an object, and an empty body.
    const std::vector<engine::FakeReply> failures = {
        engine::FakeReply::Text(R"({"status":400,"message":"no"})"),
        engine::FakeReply::Text(Envelope(R"({"score":"lots"})")),
        engine::FakeReply::Text(""),
    };
    for (const auto& failure : failures) {
        http->Queue(failure);
        dataHandler.GetUpdatedUserDetails(true, [&](std::optional<UserDetailsResponseModel> user) {
            answers.push_back(std::move(user));
        });
        Frames();
    }
    // One success and three failures make four answers, so the loop below starts at index 1 to
    // skip the success.
    ASSERT_EQ(answers.size(), 4u);
    for (std::size_t i = 1; i < answers.size(); ++i) EXPECT_FALSE(answers[i]) << i;
    EXPECT_EQ(dataHandler.userDataModel->nick_name, "Bo");
    EXPECT_EQ(dataHandler.userDataModel->score.coins, 750);
}

// A refresh that left the server before a tour step confirmed since keeps the held step; one that
// ends the tour, or is further along, is taken.
TEST_F(DataHandlerTest, ARefreshedRecordNeverTakesTheRunningTourBack) {
    struct Case {
        const char* name;
        int heldDone, heldStep;
        const char* reply;  // the record's tour fields
        int done, step;     // what is held after the refresh
    };
    // The held and received steps are compared only while the tour runs. Step 5 against a reply of
    // 4 stays 5, and step 4 against 5 becomes 5. A reply with on_boarding_v2 at 1 is taken even
    // though its step drops from 5 to 0.
    const Case cases[] = {
        {"an older step", 0, 5, R"("on_boarding_v2":0,"on_boarding_step_count_v2":4)", 0, 5},
        {"a later step", 0, 4, R"("on_boarding_v2":0,"on_boarding_step_count_v2":5)", 0, 5},
        {"the tour ended", 0, 5, R"("on_boarding_v2":1,"on_boarding_step_count_v2":0)", 1, 0},
        {"after the tour", 1, 11, R"("on_boarding_v2":1,"on_boarding_step_count_v2":11)", 1, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataHandler.userDataModel = User();
        dataHandler.userDataModel->on_boarding_v2 = c.heldDone;
        dataHandler.userDataModel->on_boarding_step_count_v2 = c.heldStep;
        // The reply text is pasted together: the fixed part ends in a comma and the closing brace
        // is added after c.reply, so a case must supply at least one field.
        http->Queue(engine::FakeReply::Text(Envelope(std::string(R"({"user_id":"u1","source":"Guest",)") + c.reply + "}")));
        dataHandler.GetUpdatedUserDetails(false, nullptr);
        Frames();
        EXPECT_EQ(dataHandler.userDataModel->on_boarding_v2, c.done);
        EXPECT_EQ(dataHandler.userDataModel->on_boarding_step_count_v2, c.step);
    }
}

// Names are matched by module id. Module 1 has no entry and module 3 only an unavailable one, so
// both stay nameless and are dropped. Module 4 keeps the name ALBUM it already had, as its own
// entry is unavailable and cannot blank it.
TEST_F(DataHandlerTest, ModulesTakeTheirNamesFromAvailableEntriesAndNamelessOnesAreDropped) {
    dataHandler.modulesList = std::vector<Modules>{
        {"", 1, 1, 2, true}, {"", 2, 3, 1, true}, {"", 3, 5, 3, true}, {"ALBUM", 4, 1, 4, true}};
    dataHandler.SetModuleName({
        {2, "STORE", 1},
        {2, "SECOND ENTRY", 1},  // only the first entry of an id counts
        {3, "HIDDEN", 0},        // not available: renames nothing
        {4, "", 0},
    });
    ASSERT_TRUE(dataHandler.modulesList);
    ASSERT_EQ(dataHandler.modulesList->size(), 2u);
    EXPECT_EQ((*dataHandler.modulesList)[0].nm, "STORE");
    EXPECT_EQ((*dataHandler.modulesList)[0].mod_id, 2);
    EXPECT_EQ((*dataHandler.modulesList)[1].nm, "ALBUM");
}

// The reply lists names and modules apart, joined where mod_id equals uniq_no. Module 9 has no
// matching name and is dropped although its ord of 0 would put it first. The rest are sorted by
// ord: STORE 1, QUESTS 2, TRADES 3.
TEST_F(DataHandlerTest, GetModulesNamesSortsAndUnlocksTheClaimedOnes) {
    http->Script(engine::HttpMethod::Get, "http://test/modules", engine::FakeReply::Text(R"({"status":200,"ts":1,
        "data":{"_id":"x","cnty_code":"US",
          "available_modules":[{"uniq_no":1,"nm":"QUESTS","status":1},{"uniq_no":2,"nm":"STORE","status":1},
                               {"uniq_no":3,"nm":"TRADES","status":1}],
          "modules":[{"nm":"","mod_id":3,"level":5,"ord":3},{"nm":"","mod_id":1,"level":1,"ord":2},
                     {"nm":"","mod_id":2,"level":1,"ord":1},{"nm":"","mod_id":9,"level":1,"ord":0}]}})"));
    std::vector<std::vector<Modules>> answers;
    dataHandler.GetModules([&](const std::vector<Modules>& modules) { answers.push_back(modules); });
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 3u);
    EXPECT_EQ(answers[0][0].nm, "STORE");
    EXPECT_EQ(answers[0][1].nm, "QUESTS");
    EXPECT_EQ(answers[0][2].nm, "TRADES");
    // The reply says nothing about isLocked, so the modules keep the locked default.
    for (const Modules& module : answers[0]) EXPECT_TRUE(module.isLocked) << module.nm;

    EXPECT_TRUE(dataHandler.GetModuleList()->at(0).isLocked);  // no record held: nothing claimed
    dataHandler.userDataModel = User();
    // Ids 3 and 1 unlock TRADES and QUESTS whatever their order here, and 42 matches no held
    // module and is ignored.
    dataHandler.userDataModel->modules_claimed = std::vector<int>{3, 1, 42};
    // The claims are applied when the list is asked for. The record arrived after the modules were
    // fetched, and no second request is needed to see its effect.
    const auto list = dataHandler.GetModuleList();
    ASSERT_TRUE(list);
    EXPECT_TRUE((*list)[0].isLocked);   // STORE, not claimed
    EXPECT_FALSE((*list)[1].isLocked);  // QUESTS
    EXPECT_FALSE((*list)[2].isLocked);  // TRADES
}

// Unlike GetUpdatedUserDetails, GetModules does not call back on failure, so a caller must not
// wait for its callback to learn that the request ended.
TEST_F(DataHandlerTest, AFailedModuleRequestCallsNothingAndKeepsTheList) {
    dataHandler.modulesList = std::vector<Modules>{{"ALBUM", 4, 1, 4, true}};
    http->Queue(engine::FakeReply::Text(R"({"status":403,"message":"no"})"));
    int calls = 0;
    dataHandler.GetModules([&](const std::vector<Modules>&) { ++calls; });
    Frames();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(dataHandler.modulesList);
    EXPECT_EQ(dataHandler.modulesList->size(), 1u);
}

TEST_F(DataHandlerTest, ClearDataAndResetHomeModulesForgetWhatTheLoginSceneAndTheTourNeedForgotten) {
    EXPECT_FALSE(dataHandler.GetModuleList());  // not fetched
    dataHandler.ResetHomeModules();             // nothing to reset

    // ResetHomeModules builds its preference keys from the names in this list, as
    // "ModuleWasUnlocked" plus the name. The key for OTHER therefore survives, and the reset has
    // to come before ClearData, which drops the list.
    dataHandler.modulesList = std::vector<Modules>{{"STORE", 2, 1, 1, true}, {"ALBUM", 4, 1, 2, true}};
    auto& preferences = engine::Preferences::Instance();
    preferences.SetInt("ModuleWasUnlockedSTORE", 1);
    preferences.SetInt("ModuleWasUnlockedOTHER", 1);
    dataHandler.ResetHomeModules();
    EXPECT_FALSE(preferences.HasKey("ModuleWasUnlockedSTORE"));
    EXPECT_TRUE(preferences.HasKey("ModuleWasUnlockedOTHER"));

    dataHandler.streakRewards = std::vector<StreakDailyRewardModel>(2);
    dataHandler.userDataModel = User();
    dataHandler.userDataModel->modules_claimed = std::vector<int>{2};
    // ClearData leaves each field in a different state: modulesList holds no value, streakRewards
    // holds an empty list, and the user's record stays but loses its modules_claimed.
    dataHandler.ClearData();
    EXPECT_FALSE(dataHandler.modulesList);
    ASSERT_TRUE(dataHandler.streakRewards);
    EXPECT_TRUE(dataHandler.streakRewards->empty());
    EXPECT_FALSE(dataHandler.userDataModel->modules_claimed);
}

// With days already held, the call neither sends a request nor calls back, so such a caller reads
// the days through GetStreakRewards.
TEST_F(DataHandlerTest, StreakRewardsAreFetchedOnlyWhenNoneAreHeldAndKeptInOrder) {
    dataHandler.streakRewards = std::vector<StreakDailyRewardModel>{{"DAY 1", 1, true, false, {}}};
    int calls = 0;
    dataHandler.OnStreakRewardAPI([&](const std::vector<StreakDailyRewardModel>&) { ++calls; });
    Frames();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RequestCount(), 0u);

    // An empty list counts as none held, so the same call now goes to the server.
    dataHandler.streakRewards->clear();
    // The orders arrive as 3, 1, 2, 1. A1 and A2 share order 1 and must keep the sequence of the
    // reply, which calls for a stable sort.
    http->Queue(engine::FakeReply::Text(R"({"status":200,"ts":5,"data":[
        {"name":"C","order":3},{"name":"A1","order":1},{"name":"B","order":2},{"name":"A2","order":1,
         "rewards":[{"value":50,"type":"COINS","count":1,"meta_id":""}]}]})"));
    std::vector<StreakDailyRewardModel> received;
    dataHandler.OnStreakRewardAPI([&](const std::vector<StreakDailyRewardModel>& days) {
        ++calls;
        received = days;
    });
    Frames();
    EXPECT_EQ(calls, 1);
    std::vector<std::string> names;
    for (const auto& day : received) names.push_back(day.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A1", "A2", "B", "C"}));
    ASSERT_EQ(received[1].rewards.size(), 1u);
    EXPECT_EQ(received[1].rewards[0].RewardType(), CommonRewardType::Coins);
    EXPECT_EQ(dataHandler.GetStreakRewards()->size(), 4u);
}

// After a failure the list exists but is empty. As empty counts as none held, a later call can ask
// the server again.
TEST_F(DataHandlerTest, AFailedStreakRequestLeavesAnEmptyListAndCallsNothing) {
    http->Queue(engine::FakeReply::Text("not json"));
    int calls = 0;
    dataHandler.OnStreakRewardAPI([&](const std::vector<StreakDailyRewardModel>&) { ++calls; });
    Frames();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(dataHandler.streakRewards);
    EXPECT_TRUE(dataHandler.streakRewards->empty());
}

TEST_F(DataHandlerTest, TheOnboardingStepIsSentAsTheAttributesFieldInOrder) {
    http->Queue(engine::FakeReply::Text(R"({"status":200,"message":"ok","timestamp":"1700000000"})"));
    http->Queue(engine::FakeReply::Text(R"({"status":500,"message":"down"})"));
    std::vector<bool> answers;
    // The first three arguments become on_boarding_v2, on_boarding_step_count_v2 and source in the
    // JSON checked below. The two replies are matched to the calls in order: status 200 answers
    // true, status 500 answers false.
    dataHandler.UpdateUserDetailsToServer(0, 3, "Guest", true, [&](bool ok) { answers.push_back(ok); });
    dataHandler.UpdateUserDetailsToServer(1, 4, "Email", false, [&](bool ok) { answers.push_back(ok); });
    Frames();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    ASSERT_EQ(RequestCount(), 2u);
    const engine::HttpRequest& request = http->Requests()[0];
    EXPECT_EQ(request.method, engine::HttpMethod::Put);
    EXPECT_EQ(request.url, "http://test/user/v5/user");
    const std::string body = BodyText(request);
    // Only the header end, the blank line and the JSON of the "attributes" field are matched, so
    // the rest of the multipart body may vary.
    EXPECT_NE(body.find("name=\"attributes\"\r\n\r\n"
                        R"({"on_boarding_v2":0,"on_boarding_step_count_v2":3,"source":"Guest"})"),
              std::string::npos)
        << body;
}

TEST_F(DataHandlerTest, AReplyAfterTheHandlerIsGoneStillAnswersTheCallerOnceWithNothing) {
    // This handler lives on the heap so that the test can destroy it between request and reply,
    // which it cannot do with the fixture's own handler.
    auto handler = std::make_unique<DataHandler>(hub);
    http->Queue(engine::FakeReply::Text(Envelope(R"({"user_id":"u1"})")));
    std::vector<std::optional<UserDetailsResponseModel>> answers;
    handler->GetUpdatedUserDetails(false, [&](std::optional<UserDetailsResponseModel> user) {
        answers.push_back(std::move(user));
    });
    handler.reset();
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    // The reply itself is a good record, yet the caller gets an empty optional, because the
    // handler that would have stored it no longer exists. The callback must still come exactly
    // once.
    EXPECT_FALSE(answers[0]);
}

}  // namespace
}  // namespace game::testing
