#include "MiniGameScreenFixture.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/mysterybox/BustCardPopUp.h"
#include "src/minigames/mysterybox/MysteryBoxAnimationHandler.h"
#include "src/minigames/mysterybox/MysteryBoxTemplates.h"
#include "src/minigames/mysterybox/MysteryBoxView.h"
#include "src/minigames/mysterybox/JackpotRewardsScrollHandler.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"
#include "src/minigames/mysterybox/MysteryRewardScroll.h"
#include "src/minigames/rewards/MysteryRewardPopUpController.h"
#include "src/minigames/rewards/MysteryRewardPopUpView.h"
#include "src/net/APIHandler.h"
#include "src/ui/Theme.h"

#include "engine/device/Preferences.h"
#include "engine/device/ScreenSleep.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {
namespace {

using Tally = std::map<std::string, int>;

const char* Typ(CommonRewardType kind) {
    switch (kind) {
        case CommonRewardType::Coins: return "coins";
        case CommonRewardType::Pack: return "packs";
        case CommonRewardType::VIP: return "vip";
        case CommonRewardType::Sleeves: return "sleeves";
        default: return "other";
    }
}

// The winnings a report or claim body lists, by kind.
Tally Listed(const std::string& body) {
    Tally tally;
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return tally;
    for (const auto& line : json["attributes"]["rewards"]) tally[line.value("typ", "")] += line.value("cnt", 0);
    return tally;
}

// The mystery-box screen against the devserver.
class MysteryBoxScreenTest : public MiniGameScreenTest {
protected:
    MysteryBoxScreenTest() {
        Open(
            [](AppConfig& config, const std::string& base) {
                config.remoteConfigURLForMysteryGame = base + "/mysterybox-service/game";
                config.remoteConfigURLForMysteryBox = base + "/mysterybox-service/box";
            },
            [] { RegisterMysteryBoxTemplates(); }, MysteryBoxView::TEMPLATE_PATH, ScreenId::MysteryBox);
    }
    static MysteryBoxView* Lobby() { return engine::GameObject::FindObjectOfType<MysteryBoxView>(); }
    AlertView* CurrentAlert() const {
        return ui.alertViewController() ? ui.alertViewController()->CurrentAlertView() : nullptr;
    }
    // A box dealt this yard and waiting for a tap: one that holds no fumble when there is one.
    static MysteryBoxAnimationHandler* BoxToTap(MysteryGamePlay& board) {
        MysteryBoxAnimationHandler* any = nullptr;
        for (auto& box : board.boxes) {
            if (!box || !box->gameObject().activeInHierarchy() || !box->boxAnimator) continue;
            const std::string& state = box->boxAnimator->GetCurrentStateName();
            if (state.size() < 6 || state.substr(state.size() - 6) != "_Start") continue;
            if (box->rewardType != CommonRewardType::Fumble) return box.get();
            if (!any) any = box.get();
        }
        return any;
    }
    std::vector<devserver::DevRequest> Sent(const std::string& method, const std::string& path) const {
        std::vector<devserver::DevRequest> sent;
        for (const auto& request : server->Requests())
            if (request.method == method && request.path == path) sent.push_back(request);
        return sent;
    }

};

// From the lobby through fifty yards to the claim: every box tapped on screen, the forced
// fumbles continued, the reports and the claim checked against what the boxes showed.
TEST_F(MysteryBoxScreenTest, AFreeGameIsPlayedFromTheLobbyToTheGoalLineAndClaimedAfterARefusal) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Until([] { return Lobby() && Lobby()->_statusData && Lobby()->jackpotListContent->childCount() > 0; }));
    MysteryBoxView* lobby = Lobby();
    EXPECT_EQ(lobby->coinsText->text(), "50");
    EXPECT_TRUE(lobby->freeGameButton->gameObject().activeSelf());
    EXPECT_FALSE(lobby->timerPanel->activeSelf());
    // Four kinds and the fumble tile; the goal line's two packs take a tile each.
    EXPECT_EQ(lobby->rewardListContent->childCount(), 5);
    EXPECT_EQ(lobby->jackpotListContent->childCount(), 5);
    EXPECT_EQ(engine::Preferences::Instance().GetString(MysteryBoxView::TUTORIAL_KEY), "true");

    lobby->StartGame();
    MysteryGamePlay& board = *lobby->board;
    ASSERT_TRUE(Until([&] { return lobby->currentState == MysteryBoxState::Game && BoxToTap(board); }));
    server->WithState([](nlohmann::ordered_json& state) { state["mysteryBox"]["dev-user-1"]["claim_failures"] = 1; });

    Tally won;
    std::vector<int> fumbleYards;
    std::vector<std::string> prices;  // what each fumble pop-up's button offered
    bool claimed = false;
    while (!claimed) {
        MysteryBoxAnimationHandler* box = nullptr;
        ASSERT_TRUE(Until([&] {
            if (auto* popUp = engine::GameObject::FindObjectOfType<BustCardPopUp>()) {
                prices.push_back(popUp->buttonText->text());
                fumbleYards.push_back(board.CurrentLevel());
                popUp->OnCoinPlayAction();
            }
            claimed = board.mIsClaimed;
            box = board.isAnimating ? nullptr : BoxToTap(board);
            return claimed || box;
        }, 60)) << "stuck at yard " << board.CurrentLevel();
        if (claimed) break;
        if (box->rewardType != CommonRewardType::Fumble) {
            const std::string shown = box->countText->text();
            won[Typ(box->rewardType)] += shown.empty() ? 1 : std::stoi(shown);
        }
        box->OnClickedBox();
        ASSERT_TRUE(board.isAnimating);
        box->OnClickedBox();  // a second tap while the pick plays is ignored
        for (auto& other : board.boxes) other->OnClickedBox();
        if (board.CurrentLevel() == 45) {
            // The report on leaving yard 45 already holds the win there.
            const Tally at45 = won;
            ASSERT_TRUE(Until([&] { return !Sent("PUT", "/mysterybox-service/game/rewards").empty(); }, 30));
            EXPECT_EQ(Listed(Sent("PUT", "/mysterybox-service/game/rewards").back().body), at45);
        }
    }
    // Every sixth fumble-possible yard in a row is a sure fumble: the two safe yards, 25 and 5
    // leave the count alone.
    EXPECT_EQ(fumbleYards, (std::vector<int>{44, 37, 31, 23, 16, 9, 2}));
    ASSERT_GE(prices.size(), 3u);
    EXPECT_EQ(prices[0], "FREE");
    EXPECT_EQ(prices[1], "25");
    EXPECT_EQ(prices[2], "50");
    EXPECT_EQ(GameServices::Current().UserCoins(), 1000 - 25 - 50 * static_cast<int>(prices.size() - 2));

    // The continues went out in order, the first free.
    std::vector<int> freeFlags;
    for (const auto& request : server->Requests())
        if (request.method == "PUT" && request.path == "/mysterybox-service/game")
            freeFlags.push_back(nlohmann::json::parse(request.body)["attributes"].value("is_free", -1));
    ASSERT_EQ(freeFlags.size(), prices.size());
    EXPECT_EQ(freeFlags[0], 1);
    for (std::size_t i = 1; i < freeFlags.size(); ++i) EXPECT_EQ(freeFlags[i], 0) << "continue " << i + 1;

    // The refused claim: the winnings stay and the claim can be made again.
    ASSERT_TRUE(Until([&] { return !board.mIsClaimed && board.claimButton->IsInteractable(); }, 30));
    while (AlertView* alert = CurrentAlert()) {
        alert->RightButtonAction();
        harness.StepFrames(1);
    }
    const auto firstClaim = Sent("POST", "/mysterybox-service/game/claim");
    ASSERT_EQ(firstClaim.size(), 1u);
    EXPECT_EQ(Listed(firstClaim[0].body), won);
    board.OnClaimAction();
    ASSERT_TRUE(Until([&] { return CurrentAlert() && CurrentAlert()->titleText->text() == "WARNING"; }));
    CurrentAlert()->RightButtonAction();
    ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<MysteryRewardPopUpController>() != nullptr; }));
    const auto claims = Sent("POST", "/mysterybox-service/game/claim");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[1].body, claims[0].body);

    // The pop-ups, one per kind, end by their time limits when no animation event comes.
    int popUps = 0;
    ASSERT_TRUE(Until([&] {
        auto* view = engine::GameObject::FindObjectOfType<MysteryRewardPopUpView>();
        if (view && view->CoinStepDone() && view->nextButton->IsInteractable()) {
            ++popUps;
            view->ButtonAction();
        }
        return !engine::GameObject::FindObjectOfType<MysteryRewardPopUpController>() && lobby->currentState == MysteryBoxState::LandingPage;
    }, 90));
    EXPECT_EQ(popUps, static_cast<int>(won.size()));

    // Back in the lobby the free game is spent: the countdown runs toward the next one, an
    // hour after the start less the game's length.
    const std::regex nextHour("59:[0-5][0-9]|01:00:00");
    ASSERT_TRUE(Until([&] { return lobby->timerPanel->activeSelf() && std::regex_match(lobby->timerText->text(), nextHour); }))
        << lobby->timerText->text();
    EXPECT_TRUE(lobby->payButton->gameObject().activeSelf());
    EXPECT_FALSE(lobby->freeGameButton->gameObject().activeSelf());
    const std::string before = lobby->timerText->text();
    harness.StepSeconds(2.5);
    EXPECT_NE(lobby->timerText->text(), before);
}

