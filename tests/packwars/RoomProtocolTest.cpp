/*
 * Plays two battle matches against each other over an in-memory room network to check the messages
 * between master and client. A match sends through its host, link and room client; on the other
 * side OnRemoteCall logs the call and passes it to that peer's link, which drives its match. Time
 * is virtual and moves only when a test pumps, servicing the room clients and ticking the matches.
 * Most tests first pump half a second so that the battle id has reached the client before anyone
 * plays.
 */
#include "packwars/BattleMatchFixture.h"

#include "src/packwars/match/BattleRoomLink.h"

#include "engine/services/StandInRooms.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game::testing {
namespace {

// One app of the two: its match, its room client and the link between them.
struct Peer : FakeBattleHost, engine::RoomListener {
    explicit Peer(std::shared_ptr<engine::StandInRoomNetwork> network) : rooms(*this, network) {}

    bool IsMasterClient() const override { return rooms.IsMasterClient(); }
    void SendBattleId(const std::string& id) override { link.SendBattleId(id); }
    void SendCard(const std::string& message) override { link.SendCard(message); }
    void SendCardsExchanged(EBattleStatus result) override { link.SendCardsExchanged(result); }
    void SendClientContinuingWithBot() override { link.SendClientContinuingWithBot(); }
    void CheckTurnCompletionAtMaster() override { link.CheckTurnCompletedAtMasterEnd(); }

    void OnJoinRandomFailed(int, const std::string&) override {}
    void OnJoinedRoom() override {}
    void OnLeftRoom() override {}
    // This is how a match learns that the other player has gone; the forfeit test depends on it.
    void OnPlayerLeftRoom(const engine::RoomPlayer&) override { match.OnRoomLeft(false); }
    void OnDisconnected(engine::RoomDisconnectCause) override {}
    void OnRemoteCall(const std::string& method, const std::vector<engine::RoomValue>& arguments, int) override {
        // Logged before the link handles it, so a call counts as heard even if the match then
        // ignores it.
        calls.push_back(method);
        received.push_back(arguments);
        link.Receive(method, arguments);
    }

