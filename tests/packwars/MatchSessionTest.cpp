#include "packwars/BattleMatchFixture.h"

#include "src/packwars/session/MatchSession.h"

#include "engine/services/StandInRooms.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::RoomDisconnectCause;

// One app: its session, its match and the servers and scene around both.
struct App : FakeBattleHost, MatchSessionHost {
    App(const std::string& id, const std::string& meta) : userId(id), packMeta(meta) {}

    // -- the match's room side goes through the session
    bool IsMasterClient() const override { return session.IsMasterClient(); }
    void SetPlayerProperty(const std::string& key, const std::string& value) override { session.SetLocalProperty(key, value); }
    void SendBattleId(const std::string& id) override { session.SendBattleId(id); }
    void SendCard(const std::string& message) override { session.OnMyCardConfirmed(message); }
    void SendCardsExchanged(EBattleStatus result) override { session.OnCardsExchageSuccess(result); }
    void SendClientContinuingWithBot() override { session.SendClientContinuingWithBotToMaster(); }
    void CheckTurnCompletionAtMaster() override { session.CheckTurnCompletedAtMasterEnd(); }

    // -- MatchSessionHost
    void GetServerTimeStamp(std::function<void(bool, std::int64_t)> done) override { done(timeOk, serverSeconds * 1000); }
    void CheckConnectivity(std::function<void(bool)> done) override { done(online); }
    void LoadLandingScreen() override { ++landings; }
    bool IsTutorialDue() const override { return tutorialDue; }
    void ShowLobby(bool shown) override { lobbyShown = shown; }
    void LobbySetData() override { lobbyTexts.push_back("CONNECTING..."); }
    void LobbySetInfoText(const std::string& text) override {
        if (lobbyTexts.empty() || lobbyTexts.back() != text) lobbyTexts.push_back(text);
    }
    void LobbySetTimer(double remaining, double) override { waitShown = static_cast<int>(remaining); }
    void LobbySetOpponentData(const std::string& name, const std::string&) override { lobbyOpponent = name; }
    void SwitchTab(int index) override { tabs.push_back(index); }
    void ShowNetworkAlert() override { alerts.push_back(MatchSession::CONNECTION_ERROR); }
    void RemoveAlert() override { ++alertsRemoved; }
    void StartBattle(bool pvp) override {
        battles.push_back(pvp ? "pvp" : "bot");
        match.Connect(pvp, {"P-" + userId, packMeta, "BR"}, userId, userId);
    }
    void UpdateOpponentUserData(const std::map<std::string, std::string>& properties) override {
        match.UpdateOpponentUserData(properties);
    }
    void OnRoomLeft(bool local) override { match.OnRoomLeft(local); }
    void UpdateBattleTimer(bool pause) override { match.PauseTurnTimer(pause); }
    bool IsGameCompleted() const override { return match.IsGameCompleted(); }
    bool IsBotPlaying() const override { return match.IsBotPlaying(); }

    void Init() { session.Init({"P-" + userId, packMeta, "BR"}, {userId, "nick " + userId, "pic-" + userId}); }
    void Tick(double seconds) {
        session.Tick(seconds);
        match.Tick(seconds);
    }
    // On this app's turn: the first card left, and on an opening card speed and power.
    bool PlayIfMyTurn() {
        if (!match.IsMyTurn() || match.IsUserCardConfirmed() || match.TurnSecondsLeft() < 3 || match.GetMyCards().empty())
            return false;
        match.CardSelected(match.GetMyCards().front().card_id);
        if (match.CurrentHandState() == ECardHandState::FirstHandCard) {
            match.ToggleParameter(ECardParameter::speed);
            match.ToggleParameter(ECardParameter::power);
        }
        match.OnCardConfirmed();
        return match.IsUserCardConfirmed();
    }

    std::string userId, packMeta;
    bool timeOk = true, tutorialDue = false, lobbyShown = false;
    std::int64_t serverSeconds = 1'000'000;
    std::vector<std::string> lobbyTexts, battles;
    std::string lobbyOpponent;
    std::vector<int> tabs;
    int waitShown = -1, alertsRemoved = 0;
    MatchSession session{*this, 7};
    BattleMatch match{*this, {"Bot"}, 3};
};

struct MatchSessionTest : ::testing::Test {
    MatchSessionTest() {
        engine::RoomService::SetFactory(engine::StandInRooms::FactoryOn(network));
        // Both apps see one deal from the server: user one is whoever created the battle.
        b.userOne = a.userOne;
        b.userTwo = a.userTwo;
        for (App* app : {&a, &b}) app->session.SetMatch(&app->match);
    }
    ~MatchSessionTest() override { engine::RoomService::SetFactory(nullptr); }

