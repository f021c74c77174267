/*
 * Checks how the DataHandler keeps the local score and the level table. AddLocalUserScore changes
 * a counter, tells score listeners and the hub where the kind calls for it, and for XP asks the
 * hub for a later level check. CheckForLevelUp compares the XP with the end of the current level
 * and raises the level. GetLevelDetails fetches the table this relies on and keeps it in
 * levelDetails until Initialize drops it. Tests that loop over score or level cases build a hub
 * and handler for each case, so the records start empty.
 */
#include "DataHandlerFixture.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace game::testing {
namespace {

// One score event as a listener receives it. The value is the new total and not the change:
// spending 500 of 2000 coins gives 1500.
struct ScoreEvent {
    CommonRewardType kind;
    int value;
    bool operator==(const ScoreEvent&) const = default;
};

// Listens to the score event for as long as it lives.
struct ScoreListener {
    // The callback keeps the address of this object, so a listener has to stay where it was made
    // and must not be copied or moved.
    explicit ScoreListener(DataHandler& handler)
        : subscription(handler.OnScoreUpdate.Subscribe(
              [this](CommonRewardType kind, int value) { events.push_back({kind, value}); })) {}
    // Declared before the subscription, so it exists before the first event can arrive and is
    // destroyed after the subscription has ended.
    std::vector<ScoreEvent> events;
    engine::Subscription subscription;
};

// Levels 1..count, each 100 XP wide, handed over in reverse so the sorting shows.
std::vector<LevelsDetail> LevelTable(int count) {
    std::vector<LevelsDetail> levels;
    // Level 4, for instance, runs from 300 to 400. Neighbouring levels share a boundary value.
    for (int n = count; n >= 1; --n) levels.push_back({(n - 1) * 100, n * 100, n, "#FF8000"});
    return levels;
}


struct ScoreCase {
    const char* name;
    CommonRewardType type;
    int value;
    bool isCoinsDeduction;
    Score expected;
    std::vector<ScoreEvent> events;
    // Each entry holds the change, the coins held before it and the deduction flag.
    std::vector<RecordingHub::CoinsAnimation> animations;
    std::vector<std::string> analytics;
    // Also the expected number of XP moves, since earning XP asks the hub for both.
    int levelChecks;
};

TEST_F(DataHandlerTest, AddLocalUserScoreChangesOneCounterAndSaysWhatTheKindAsks) {
    // Start: level 3, 100 XP, 2000 coins, 4 cards, 5 packs, 6 boxes.
    auto start = [] {
        Score s;
        s.level = 3, s.xp_points = 100, s.coins = 2000, s.cards = 4, s.packs = 5, s.box = 6;
        return s;
    };
    // Applies one change to a fresh start score, so every other counter is expected to keep its
    // value.
    auto with = [&](auto change) {
        Score s = start();
        change(s);
        return s;
    };
    // Of these kinds, only coins and XP raise the score event. Spending coins animates but reports
    // no analytics. Adding 0 coins raises the event with the unchanged 2000 and does nothing else.
    // Packs, boxes, levels and cards change silently, and VIP and sleeves touch no counter.
    const std::vector<ScoreCase> cases = {
        {"spend coins", CommonRewardType::Coins, -500, true, with([](Score& s) { s.coins = 1500; }),
         {{CommonRewardType::Coins, 1500}}, {{-500, 2000, true}}, {}, 0},
        {"win coins", CommonRewardType::Coins, 300, false, with([](Score& s) { s.coins = 2300; }),
         {{CommonRewardType::Coins, 2300}}, {{300, 2000, false}}, {"CoinsAcquisition"}, 0},
        {"no coins", CommonRewardType::Coins, 0, false, start(), {{CommonRewardType::Coins, 2000}}, {}, {}, 0},
        {"xp", CommonRewardType::XP, 50, false, with([](Score& s) { s.xp_points = 150; }),
         {{CommonRewardType::XP, 150}}, {}, {"XPEarned"}, 1},
        {"packs", CommonRewardType::Pack, 2, false, with([](Score& s) { s.packs = 7; }), {}, {}, {}, 0},
        {"boxes", CommonRewardType::Box, -1, false, with([](Score& s) { s.box = 5; }), {}, {}, {}, 0},
        {"level", CommonRewardType::Level, 1, false, with([](Score& s) { s.level = 4; }), {}, {}, {}, 0},
        {"cards", CommonRewardType::Cards, 3, false, with([](Score& s) { s.cards = 7; }), {}, {}, {}, 0},
        {"vip", CommonRewardType::VIP, 1, false, start(), {}, {}, {}, 0},
        {"sleeves", CommonRewardType::Sleeves, 4, false, start(), {}, {}, {}, 0},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // These hide the fixture's hub and handler, so each case starts with empty records and
        // without an API handler.
        RecordingHub hub;
        DataHandler handler(hub);
        handler.userDataModel = User();
        handler.userDataModel->score = start();
        ScoreListener listener(handler);

        const Score returned = handler.AddLocalUserScore(c.type, c.value, "Store_Packs", c.isCoinsDeduction);

        const Score& held = handler.userDataModel->score;
        // The returned score and the stored record have to show the same counters.
        for (const Score* s : {&returned, &held}) {
            EXPECT_EQ(s->level, c.expected.level);
            EXPECT_EQ(s->xp_points, c.expected.xp_points);
            EXPECT_EQ(s->coins, c.expected.coins);
            EXPECT_EQ(s->cards, c.expected.cards);
            EXPECT_EQ(s->packs, c.expected.packs);
            EXPECT_EQ(s->box, c.expected.box);
        }
        EXPECT_EQ(listener.events, c.events);
        EXPECT_EQ(hub.coinAnimations, c.animations);
        std::vector<std::string> names;
        for (const auto& event : hub.analytics) names.push_back(event.name);
        EXPECT_EQ(names, c.analytics);
        EXPECT_EQ(static_cast<int>(hub.levelCheckDelays.size()), c.levelChecks);
        EXPECT_EQ(hub.xpMoves, c.levelChecks);
    }
}

TEST_F(DataHandlerTest, EarningNamesItsSourceInAnalyticsAndSchedulesTheLevelCheck) {
    dataHandler.userDataModel = User(100, 10);
    dataHandler.AddLocalUserScore(CommonRewardType::XP, 50, "Quest", false);
    dataHandler.AddLocalUserScore(CommonRewardType::Coins, 25, "DailyStreak", false);

    ASSERT_EQ(hub.analytics.size(), 2u);
    EXPECT_EQ(hub.analytics[0].name, "XPEarned");
    // Comparing the text also fixes the order of the keys, Source first.
    EXPECT_EQ(hub.analytics[0].parameters.dump(), R"({"Source":"Quest","Points":50})");
    EXPECT_EQ(hub.analytics[1].name, "CoinsAcquisition");
    EXPECT_EQ(hub.analytics[1].parameters.dump(), R"({"Source":"DailyStreak","Amount":25})");
    // A single entry, because the coins call schedules no check.
    EXPECT_EQ(hub.levelCheckDelays, std::vector<float>{1.5f});
}

TEST_F(DataHandlerTest, AddLocalUserScoreWithoutARecordOrPastTheLimitsIsSafe) {
    ScoreListener listener(dataHandler);
    // With no user record there is nothing to change: the answer is a score without coins, and
    // neither the listener nor the coin animation is called.
    const Score none = dataHandler.AddLocalUserScore(CommonRewardType::Coins, 10, "Store", false);
    EXPECT_EQ(none.coins, 0);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(hub.coinAnimations.empty());

    dataHandler.userDataModel = User(INT_MAX - 5);
    // INT_MAX - 5 + 100 does not fit an int, so the sum stops at INT_MAX. The next sum, INT_MAX +
    // INT_MIN, is -1, which fits and is stored without being raised to 0.
    dataHandler.AddLocalUserScore(CommonRewardType::Coins, 100, "Store", false);
    EXPECT_EQ(dataHandler.userDataModel->score.coins, INT_MAX);
    dataHandler.AddLocalUserScore(CommonRewardType::Coins, INT_MIN, "Store", true);
    EXPECT_EQ(dataHandler.userDataModel->score.coins, -1);
}

struct LevelCase {
    const char* name;
    int tableSize;  // 0: no table loaded
    int level;
    int xp;
    int expectedLevel;
};

TEST_F(DataHandlerTest, CheckForLevelUpRaisesOneLevelOnlyPastTheEndOfTheCurrentOne) {
    // A rise needs XP beyond end_xp of the current level and a next level in the table. Level 3
    // ends at 300, so 301 rises and 300 does not. 450 is past level 4's end of 400 as well, but
    // one call goes up one level, so catching up takes another call. Levels with no record, such
    // as 0 and 60, stay as they are.
    const std::vector<LevelCase> cases = {
        {"past the end of level 3", 50, 3, 301, 4},
        {"at the end of level 3", 50, 3, 300, 3},
        {"past two ends: one level a check", 50, 3, 450, 4},
        {"the last level has no successor", 50, 50, 1'000'000, 50},
        {"the level before the last", 50, 49, 4901, 50},
        {"no table", 0, 3, 1000, 3},
        {"level 0 has no record", 50, 0, 1000, 0},
        {"a level past the table", 50, 60, 1'000'000, 60},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHub hub;
        DataHandler handler(hub);
        if (c.tableSize > 0) {
            auto table = LevelTable(c.tableSize);
            // LevelTable counts down, and setting levelDetails directly skips the sorting done
            // after a fetch, so the table is put in ascending order by hand.
            std::reverse(table.begin(), table.end());
            handler.levelDetails = table;
        }
        handler.userDataModel = User(0, c.xp, c.level);
        // Initialize leaves this flag true, so it is lowered first to let a rise show.
        handler.isLevelUpdated = false;
        ScoreListener listener(handler);

        handler.CheckForLevelUp();

        EXPECT_EQ(handler.userDataModel->score.level, c.expectedLevel);
        const bool up = c.expectedLevel != c.level;
        EXPECT_EQ(handler.isLevelUpdated, up);
        EXPECT_EQ(listener.events.size(), up ? 1u : 0u);
        EXPECT_EQ(hub.levelUps.size(), up ? 1u : 0u);
        EXPECT_EQ(hub.levelFills, up ? 1 : 0);
        // The checks below read first elements, which exist only after a rise.
        if (!up) continue;
        EXPECT_EQ(listener.events[0], (ScoreEvent{CommonRewardType::Level, c.expectedLevel}));
        EXPECT_EQ(hub.sounds, std::vector<ESoundEffect>{ESoundEffect::level_Up});
        ASSERT_EQ(hub.analytics.size(), 1u);
        EXPECT_EQ(hub.analytics[0].name, "LevelUp");
        EXPECT_EQ(hub.analytics[0].parameters["NewLevel"], c.expectedLevel);
        // The table's #FF8000, read as bytes.
        EXPECT_EQ(hub.levelUps[0], engine::Color::FromBytes(255, 128, 0));
    }
}

TEST_F(DataHandlerTest, ALevelColourThatDoesNotReadLeavesTheLevelImagesAsTheyAre) {
    // The unreadable colour belongs to level 1, the one being left, while level 2 has a readable
    // one. The empty colour that reaches the hub therefore shows that the colour is taken from the
    // old level, and that a bad one does not stop the rise.
    dataHandler.levelDetails = std::vector<LevelsDetail>{{0, 100, 1, "not a colour"}, {100, 200, 2, "#00FF00"}};
    dataHandler.userDataModel = User(0, 101, 1);
    dataHandler.CheckForLevelUp();
    EXPECT_EQ(dataHandler.userDataModel->score.level, 2);
    ASSERT_EQ(hub.levelUps.size(), 1u);
    EXPECT_FALSE(hub.levelUps[0].has_value());
}

TEST_F(DataHandlerTest, GetLevelInfoAnswersOnlyForLevelsOfTheTable) {
    // No table is loaded yet, so even a valid number gets no answer.
    EXPECT_FALSE(dataHandler.GetLevelInfo(1));
    auto table = LevelTable(50);
    std::reverse(table.begin(), table.end());
    dataHandler.levelDetails = table;
    // The numbers just outside 1 to 50, and the int limits, where stepping by one can overflow.
    for (int level : {0, -1, 51, INT_MAX, INT_MIN}) EXPECT_FALSE(dataHandler.GetLevelInfo(level)) << level;
    ASSERT_TRUE(dataHandler.GetLevelInfo(1));
    EXPECT_EQ(dataHandler.GetLevelInfo(1)->level_number, 1);
    ASSERT_TRUE(dataHandler.GetLevelInfo(50));
    EXPECT_EQ(dataHandler.GetLevelInfo(50)->level_number, 50);
}

TEST_F(DataHandlerTest, GetLevelDetailsFetchesTheTableOnceSortedAndAnswersFromItAfterwards) {
    nlohmann::ordered_json levels = LevelTable(50);
    http->Script(engine::HttpMethod::Get, "http://test/catalogue/v2/levels",
                 engine::FakeReply::Text(Envelope(levels.dump())));
    std::vector<std::optional<LevelsDetail>> answers;
    dataHandler.GetLevelDetails(4, [&](std::optional<LevelsDetail> level) { answers.push_back(level); });
    // The first call has to wait for the reply, so the callback runs in a later frame and not
    // inside the call.
    EXPECT_TRUE(answers.empty());
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->level_number, 4);
    EXPECT_EQ(answers[0]->end_xp, 400);
    ASSERT_TRUE(dataHandler.levelDetails);
    // The reply listed level 50 first, so the table was sorted on arrival.
    EXPECT_EQ(dataHandler.levelDetails->front().level_number, 1);
    EXPECT_EQ(dataHandler.levelDetails->back().level_number, 50);

