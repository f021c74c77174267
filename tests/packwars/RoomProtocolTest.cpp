#include "packwars/BattleMatchFixture.h"

#include "src/packwars/match/BattleRoomLink.h"

#include "engine/services/StandInRooms.h"

#include <memory>
#include <string>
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
    void OnPlayerLeftRoom(const engine::RoomPlayer&) override { match.OnRoomLeft(false); }
    void OnDisconnected(engine::RoomDisconnectCause) override {}
    void OnRemoteCall(const std::string& method, const std::vector<engine::RoomValue>& arguments, int) override {
        calls.push_back(method);
        link.Receive(method, arguments);
    }

    engine::StandInRooms rooms;
    BattleMatch match{*this, {"Bot"}, 3};
    BattleRoomLink link{rooms, match};
    std::vector<std::string> calls;
};

struct RoomProtocolTest : ::testing::Test {
    RoomProtocolTest() {
        // Both apps see the same deal: user one is the master.
        b.userOne = a.userOne;
        b.userTwo = a.userTwo;
        for (Card& card : a.userTwo) card.user_id = "bot";
        a.rooms.ConnectUsingSettings("A");
        b.rooms.ConnectUsingSettings("B");
        a.rooms.CreateRoom("17", {2, {{"PackId", "M1"}}, {"PackId"}});
        b.rooms.JoinRandomRoom({{"PackId", "M1"}}, 2);
        Pump(0);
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
        do {
            a.rooms.Service();
            b.rooms.Service();
            a.match.Tick(1.0 / 60);
            b.match.Tick(1.0 / 60);
            t += 1.0 / 60;
        } while (t < seconds);
    }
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
    b.match.CardSelected("b1");
    b.match.OnCardConfirmed();
    Pump(0.1);
    // Only the master posts; the client hears the result.
    ASSERT_EQ(a.exchanged.size(), 1u);
    EXPECT_TRUE(b.exchanged.empty());
    EXPECT_EQ(a.exchanged[0]["attributes"]["wid"], "me");
    EXPECT_EQ(b.calls.back(), "OnCardsExchaged");
    Pump(2.1);
    ASSERT_TRUE(a.match.Banner());
    ASSERT_TRUE(b.match.Banner());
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
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::Delay);
    b.match.CardSelected("b1");
    b.match.OnCardConfirmed();
    Pump(5.2);  // the 5 s wait
    EXPECT_TRUE(b.match.IsBotPlaying());
    ASSERT_EQ(b.exchanged.size(), 1u);
    EXPECT_EQ(b.exchanged[0]["attributes"]["round"], 1);
    int masterLeft = 0;
    a.link.onClientContinuingWithBot = [&] { ++masterLeft; };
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
    EXPECT_EQ(a.exchanged.size(), 1u);
    EXPECT_EQ(a.match.GetWarDetails().currentRound, 1);
    EXPECT_EQ(b.match.GetWarDetails().currentRound, 1);
}

TEST_F(RoomProtocolTest, SilentOpponentIsReplacedAfter28Seconds) {
    Pump(0.5);
    a.match.CardSelected("u1");
    a.match.ToggleParameter(ECardParameter::speed);
    a.match.ToggleParameter(ECardParameter::power);
    network->SetCallFault(engine::StandInRoomNetwork::CallFault::Drop);
    a.match.OnCardConfirmed();
    Pump(27.8);
    EXPECT_FALSE(a.match.IsBotPlaying());
    EXPECT_TRUE(a.exchanged.empty());
    Pump(0.4);
    EXPECT_TRUE(a.match.IsBotPlaying());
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
    c.rooms.Service();
    d.rooms.Service();
    d.match.Connect(true, SamplePack(), "d", "D");  // a client: no id yet
    c.rooms.Disconnect();
    d.rooms.Service();
    EXPECT_EQ(d.alerts, std::vector<std::string>{"YOUR OPPONENT HAS FORFEITED THE BATTLE!\nPLEASE TRY AGAIN AFTER SOMETIME."});
    EXPECT_EQ(d.landings, 1);
}

}  // namespace
}  // namespace game::testing