    // Declaration order matters: the link is built from both the room client and the match, so it
    // comes last. The room client holds this peer as its listener, so a peer must stay where it
    // was built.
    engine::StandInRooms rooms;
    BattleMatch match{*this, {"Bot"}, 3};
    BattleRoomLink link{rooms, match};
    // Filled together with received, so the same index in both lists is the same call.
    std::vector<std::string> calls;
    std::vector<std::vector<engine::RoomValue>> received;  // each call's arguments
};

struct RoomProtocolTest : ::testing::Test {
    RoomProtocolTest() {
        // Both apps see the same deal: user one is the master.
        b.userOne = a.userOne;
        // Copied before the loop below rewrites a's cards, so b keeps the original user ids while
        // the master sees user two as "bot".
        b.userTwo = a.userTwo;
        for (Card& card : a.userTwo) card.user_id = "bot";
        a.rooms.ConnectUsingSettings("A");
        b.rooms.ConnectUsingSettings("B");
        // The join that follows names no room: it finds this one by the same PackId value and
        // size.
        a.rooms.CreateRoom("17", {2, {{"PackId", "M1"}}, {"PackId"}});
        b.rooms.JoinRandomRoom({{"PackId", "M1"}}, 2);
        // One step is enough to settle who is master before the matches connect.
        Pump(0);
        // Set before Connect because the master's create request names the opponent: PB and B come
        // back as utpid and utid.
        a.match.UpdateOpponentUserData({{"Nickname", "bee"}, {"UserId", "B"}, {"PackId", "PB"}});
        b.match.UpdateOpponentUserData({{"Nickname", "ay"}, {"UserId", "A"}, {"PackId", "PA"}});
        a.match.Connect(true, SamplePack(), "me", "A");
        b.match.Connect(true, SamplePack(), "bot", "B");
    }
    // The master leads round 1 with u1 on speed and power.
    void MasterOpens() {
        a.match.CardSelected("u1");
        a.match.ToggleParameter(ECardParameter::speed);
        a.match.ToggleParameter(ECardParameter::power);
        a.match.OnCardConfirmed();
    }
    void Pump(double seconds) {
        double t = 0;
        // The body runs before the test, so Pump(0) still does one full step of 1/60 s.
        do {
            a.rooms.Service();
            b.rooms.Service();
            a.match.Tick(1.0 / 60);
            b.match.Tick(1.0 / 60);
            t += 1.0 / 60;
        } while (t < seconds);
    }
    // Declared ahead of the peers, which take it in their initialisers.
    std::shared_ptr<engine::StandInRoomNetwork> network = std::make_shared<engine::StandInRoomNetwork>();
    Peer a{network};
    Peer b{network};
};

TEST_F(RoomProtocolTest, MasterCreatesAndTheClientLearnsTheId) {
    Pump(0.5);
    EXPECT_EQ(a.created.size(), 1u);
    EXPECT_TRUE(b.created.empty());
    EXPECT_EQ(a.created[0],
              R"({"attributes":{"uopid":"P1","uoid":"me","pmid":"M1","bnd":"BR","utpid":"PB","utid":"B","m_id":"me"}})");
    // The client hears the battle id first and the master's turn state second; the master hears
    // only the client's question about that turn.
    EXPECT_EQ(b.calls, (std::vector<std::string>{"SendBattleIdToClient", "IsMasterCompletedTurn"}));
    EXPECT_EQ(a.calls, std::vector<std::string>{"CheckTurnCompletionAtMaster"});
    EXPECT_EQ(b.fetched, std::vector<std::string>{"B1"});
    EXPECT_TRUE(a.match.IsMyTurn());
    EXPECT_FALSE(b.match.IsMyTurn());
}

TEST_F(RoomProtocolTest, ARoundTravelsAndBothSidesAgree) {
    Pump(0.5);
    MasterOpens();
    Pump(0.1);
    ASSERT_TRUE(b.match.OpponentCard());
    EXPECT_EQ(b.match.OpponentCard()->card_id, "u1");
    EXPECT_TRUE(b.match.IsMyTurn());
    // The answering player picks a card and toggles no parameters; those were chosen by the leader
    // in MasterOpens.
    b.match.CardSelected("b1");
    b.match.OnCardConfirmed();
    Pump(0.1);
    // Only the master posts; the client hears the result.
    ASSERT_EQ(a.exchanged.size(), 1u);
    EXPECT_TRUE(b.exchanged.empty());
    EXPECT_EQ(a.exchanged[0]["attributes"]["wid"], "me");
    EXPECT_EQ(b.calls.back(), "OnCardsExchaged");
    // The banner is up by now, and a further 3.1 s carries both sides into the next round.
    Pump(2.1);
    ASSERT_TRUE(a.match.Banner());
    ASSERT_TRUE(b.match.Banner());
    // Each side words the result from its own view, and the loser sees the winner's nickname in
    // capitals: "ay" gives AY.
    EXPECT_EQ(a.match.Banner()->text, "YOU WON THIS ROUND");
    EXPECT_EQ(b.match.Banner()->text, "AY WON THIS ROUND");
    Pump(3.1);
    // Round 2: the client leads.
    EXPECT_TRUE(b.match.IsMyTurn());
    EXPECT_FALSE(a.match.IsMyTurn());
}

TEST_F(RoomProtocolTest, APeersCardIsTheDealsNotTheMessages) {
    Pump(0.5);
    Card forged = a.userOne[0];
    // Only the speed differs from the dealt card. The 90 expected below is the deal's value, so
    // the message picks the card but does not set its numbers.
    forged.speed = 999;
    OpponentPlay play{forged, ECardParameter::speed, ECardParameter::power, ECardHandState::FirstHandCard};
    b.match.OnOpponentCardConfirmed(play);
    ASSERT_TRUE(b.match.OpponentCard());
    EXPECT_EQ(b.match.OpponentCard()->speed, 90);
    // A card the opponent was not dealt is dropped.
    BattleMatch& master = a.match;
    OpponentPlay stranger{DealtCard("zz", "x", 1, 1, 1, 1, 1), ECardParameter::speed, ECardParameter::power,
                          ECardHandState::FirstHandCard};
    master.OnOpponentCardConfirmed(stranger);
    EXPECT_FALSE(master.OpponentCard());
}

TEST_F(RoomProtocolTest, ClientWithoutTheMastersAnswerTakesOverTheBotAndTheMasterLeaves) {
    Pump(0.5);
    MasterOpens();
    Pump(0.1);
    // From here calls are held back, so the master does not hear the client's card and cannot
    // answer it.
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::Delay);
    b.match.CardSelected("b1");
    b.match.OnCardConfirmed();
    Pump(5.2);  // the 5 s wait
    EXPECT_TRUE(b.match.IsBotPlaying());
    // Having taken over the bot, the client posts the round itself, which is otherwise the
    // master's job.
    ASSERT_EQ(b.exchanged.size(), 1u);
    EXPECT_EQ(b.exchanged[0]["attributes"]["round"], 1);
    int masterLeft = 0;
    a.link.onClientContinuingWithBot = [&] { ++masterLeft; };
    // Cleared before the release, so that the master's replies to the late messages are not held
    // back as well.
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::None);
    network->ReleaseDelayed();
    Pump(0.2);
    EXPECT_EQ(b.calls.back(), "OnCardsExchaged");
    EXPECT_EQ(masterLeft, 1);
}

