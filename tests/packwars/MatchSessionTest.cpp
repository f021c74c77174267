/*
 * Runs whole apps, each a session and a match, against an in-memory room network, from the lobby
 * to the battle's summary. Init starts a session; the ticks that Pump sends to both apps then move
 * connecting, waiting and playing along, so time here is simulated and the tests choose the moment
 * of each event. Two apps with the same kind of pack end up in one room, where the one that opened
 * it is master, while an app left alone falls back to the bot or the landing screen. The tests
 * read the outcome from what each App recorded of its host calls.
 */
#include "packwars/MatchSessionFixture.h"

#include "engine/services/StandInRooms.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::RoomDisconnectCause;

// Two apps, A and B, on one network with packs of the same kind. Neither is started: each test
// calls Init itself, after setting up whatever fault or delay it needs.
struct MatchSessionTest : ::testing::Test {
    MatchSessionTest() {
        // The factory is static, shared by the whole process, so it has to be in place before a
        // session connects. The members are already built when this body runs, which is why
        // network can be passed here.
        engine::RoomService::SetFactory(engine::StandInRooms::FactoryOn(network));
        PairUp(a, b);
    }
    // Takes the factory out again, so a later test does not end up on this test's network.
    ~MatchSessionTest() override { engine::RoomService::SetFactory(nullptr); }

    void Pump(double seconds) { PumpBoth(a, b, seconds); }

    std::shared_ptr<engine::StandInRoomNetwork> network = std::make_shared<engine::StandInRoomNetwork>();
    App a{"A", "M1"};
    App b{"B", "M1"};
};

TEST_F(MatchSessionTest, TwoSessionsMatchByPackAndPlayFiveRoundsToTheSummary) {
    a.Init();
    Pump(1.2);
    EXPECT_TRUE(a.session.IsWaiting());
    // The fixture cuts the remaining time to whole seconds, so 14 means at least 14 but under 15
    // seconds of the 15 were left when the lobby was last told.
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
    // The battle's screen is not left under the lobby.
    EXPECT_FALSE(a.lobbyShown);
    EXPECT_FALSE(b.lobbyShown);
    // Only the master creates the battle. The other app learns the id B1 through the room and
    // fetches the cards by it.
    EXPECT_EQ(a.created.size(), 1u);
    EXPECT_TRUE(b.created.empty());
    EXPECT_EQ(b.fetched, std::vector<std::string>{"B1"});

    // The players act on their own turns until both have asked for the summary; the helper's
    // default limit of 600 simulated seconds keeps a stuck battle from looping forever.
    ASSERT_TRUE(PlayUntilBothSummaries(a, b, [this](double seconds) { Pump(seconds); })) << "both apps reached the summary";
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
    // Each app counts from its own side, so one's wins must be the other's losses, while draws
    // agree.
    EXPECT_EQ(left.winRounds, right.lostRounds);
    EXPECT_EQ(left.lostRounds, right.winRounds);
    EXPECT_EQ(left.drawRounds, right.drawRounds);
    EXPECT_TRUE(a.alerts.empty());
    EXPECT_TRUE(b.alerts.empty());
}

TEST_F(MatchSessionTest, AnOpeningCardThatOvertakesTheDealIsPlayedOnceTheDealComes) {
    a.Init();
    Pump(1);
    // Set before Init, because b asks for its deal as soon as the battle starts.
    b.holdFetch = true;
    b.Init();
    Pump(1);
    ASSERT_TRUE(a.match.IsMyTurn());
    // Shows that b has asked for the deal and has no reply yet; without this the card below would
    // overtake nothing.
    ASSERT_TRUE(b.heldFetch);
    a.match.CardSelected("u1");
    a.match.ToggleParameter(ECardParameter::speed);
    a.match.ToggleParameter(ECardParameter::power);
    a.match.OnCardConfirmed();
    Pump(0.5);
    // The card's message has had half a second to arrive, yet b shows no opponent card while its
    // own deal is missing.
    EXPECT_FALSE(b.match.OpponentCard());
    b.ReleaseFetch();
    Pump(0.5);
    ASSERT_TRUE(b.match.OpponentCard());
    EXPECT_EQ(b.match.OpponentCard()->card_id, "u1");
    EXPECT_TRUE(b.match.IsMyTurn());
    // The parameters chosen with the early card are kept too, not just the card.
    EXPECT_EQ(b.match.Parameters().First(), ECardParameter::speed);
}

TEST_F(MatchSessionTest, PacksOfAnotherKindNeverShareARoomAndEachPlaysTheBotAfterTheWait) {
    // Has to come before Init, which hands the pack's kind to the session.
    b.packMeta = "M2";
    a.Init();
    b.Init();
    Pump(1);
    EXPECT_EQ(network->RoomCount(), 2);
    // 14.5 seconds in all, just short of the 15-second wait; the next pump passes it.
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
    // The battle starts 14.9 seconds in, inside the last second of a's wait.
    Pump(0.9);
    EXPECT_EQ(a.battles, std::vector<std::string>{"pvp"});
    EXPECT_EQ(b.battles, std::vector<std::string>{"pvp"});
    EXPECT_FALSE(a.session.IsWaiting());
    // Runs past the moment the wait would have ended, to show that no bot battle follows the one
    // already started.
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
    // Against a wait of 15 seconds, 10 away leaves 5, 20 is past the end and brings the bot at
    // once, and 50 is too long for a battle, so the landing screen loads.
    const std::vector<Case> cases = {{10, true, {}, 0}, {20, false, {"bot"}, 0}, {50, false, {}, 1}};
    for (const Case& c : cases) {
        App app("A", "M1");
        // This app is made outside the fixture's pair, so PairUp has not given its session a
        // match.
        app.session.SetMatch(&app.match);
        app.Init();
        for (int i = 0; i < 5; ++i) app.Tick(0.1);
        ASSERT_TRUE(app.session.IsWaiting()) << c.awaySeconds;
        // Ticks do not move this server clock, so the whole jump counts as time away when OnResume
        // asks for it.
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
            // The earlier ticks reach 4.6 seconds after the resume, still short of the end; these
            // ten go beyond it.
            for (int i = 0; i < 10; ++i) app.Tick(0.1);
            EXPECT_EQ(app.battles, std::vector<std::string>{"bot"});
        }
    }
}

TEST_F(MatchSessionTest, AClientWithoutLoadRoomLeavesAndOpensARoomOfItsOwn) {
    a.Init();
    Pump(1);
    // Set once a already waits in its room, so it is b's joining that meets the fault.
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::Drop);
    b.Init();
    Pump(1.5);
    EXPECT_EQ(b.session.ReconnectCount(), 0);
    Pump(1);
    EXPECT_EQ(b.session.ReconnectCount(), 1);
    // Calls have to work again before b opens its new room, or the next attempt would be disturbed
    // as well.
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
    // 29.5 seconds in all. With no server time there is no countdown to end the stay, so a
    // separate limit of about 30 seconds does, and the next pump crosses it.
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
    // Each fault is asked for once and before Init: the first join fails, then the first create,
    // and the attempt after them has to succeed.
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
        // Called on the session directly, so each cause is tested without the network having to
        // produce it. DisconnectByClientLogic is the app's own leaving and must not send the user
        // back.
        app.session.OnDisconnected(c.cause);
        EXPECT_EQ(app.landings, c.landings) << static_cast<int>(c.cause);
        // In the lobby the user is told why it closed.
        EXPECT_EQ(app.alerts.size(), static_cast<std::size_t>(c.landings)) << static_cast<int>(c.cause);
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