    void Pump(double seconds) {
        const double step = 1.0 / 30;
        for (double t = 0; t < seconds; t += step) {
            a.Tick(step);
            b.Tick(step);
        }
    }

    std::shared_ptr<engine::StandInRoomNetwork> network = std::make_shared<engine::StandInRoomNetwork>();
    App a{"A", "M1"};
    App b{"B", "M1"};
};

TEST_F(MatchSessionTest, TwoSessionsMatchByPackAndPlayFiveRoundsToTheSummary) {
    a.Init();
    Pump(1.2);
    EXPECT_TRUE(a.session.IsWaiting());
    EXPECT_EQ(a.waitShown, 14);
    b.Init();
    Pump(1);
    ASSERT_EQ(a.battles, std::vector<std::string>{"pvp"});
    ASSERT_EQ(b.battles, std::vector<std::string>{"pvp"});
    EXPECT_EQ(network->RoomCount(), 1);
    EXPECT_TRUE(a.session.IsMasterClient());
    EXPECT_FALSE(b.session.IsMasterClient());
    EXPECT_EQ(a.lobbyOpponent, "NICK B");
    EXPECT_EQ(b.lobbyOpponent, "NICK A");
    EXPECT_EQ(a.lobbyTexts, (std::vector<std::string>{"CONNECTING...", MatchSession::FINDING, MatchSession::GET_READY}));
    EXPECT_EQ(a.created.size(), 1u);
    EXPECT_TRUE(b.created.empty());
    EXPECT_EQ(b.fetched, std::vector<std::string>{"B1"});

    for (int i = 0; i < 60 * 40 && (a.summaries.empty() || b.summaries.empty()); ++i) {
        a.PlayIfMyTurn();
        b.PlayIfMyTurn();
        Pump(0.25);
    }
    EXPECT_EQ(a.summaries, std::vector<std::string>{"B1"});
    EXPECT_EQ(b.summaries, std::vector<std::string>{"B1"});
    // Only the master posts, one round at a time, and nobody took over a bot.
    ASSERT_EQ(a.exchanged.size(), 5u);
    EXPECT_TRUE(b.exchanged.empty());
    EXPECT_FALSE(a.match.IsBotPlaying());
    EXPECT_FALSE(b.match.IsBotPlaying());
    for (int round = 0; round < 5; ++round) EXPECT_EQ(a.exchanged[round]["attributes"]["round"], round + 1) << round;
    const WarDetails& left = a.match.GetWarDetails();
    const WarDetails& right = b.match.GetWarDetails();
    EXPECT_EQ(left.currentRound, 5);
    EXPECT_EQ(right.currentRound, 5);
    EXPECT_EQ(left.winRounds, right.lostRounds);
    EXPECT_EQ(left.lostRounds, right.winRounds);
    EXPECT_EQ(left.drawRounds, right.drawRounds);
    EXPECT_TRUE(a.alerts.empty());
    EXPECT_TRUE(b.alerts.empty());
}

TEST_F(MatchSessionTest, PacksOfAnotherKindNeverShareARoomAndEachPlaysTheBotAfterTheWait) {
    b.packMeta = "M2";
    a.Init();
    b.Init();
    Pump(1);
    EXPECT_EQ(network->RoomCount(), 2);
    Pump(13.5);
    EXPECT_TRUE(a.battles.empty());
    Pump(1);
    EXPECT_EQ(a.battles, std::vector<std::string>{"bot"});
    EXPECT_EQ(b.battles, std::vector<std::string>{"bot"});
    // The session disconnected before the bot battle started.
    EXPECT_FALSE(a.session.IsConnected());
    EXPECT_FALSE(a.lobbyShown);
    EXPECT_EQ(network->RoomCount(), 0);
}

TEST_F(MatchSessionTest, ASecondPlayerAtSecondFourteenIsSeenByTheWait) {
    a.Init();
    Pump(14);
    EXPECT_TRUE(a.battles.empty());
    b.Init();
    Pump(0.9);
    EXPECT_EQ(a.battles, std::vector<std::string>{"pvp"});
    EXPECT_EQ(b.battles, std::vector<std::string>{"pvp"});
    EXPECT_FALSE(a.session.IsWaiting());
    Pump(2);
    EXPECT_EQ(a.battles.size(), 1u);
}