TEST_F(RoomProtocolTest, DuplicatedAnswerIsUsedOnce) {
    Pump(0.5);
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::Duplicate);
    MasterOpens();
    Pump(0.1);
    b.match.CardSelected("b1");
    b.match.OnCardConfirmed();
    Pump(0.1);
    // Both card messages arrive twice, but a round handled twice would show as two posts here and
    // as round 2 below.
    EXPECT_EQ(a.exchanged.size(), 1u);
    EXPECT_EQ(a.match.GetWarDetails().currentRound, 1);
    EXPECT_EQ(b.match.GetWarDetails().currentRound, 1);
}

TEST_F(RoomProtocolTest, SilentOpponentIsReplacedAfter28Seconds) {
    Pump(0.5);
    a.match.CardSelected("u1");
    a.match.ToggleParameter(ECardParameter::speed);
    a.match.ToggleParameter(ECardParameter::power);
    // Set before the confirmation, so the card is lost on its way and the client has nothing to
    // answer.
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::Drop);
    a.match.OnCardConfirmed();
    // Stops just short of the limit; the next 0.4 s brings the total to 28.2 and crosses it.
    Pump(27.8);
    EXPECT_FALSE(a.match.IsBotPlaying());
    EXPECT_TRUE(a.exchanged.empty());
    Pump(0.4);
    EXPECT_TRUE(a.match.IsBotPlaying());
    // Once the bot has stepped in, the stalled round is finished and posted without further input.
    EXPECT_EQ(a.exchanged.size(), 1u);
}

TEST_F(RoomProtocolTest, OpponentLeavingBeforeTheIdForfeits) {
    b.rooms.Disconnect();
    Pump(0.1);
    EXPECT_EQ(a.landings, 0);  // the master had its id at once
    Peer c{network};
    c.rooms.ConnectUsingSettings("C");
    c.rooms.CreateRoom("18", {2, {{"PackId", "M2"}}, {"PackId"}});
    Peer d{network};
    d.rooms.ConnectUsingSettings("D");
    d.rooms.JoinRandomRoom({{"PackId", "M2"}}, 2);
    // Pump serves only a and b, so these two peers are serviced by hand.
    c.rooms.Service();
    d.rooms.Service();
    d.match.Connect(true, SamplePack(), "d", "D");  // a client: no id yet
    // The match of c was not connected, so d is still without an id when its opponent goes. The
    // next Service call tells d, whose match then alerts and returns to the landing page.
    c.rooms.Disconnect();
    d.rooms.Service();
    EXPECT_EQ(d.alerts, std::vector<std::string>{"YOUR OPPONENT HAS FORFEITED THE BATTLE!\nPLEASE TRY AGAIN AFTER SOMETIME."});
    EXPECT_EQ(d.landings, 1);
}

TEST_F(RoomProtocolTest, AnOpponentsCardStopsItsTurnTimerSoTheBattleStaysHuman) {
    Pump(0.5);
    MasterOpens();
    Pump(0.1);
    ASSERT_TRUE(b.match.OpponentCard());
    // The client answers late in its turn; the round ends and the client leads round 2.
    Pump(19);
    b.match.CardSelected("b1");
    b.match.OnCardConfirmed();
    // Long enough for the banner and the start of the next round, about 5.2 s in the round test
    // above.
    Pump(5.5);
    ASSERT_EQ(a.match.GetWarDetails().currentRound, 1);
    ASSERT_TRUE(b.match.IsMyTurn());
    EXPECT_FALSE(b.match.OpponentCard());
    // Past 28 s of the client's first turn: its opponent's timer was stopped by the master's card.
    Pump(6);
    // About 19 + 5.5 + 6 = 30.5 s have passed since the master's card arrived, so a timer left
    // running would have passed 28 and brought in the bot.
    EXPECT_FALSE(b.match.IsBotPlaying());
    EXPECT_FALSE(a.match.IsBotPlaying());
    EXPECT_TRUE(a.exchanged.size() == 1u && b.exchanged.empty());
}

