/*
 * Plays pack battles through the whole app in the harness and looks at the running panel as the
 * turn passes, a round ends or the app returns from the background. StartBotBattle taps its way
 * from the landing view to the user's first turn; Match, At, Y and Tint then read the live battle
 * and the panel's objects. Time moves only as the harness is stepped, so each wait is chosen to
 * land during or after a slide. The last test puts a scripted peer in the bot's place.
 */
#include "packwars/BotBattleScreenFixture.h"

#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/running/PlayerPicture.h"
#include "src/packwars/session/MatchSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/AppLifecycle.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

const std::string PANEL = "MainCanvas/PackWarViewPanel/RunningView/";

// The tests must call StartBotBattle first: the helpers below read a panel and a match that exist
// only once the battle has been entered.
struct RunningPanelScreenTest : BotBattleScreenTest {
    // Into a bot battle from the user's pack: the lobby's wait runs out.
    void StartBotBattle() {
        ASSERT_TRUE(harness.Boot(SCENE));
        ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
        ASSERT_TRUE(harness.Tap("START PACK BATTLE"));
        harness.StepFrames(2);
        ASSERT_TRUE(harness.Tap("MY PACKS"));
        ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("Rookie Battle Pack"); }, 5));
        // The button can be on screen before it takes a tap, so the wait is for it to be tappable,
        // not just shown.
        ASSERT_TRUE(harness.StepUntil([&] { return harness.IsTappable(*harness.FindTarget("PLAY")); }, 2));
        ASSERT_TRUE(harness.Tap("PLAY"));
        ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("YOUR TURN TO PLACE A CARD"); }, 25));
    }
    // Null until the view and its controller exist. Polls that may run earlier have to check it;
    // the tests use it directly once a battle is under way.
    BattleMatch* Match() const {
        const auto& view = PackwarsViewController::instance;
        return view && view->gameController ? view->gameController->Match() : nullptr;
    }
    // Null when the element is not found, which the tests read as its being gone from the panel. Y
    // and Tint use the result unchecked, so they are for elements known to be there.
    engine::GameObject* At(const std::string& path) const { return harness.TryFind(PANEL + path); }
    float Y(const std::string& path) const { return At(path)->transform().anchoredPosition().y; }
    engine::Color Tint(const std::string& path) const { return At(path)->GetComponent<engine::Image>()->color(); }
};