TEST_F(MysteryBoxScreenTest, APaidStartWhoseReplyWasLostIsSentAgainUnderItsPurchaseIdAndStartsOneGame) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Until([] { return Lobby() && Lobby()->_statusData; }));
    MysteryBoxView* lobby = Lobby();
    const int coins = GameServices::Current().UserCoins();
    server->WithState([](nlohmann::ordered_json& state) { state["loseNextPurchaseReplies"] = 1; });
    lobby->StartPayGame();
    ASSERT_TRUE(Until([&] { return CurrentAlert() && CurrentAlert()->titleText->text() == "INFORMATION"; }));
    CurrentAlert()->RightButtonAction();  // RELOAD
    ASSERT_TRUE(Until([&] { return lobby->currentState == MysteryBoxState::Game; }, 10));
    const auto creates = Sent("POST", "/mysterybox-service/game");
    ASSERT_EQ(creates.size(), 2u);
    EXPECT_EQ(creates[1].body, creates[0].body);
    EXPECT_NE(creates[0].body.find(R"(,"purchase_id":")"), std::string::npos) << creates[0].body;
    int games = 0;
    server->WithState([&](nlohmann::ordered_json& state) {
        for (const auto& player : state["mysteryBox"]) games += player.value("games", 0);
    });
    EXPECT_EQ(games, 1) << "the repeat was answered with the game the lost reply carried";
    EXPECT_EQ(GameServices::Current().UserCoins(), coins - lobby->_statusData->re_entry_coins) << "the price, once";
}