    // With the table held, the callback runs inside the call and no frame is needed. Level 51 is
    // answered with an empty value, and the request count stays at 1.
    dataHandler.GetLevelDetails(51, [&](std::optional<LevelsDetail> level) { answers.push_back(level); });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(RequestCount(), 1u);

    // Starts the handler over: the table goes, and the level flag is up again.
    dataHandler.Initialize(hub);
    EXPECT_FALSE(dataHandler.levelDetails);
    EXPECT_TRUE(dataHandler.isLevelUpdated);
}

TEST_F(DataHandlerTest, AFailedOrEmptyLevelTableCallsNothingAndTheNextCallAsksAgain) {
    // An empty list, an error status in the body, a page that is not JSON, a level number of the
    // wrong type and a lost connection all have to end the same way.
    const std::vector<engine::FakeReply> replies = {
        engine::FakeReply::Text(Envelope("[]")),
        engine::FakeReply::Text(R"({"status":500,"message":"down"})"),
        engine::FakeReply::Text("<html>bad gateway</html>", 502),
        engine::FakeReply::Text(Envelope(R"([{"level_number":"one"}])")),
        [] {
            engine::FakeReply down;
            down.connectionFailure = true;
            return down;
        }(),
    };
    int calls = 0;
    for (const auto& reply : replies) {
        http->Queue(reply);
        dataHandler.GetLevelDetails(1, [&](std::optional<LevelsDetail>) { ++calls; });
        // Lets each request finish before the next call is made.
        Frames();
    }
    // A failure does not run the callback at all, not even with an empty value. No table is kept
    // either, which is why each of the five calls sends a request of its own.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(dataHandler.levelDetails);
    EXPECT_EQ(RequestCount(), replies.size());
}

}  // namespace
}  // namespace game::testing