TEST_F(RunningPanelScreenTest, HeadersBarsAndTimerFollowTheTurn) {
    StartBotBattle();
    // Long enough for the header's slide to end; at half a second it would still be moving.
    harness.StepSeconds(1.1);
    // The user's turn: its header at -51, the opponent's away; the user's bars white, the
    // opponent's grey; the timer low with its pointer at 0.
    ASSERT_TRUE(At("UserRow/PlayerHeader"));
    EXPECT_FLOAT_EQ(Y("UserRow/PlayerHeader"), -51);
    EXPECT_FALSE(At("OpponentRow/OpponentHeader"));
    const engine::Color white{1, 1, 1, 1}, grey{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    EXPECT_EQ(Tint("UserRow/Block/TopBar"), white);
    EXPECT_EQ(Tint("OpponentRow/Block/BottomBar"), grey);
    ASSERT_TRUE(At("TimerTrack/LoadingTimer"));
    EXPECT_FLOAT_EQ(Y("TimerTrack/LoadingTimer"), -110);
    EXPECT_FLOAT_EQ(At("TimerTrack/LoadingTimer/TimerPoint")->transform().localRotationZ(), 0);
    // The timer's colour: red blended to green by the turn's time left.
    const double share = Match()->TurnTimeShare();
    const engine::Color timer = Tint("TimerTrack/LoadingTimer/TimeColorImage");
    // The expected colour comes from the match's own clock because some of the turn has already
    // run out: a share of 0.9 would mean about 0.9 green and 0.1 red.
    EXPECT_NEAR(timer.g, share, 0.02);
    EXPECT_NEAR(timer.r, 1 - share, 0.02);
    // The bot's name and its avatar.
    EXPECT_EQ(harness.TextOf(PANEL + "OpponentRow/Block/OpponentName").value_or(""), Match()->OpponentNickName());
    EXPECT_EQ(At("OpponentRow/Block/ProfileImage")->GetComponent<PlayerPicture>()->Shown(), Match()->OpponentPicture());

    // The opening turn needs a card and two parameters before CONFIRM; confirming hands the turn
    // to the bot.
    ASSERT_TRUE(harness.Tap(PANEL + "Hand/HandCard1")) << harness.WhyNotTappable(*At("Hand/HandCard1"));
    harness.Tap(PANEL + "Speed");
    harness.Tap(PANEL + "Power");
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    harness.StepSeconds(0.5);
    // Half way: the headers are moving.
    EXPECT_GT(Y("UserRow/PlayerHeader"), -51);
    // With the half second before, 1.1 seconds have passed: the user's header is gone, the bot's
    // is in place, and bars and timer have changed sides.
    harness.StepSeconds(0.6);
    EXPECT_FALSE(At("UserRow/PlayerHeader"));
    ASSERT_TRUE(At("OpponentRow/OpponentHeader"));
    EXPECT_FLOAT_EQ(Y("OpponentRow/OpponentHeader"), -56);
    EXPECT_EQ(Tint("UserRow/Block/TopBar"), grey);
    EXPECT_EQ(Tint("OpponentRow/Block/TopBar"), white);
    EXPECT_FLOAT_EQ(Y("TimerTrack/LoadingTimer"), 255);
    // The pointer has turned by half a circle, as the timer now sits at the opponent's end of the
    // track.
    EXPECT_FLOAT_EQ(At("TimerTrack/LoadingTimer/TimerPoint")->transform().localRotationZ(), -180);
}

TEST_F(RunningPanelScreenTest, TheWinnersCardGlowsWhileTheOutcomeShows) {
    StartBotBattle();
    ASSERT_TRUE(harness.Tap(PANEL + "Hand/HandCard1"));
    harness.Tap(PANEL + "Speed");
    harness.Tap(PANEL + "Power");
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    ASSERT_TRUE(harness.StepUntil([&] { return exchanges >= 1; }, 11));
    harness.StepFrames(2);
    // The user's best card against the bot's weaker hand: the user's side glows, not the bot's.
    ASSERT_EQ(Match()->GetWarDetails().rounds.at(0).gameStatus, EBattleStatus::Won);
    EXPECT_TRUE(At("UserCard/glow"));
    EXPECT_FALSE(At("OpponentCard/glow"));
    EXPECT_FALSE(At("TimerTrack/LoadingTimer"));
    // Neither side has the turn during the outcome, so both headers must have slid out.
    harness.StepSeconds(1.1);
    EXPECT_FALSE(At("UserRow/PlayerHeader"));
    EXPECT_FALSE(At("OpponentRow/OpponentHeader"));
    harness.StepSeconds(4.1);
    EXPECT_FALSE(At("UserCard/glow"));
    // Round 2: the bot opens; a quick answer ends the round while the user's header slides in.
    ASSERT_TRUE(harness.StepUntil([&] { return Match()->OpponentCard() && Match()->IsMyTurn(); }, 11));
    // Shorter than the header's slide, so the answer below is confirmed while the header is still
    // on its way in.
    harness.StepSeconds(0.3);
    ASSERT_TRUE(harness.Tap(PANEL + "Hand/HandCard1"));
    // No parameters are tapped this time: the bot opened the round, and the answering side only
    // places a card.
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    ASSERT_TRUE(harness.StepUntil([&] { return exchanges >= 2; }, 5));
    // Waits past the length of a slide, so a slide-in that outlived the round would have left its
    // header on the panel.
    harness.StepSeconds(1.2);
    EXPECT_FALSE(At("UserRow/PlayerHeader"));
    EXPECT_FALSE(At("OpponentRow/OpponentHeader"));
}

TEST_F(RunningPanelScreenTest, BackFromTheBackgroundTheBotBattleGoesOn) {
    StartBotBattle();
    // Frames are stepped after each change so that the app runs both while paused and after it
    // resumes.
    engine::AppLifecycle::Instance().SetPaused(true);
    harness.StepFrames(2);
    engine::AppLifecycle::Instance().SetPaused(false);
    harness.StepFrames(2);
    EXPECT_TRUE(harness.IsActive("MainCanvas/PackWarViewPanel/RunningView"));
    EXPECT_TRUE(Match()->IsBattleStarted());
    EXPECT_TRUE(harness.IsShowing("YOUR TURN TO PLACE A CARD"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Another player of the same pack, in a room of its own before the user comes: the room's
// master, which starts the battle and answers the client's question.
struct MasterPeer : engine::RoomListener {
    // The room client is given this object as its listener and the test's network, which the app
    // shares, so the two can meet in one room.
    explicit MasterPeer(std::shared_ptr<engine::StandInRoomNetwork> network) : rooms(*this, std::move(network)) {}
    void OnJoinRandomFailed(int, const std::string&) override {}
    void OnJoinedRoom() override {}
    void OnLeftRoom() override {}
    void OnPlayerLeftRoom(const engine::RoomPlayer&) override {}
    void OnDisconnected(engine::RoomDisconnectCause) override {}
    void OnRemoteCall(const std::string& method, const std::vector<engine::RoomValue>&, int) override {
        // Answers that the master's turn is not complete. The other callbacks are empty because
        // the test drives the peer itself.
        if (method == "CheckTurnCompletionAtMaster") rooms.Call("IsMasterCompletedTurn", engine::RoomTarget::Others, {false});
    }
    engine::StandInRooms rooms;
};

TEST_F(RunningPanelScreenTest, BackFromTheBackgroundAHumanBattleEndsOnTheLandingView) {
    MasterPeer peer(network);
    // The peer's room must stand before the app looks for one; otherwise the user would not find
    // an opponent waiting.
    peer.rooms.ConnectUsingSettings("peer");
    peer.rooms.SetLocalPlayerProperties({{"Nickname", "Opal"}, {"UserId", "opal"}, {"ProfilePic", ""}, {"PackId", "P8"}});
    peer.rooms.CreateRoom("4242", {2, {{"PackId", "M7"}}, {"PackId"}});
    ASSERT_TRUE(harness.Boot(SCENE));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
    ASSERT_TRUE(harness.Tap("START PACK BATTLE"));
    harness.StepFrames(2);
    ASSERT_TRUE(harness.Tap("MY PACKS"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("Rookie Battle Pack"); }, 5));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsTappable(*harness.FindTarget("PLAY")); }, 2));
    ASSERT_TRUE(harness.Tap("PLAY"));
    ASSERT_TRUE(harness.StepUntil([&] {
        // The harness steps only the app; the peer's side moves on through its own Service call,
        // so each poll makes one.
        peer.rooms.Service();
        return peer.rooms.PlayerCount() == 2;
    }, 5));
    // As master the peer starts the battle: it has the room loaded, then sends the battle's id to
    // the other player.
    peer.rooms.Call("LoadRoom", engine::RoomTarget::All, {});
    peer.rooms.Call("SendBattleIdToClient", engine::RoomTarget::OthersBuffered, {std::string("B9")});
    ASSERT_TRUE(harness.StepUntil([&] {
        peer.rooms.Service();
        // The match may not exist yet, hence the null check first; the cards must also be dealt
        // before the panel is worth reading.
        return Match() && Match()->IsBattlePlayingWithPVP() && !Match()->GetMyCards().empty();
    }, 5));
    harness.StepSeconds(0.5);
    // The nickname "Opal" from the peer's properties is shown in capitals.
    EXPECT_EQ(harness.TextOf(PANEL + "OpponentRow/Block/OpponentName").value_or(""), "OPAL");
    // Unlike the bot battle, this one does not survive the pause: the landing view replaces the
    // panel and the match is no longer started.
    engine::AppLifecycle::Instance().SetPaused(true);
    harness.StepFrames(2);
    engine::AppLifecycle::Instance().SetPaused(false);
    harness.StepFrames(2);
    EXPECT_FALSE(harness.IsActive("MainCanvas/PackWarViewPanel/RunningView"));
    EXPECT_TRUE(harness.IsActive("MainCanvas/PackWarViewPanel/LandingView"));
    EXPECT_FALSE(Match()->IsBattleStarted());
}

}  // namespace
}  // namespace game::testing