TEST_F(RoomProtocolTest, CardsAndResultsStayInTheRoomForAPlayerWhoJoinsLater) {
    Peer c{network};
    c.rooms.ConnectUsingSettings("C");
    c.rooms.CreateRoom("19", {2, {{"PackId", "M3"}}, {"PackId"}});
    c.rooms.Service();
    // Sent through the link directly, while c is still alone in the room.
    c.link.SendCard(WriteSelectedCardMessage(c.userOne[0], ECardParameter::speed, ECardParameter::power,
                                             ECardHandState::FirstHandCard));
    c.link.SendCardsExchanged(EBattleStatus::Draw);
    Peer d{network};
    d.rooms.ConnectUsingSettings("D");
    d.rooms.JoinRandomRoom({{"PackId", "M3"}}, 2);
    for (int i = 0; i < 3; ++i) {
        c.rooms.Service();
        d.rooms.Service();
    }
    // The late joiner gets both calls in the order they were sent; a result ahead of its card
    // would make no sense to a match.
    EXPECT_EQ(d.calls, (std::vector<std::string>{"SendConfirmedCardToOpponent", "OnCardsExchaged"}));
}

TEST_F(RoomProtocolTest, APeerBackFromTheBackgroundIsToldWhereTheBattleStands) {
    Pump(0.5);
    ASSERT_TRUE(a.match.IsMyTurn());
    // The client's timer stood still while it was away.
    b.match.PauseTurnTimer(true);
    Pump(6);
    // The client says it is back and that it is not on turn: the master answers with its turn.
    b.rooms.Call("PingStatus", engine::RoomTarget::OthersBuffered, {true, false});
    Pump(0.05);
    ASSERT_EQ(b.calls.back(), "OnApplicationForeground");
    const auto& answer = b.received.back();
    // Seconds left, rounds and a flag, the same order in which CheckCurrentBattle takes them in
    // the last test.
    ASSERT_EQ(answer.size(), 3u);
    EXPECT_EQ(std::get<int>(answer[0]), 19);
    EXPECT_EQ(std::get<int>(answer[1]), 0);
    EXPECT_EQ(std::get<bool>(answer[2]), false);
    // The client's turn timer takes the master's time and runs again.
    EXPECT_EQ(b.match.TurnSecondsLeft(), 19);
    // One more second moves the count from 19 to 18, which proves the pause was lifted and not
    // just the value replaced.
    Pump(1);
    EXPECT_EQ(b.match.TurnSecondsLeft(), 18);
    EXPECT_EQ(b.landings, 0);
    // A peer that is not in the foreground gets no answer.
    const std::size_t heard = b.calls.size();
    b.rooms.Call("PingStatus", engine::RoomTarget::Others, {false, false});
    Pump(0.05);
    EXPECT_EQ(b.calls.size(), heard);
}

TEST_F(RoomProtocolTest, BothClaimingTheTurnEndsThePeersBattleAndDropsItsNextCard) {
    Pump(0.5);
    // The second value claims the turn, which the master also holds at this point.
    b.rooms.Call("PingStatus", engine::RoomTarget::Others, {true, true});
    Pump(0.05);
    ASSERT_EQ(b.calls.back(), "OnApplicationForeground");
    EXPECT_EQ(std::get<bool>(b.received.back()[2]), true);
    EXPECT_EQ(b.landings, 1);
    // The master drops the next card message once.
    OpponentPlay play{a.userTwo[0], ECardParameter::speed, ECardParameter::power, ECardHandState::FirstHandCard};
    a.match.OnOpponentCardConfirmed(play);
    EXPECT_FALSE(a.match.OpponentCard());
}

TEST_F(RoomProtocolTest, ThePresenceAnswerDecidesWhetherTheBattleGoesOn) {
    Pump(0.5);
    struct Case {
        int remaining, rounds;
        bool completed;
        int landings;
    };
    // The battle ends when no time is left (0 or -3), when the round differs (1 while none has
    // been played) or when it is marked completed. The case that goes on comes last, because the
    // timer check after the loop reads what it leaves behind.
    const std::vector<Case> cases = {{0, 0, false, 1}, {-3, 0, false, 1}, {12, 1, false, 1}, {12, 0, true, 1}, {12, 0, false, 0}};
    for (const Case& c : cases) {
        // Landings add up, so each case starts again from zero.
        a.landings = 0;
        a.match.CheckCurrentBattle(c.remaining, c.rounds, c.completed);
        EXPECT_EQ(a.landings, c.landings) << c.remaining << " " << c.rounds << " " << c.completed;
    }
    EXPECT_EQ(a.match.TurnSecondsLeft(), 12);
}

}  // namespace
}  // namespace game::testing