TEST_F(MatchSessionTest, BackFromTheBackgroundTheWaitGoesOnOrEnds) {
    struct Case {
        int awaySeconds;
        bool waiting;
        std::vector<std::string> battles;
        int landings;
    };
    const std::vector<Case> cases = {{10, true, {}, 0}, {20, false, {"bot"}, 0}, {50, false, {}, 1}};
    for (const Case& c : cases) {
        App app("A", "M1");
        app.session.SetMatch(&app.match);
        app.Init();
        for (int i = 0; i < 5; ++i) app.Tick(0.1);
        ASSERT_TRUE(app.session.IsWaiting()) << c.awaySeconds;
        app.serverSeconds += c.awaySeconds;
        app.session.OnResume();
        EXPECT_EQ(app.session.IsWaiting(), c.waiting) << c.awaySeconds;
        app.Tick(0.1);
        EXPECT_EQ(app.battles, c.battles) << c.awaySeconds;
        EXPECT_EQ(app.landings, c.landings) << c.awaySeconds;
        if (c.waiting) {
            // 5 s left of the wait: the bot battle comes then, not 15 s later.
            for (int i = 0; i < 45; ++i) app.Tick(0.1);
            EXPECT_TRUE(app.battles.empty());
            for (int i = 0; i < 10; ++i) app.Tick(0.1);
            EXPECT_EQ(app.battles, std::vector<std::string>{"bot"});
        }
    }
}

TEST_F(MatchSessionTest, AClientWithoutLoadRoomLeavesAndOpensARoomOfItsOwn) {
    a.Init();
    Pump(1);
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::Drop);
    b.Init();
    Pump(1.5);
    EXPECT_EQ(b.session.ReconnectCount(), 0);
    Pump(1);
    EXPECT_EQ(b.session.ReconnectCount(), 1);
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::None);
    Pump(1);
    // B created its own room and waits in it as its master.
    EXPECT_TRUE(b.session.IsMasterClient());
    EXPECT_TRUE(b.session.IsWaiting());
    EXPECT_EQ(network->RoomCount(), 2);
    EXPECT_TRUE(b.battles.empty());
}

TEST_F(MatchSessionTest, ALoneUserWhoseServerClockFailsIsToldAndSentBack) {
    a.timeOk = false;
    a.Init();
    Pump(1);
    EXPECT_FALSE(a.session.IsWaiting());
    Pump(28.5);
    EXPECT_TRUE(a.alerts.empty());
    EXPECT_EQ(a.landings, 0);
    Pump(1);
    EXPECT_EQ(a.alerts, std::vector<std::string>{MatchSession::CONNECTION_ERROR});
    EXPECT_EQ(a.landings, 1);
    EXPECT_FALSE(a.session.IsConnected());
    EXPECT_FALSE(a.lobbyShown);
    EXPECT_TRUE(a.battles.empty());
}

TEST_F(MatchSessionTest, ATakenRoomNameIsTriedAgainWithAnother) {
    network->FailNextJoin();
    network->FailNextCreate();
    a.Init();
    Pump(1);
    EXPECT_EQ(network->RoomCount(), 1);
    EXPECT_TRUE(a.session.IsWaiting());
}

TEST_F(MatchSessionTest, OnlyTheServicesOwnFailuresSendTheSceneBack) {
    struct Case {
        RoomDisconnectCause cause;
        int landings;
    };
    const std::vector<Case> cases = {{RoomDisconnectCause::Exception, 1},
                                     {RoomDisconnectCause::ServerTimeout, 1},
                                     {RoomDisconnectCause::MaxCcuReached, 1},
                                     {RoomDisconnectCause::OperationLimitExceeded, 1},
                                     {RoomDisconnectCause::DisconnectByClientLogic, 0}};
    for (const Case& c : cases) {
        App app("A", "M1");
        app.session.SetMatch(&app.match);
        app.Init();
        for (int i = 0; i < 5; ++i) app.Tick(0.1);
        ASSERT_TRUE(app.session.IsConnected());
        app.session.OnDisconnected(c.cause);
        EXPECT_EQ(app.landings, c.landings) << static_cast<int>(c.cause);
    }
}

TEST_F(MatchSessionTest, WhileTheTutorialIsDueTheBotBattleStartsWithoutTheService) {
    a.tutorialDue = true;
    a.Init();
    Pump(0.5);
    EXPECT_EQ(a.tabs, std::vector<int>{1});
    EXPECT_EQ(a.battles, std::vector<std::string>{"bot"});
    EXPECT_FALSE(a.session.IsConnected());
    EXPECT_EQ(network->RoomCount(), 0);
}

}  // namespace
}  // namespace game::testing