TEST_F(MysteryBoxScreenTest, TheLobbysCarouselsMoveByThemselvesAndTheStartClearsTheGoalLine) {
    ASSERT_TRUE(started);
    // The goal line and the reward list come in two replies, in either order.
    ASSERT_TRUE(Until([] {
        return Lobby() && Lobby()->jackpotScroll && Lobby()->jackpotScroll->isLoaded && Lobby()->rewardScroll &&
               Lobby()->rewardScroll->totalRewards > 0;
    }));
    MysteryBoxView* lobby = Lobby();
    // Five goal-line tiles in two rows make three columns.
    EXPECT_EQ(lobby->jackpotScroll->columnCount, 3);
    EXPECT_EQ(lobby->rewardScroll->totalRewards, 4);
    const auto goalLine = lobby->jackpotScroll->jackpotScroll->transform().WorldRect();
    for (engine::Button* start : {lobby->freeGameButton.get(), lobby->payButton.get()}) {
        const auto button = start->transform().WorldRect();
        EXPECT_FALSE(button.Overlaps(goalLine)) << start->gameObject().name();
        EXPECT_FALSE(lobby->timerPanel->transform().WorldRect().Overlaps(goalLine));
    }
    // The reward list moves one tile every three seconds, the goal line one column every two.
    auto& list = *lobby->rewardScroll->panel;
    auto& columns = *lobby->jackpotScroll->contentTrans;
    harness.StepSeconds(2.0);
    const float listAt = list.anchoredPosition().x, columnsAt = columns.anchoredPosition().x;
    const int page = lobby->rewardScroll->currentPage;
    harness.StepSeconds(1.6);
    EXPECT_EQ(lobby->rewardScroll->currentPage, page + 1);
    EXPECT_FLOAT_EQ(list.anchoredPosition().x, listAt - lobby->rewardScroll->Step());
    EXPECT_LT(columns.anchoredPosition().x, columnsAt);
}

TEST_F(MysteryBoxScreenTest, APickWhoseBoxNeverEndsItsAnimationStillMovesOnAndTheMarkersFollow) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Until([] { return Lobby() && Lobby()->_statusData; }));
    MysteryBoxView* lobby = Lobby();
    EXPECT_FALSE(engine::ScreenSleep::Instance().IsKeptAwake());
    lobby->StartGame();
    MysteryGamePlay& board = *lobby->board;
    ASSERT_TRUE(Until([&] { return lobby->currentState == MysteryBoxState::Game && BoxToTap(board); }));
    EXPECT_TRUE(engine::ScreenSleep::Instance().IsKeptAwake());
    YardMarkers& markers = board.dots;
    for (int yard = 1; yard < 50; ++yard) {
        if (yard % 5 == 0) continue;
        EXPECT_FALSE(markers.dots[static_cast<std::size_t>(yard)]->gameObject().activeSelf()) << yard;
    }
    EXPECT_EQ(markers.labels[50]->color(), Theme::Text);

    // The box's animator is stopped: its end-of-animation event never comes.
    MysteryBoxAnimationHandler* box = BoxToTap(board);
    ASSERT_NE(box->rewardType, CommonRewardType::Fumble);
    box->boxAnimator->SetEnabled(false);
    box->OnClickedBox();
    harness.StepSeconds(MysteryGamePlay::ANIMATION_TIME_LIMIT - 0.5);
    EXPECT_TRUE(board.isAnimating);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(board.isAnimating);
    EXPECT_EQ(board.CurrentLevel(), 49);
    box->boxAnimator->SetEnabled(true);
    EXPECT_TRUE(markers.dots[49]->gameObject().activeSelf());
    EXPECT_EQ(markers.dots[49]->color(), Theme::Text);
    EXPECT_EQ(markers.labels[50]->color(), Theme::Accent);
    EXPECT_FALSE(markers.dots[48]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(markers.Y(49), 736 - 30 * 49);

    // A late event from the stalled box does not move the drive a second yard.
    board.OnAnimationOver();
    EXPECT_EQ(board.CurrentLevel(), 49);

    // The next pick plays through: the yard behind keeps its mark, in the passed colour.
    ASSERT_TRUE(Until([&] { return BoxToTap(board) && BoxToTap(board)->rewardType != CommonRewardType::Fumble; }));
    BoxToTap(board)->OnClickedBox();
    ASSERT_TRUE(Until([&] { return board.CurrentLevel() == 48; }));
    EXPECT_TRUE(markers.dots[49]->gameObject().activeSelf());
    EXPECT_EQ(markers.dots[49]->color(), Theme::Accent);
    EXPECT_EQ(markers.dots[48]->color(), Theme::Text);

    // The lobby again: the screen may sleep.
    board.Quit();
    EXPECT_EQ(lobby->currentState, MysteryBoxState::LandingPage);
    EXPECT_FALSE(engine::ScreenSleep::Instance().IsKeptAwake());
}

TEST_F(MysteryBoxScreenTest, LeavingTheBoardMidDriveSendsNothing) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Until([] { return Lobby() && Lobby()->_statusData; }));
    MysteryBoxView* lobby = Lobby();
    lobby->StartGame();
    MysteryGamePlay& board = *lobby->board;
    // Two wins: the drive stands at yard 48, which is no report's yard.
    for (int yard : {49, 48}) {
        ASSERT_TRUE(Until([&] { return BoxToTap(board) && BoxToTap(board)->rewardType != CommonRewardType::Fumble; })) << yard;
        BoxToTap(board)->OnClickedBox();
        ASSERT_TRUE(Until([&] { return board.CurrentLevel() == yard; })) << yard;
    }
    const std::size_t before = Sent("PUT", "/mysterybox-service/game/rewards").size();
    engine::Destroy(&lobby->gameObject());
    RunFor(0.5);
    EXPECT_EQ(Sent("PUT", "/mysterybox-service/game/rewards").size(), before);
}

}  // namespace
}  // namespace game::testing
