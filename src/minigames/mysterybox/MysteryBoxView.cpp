/*
 * Drives the mystery-box screen from server replies. Start asks for the status; that reply opens
 * the free start, or the paid one with a countdown, and then fetches the two reward lists. A tap
 * on a start button creates a game under a purchase id and swaps the lobby for the board, and
 * GameOver swaps back and asks for the status again. Server callbacks hold a Ref to the view and
 * check it before touching the view, which may be gone by then.
 */
#include "src/minigames/mysterybox/MysteryBoxView.h"

#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/mysterybox/JackpotRewardsScrollHandler.h"
#include "src/minigames/mysterybox/MysteryBoxAPI.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"
#include "src/minigames/mysterybox/MysteryRewardScroll.h"
#include "src/minigames/mysterybox/MysteryTexts.h"
#include "src/minigames/mysterybox/RewardItem.h"
#include "src/net/APIHandler.h"
#include "src/net/NetworkCheck.h"
#include "src/ui/Timer.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
// The warning before a game under way is left.
constexpr char REWARDS_GET_BETTER[] = "ARE YOU SURE YOU WANT TO EXIT?\n<color=#FFC300FF>REWARDS GET BETTER AT EVERY YARD</color>";
}  // namespace

MenuLeave MysteryBoxView::LeaveForMenu(int) {
    if (!AsksBeforeLeaving()) return MenuLeave::Switch();
    return MenuLeave::Ask("WARNING", REWARDS_GET_BETTER, true);
}

TopBarLeft MysteryBoxView::LeftButtonAnswer(int) {
    if (!AsksBeforeLeaving()) return TopBarLeft::Settings();
    return TopBarLeft::AskThenSettings("WARNING", REWARDS_GET_BETTER);
}

void MysteryBoxView::Start() {
    MosvalBase::Start();
    if (landingPage) landingPage->SetActive(true);
    if (gamePage) gamePage->SetActive(false);
    if (!GameServices::Current().api()) return ReportReady();
    RequestStatus(false);
}

// Several paths end here, a missing API, a failed first status and the jackpot reply, so the flag
// lets the scene handler hear of it once.
void MysteryBoxView::ReportReady() {
    if (_reported) return;
    _reported = true;
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

// The request from Start runs without a spinner and goes on to load the reward lists. The one
// after a game shows the spinner, offers a reload on a timeout and refreshes only the lobby.
void MysteryBoxView::RequestStatus(bool afterGame) {
    currenttimestamp = GameServices::Current().ServerNow();
    const engine::Ref<MysteryBoxView> self(this);
    if (afterGame) MiniGameHost::StartSpinner();
    EndpointsOf<MysteryBoxAPI>().GetMysteryBoxStatus(0, [self, afterGame](bool ok, MysteryBoxStatusData status, bool isTimeout) {
        // Stopped before the view is checked, so a view destroyed in the meantime does not leave
        // the spinner turning.
        if (afterGame) MiniGameHost::StopSpinner();
        if (!self) return;
        if (!ok) {
            // A first status that fails leaves the lobby empty but never holds the scene back.
            if (!afterGame) return self->ReportReady();
            if (isTimeout) MiniGameHost::ShowSlowReplyAlert([self] {
                if (self) self->RequestStatus(true);
            });
            return;
        }
        self->_statusData = std::move(status);
        self->currenttimestamp = GameServices::Current().ServerNow();
        self->SetLandingPage();
        // The lists are loaded once per view: BuildTiles only appends, so loading them again after
        // a game would show the tiles twice.
        if (afterGame) return;
        AnalyticsManager::FireActivity("MysteryBox_Main");
        EndpointsOf<MysteryBoxAPI>().GetMysteryJackPotRewards("all", [self](bool ok, std::vector<MysteryBoxJackpotRewardsData> list, bool) {
            if (!self || !ok) return;
            if (self->rewardScroll) self->rewardScroll->totalRewards = static_cast<int>(list.size());
            self->BuildTiles(self->rewardListContent.get(), MysteryTexts::RewardList(std::move(list)), false);
        });
        EndpointsOf<MysteryBoxAPI>().GetMysteryJackPotRewards("jackpot", [self](bool ok, std::vector<MysteryBoxJackpotRewardsData> list, bool) {
            if (!self) return;
            if (ok) {
                self->BuildTiles(self->jackpotListContent.get(), MysteryTexts::GoalLineTiles(std::move(list)), true);
                if (self->jackpotScroll) self->jackpotScroll->Load();
            }
            // Reached on a failed list too, because this call is what reports the scene ready
            // after a good first status.
            self->OnJackpotReply();
        });
    });
}

void MysteryBoxView::SetLandingPage() {
    if (!_statusData) return;
    if (coinsText) coinsText->SetText(std::to_string(_statusData->re_entry_coins));
    // A free_game_time of 0, or one already reached, means a free game is open. With
    // free_game_time 1000 and the clock at 940 the user waits and sees the pay button and the
    // timer; at 1000 the free button comes back.
    const bool waiting = _statusData->free_game_time != 0 && _statusData->free_game_time > currenttimestamp;
    if (freeGameButton) {
        freeGameButton->gameObject().SetActive(!waiting);
        freeGameButton->SetInteractable(true);
    }
    if (timerPanel) timerPanel->SetActive(waiting);
    if (payButton) {
        payButton->gameObject().SetActive(waiting);
        payButton->SetInteractable(true);
    }
    if (waiting) StartCountdown();
}

// Takes a fresh server time before counting. If that request fails, no timer is made and the lobby
// keeps its waiting layout.
void MysteryBoxView::StartCountdown() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    api->GetServerTimeStamp([self = engine::Ref<MysteryBoxView>(this)](bool ok, std::int64_t milliseconds) {
        if (!self || !ok || !self->_statusData) return;
        if (self->freeTimer) self->freeTimer->DestroyTime();
        // The reply is in milliseconds and free_game_time in seconds. A reply of 940500 gives 940,
        // so a free game due at 1000 leaves 60 seconds.
        self->currenttimestamp = milliseconds / 1000;
        // Due already: the countdown reads 0 and ends at once.
        const std::int64_t left = std::max<std::int64_t>(0, self->_statusData->free_game_time - self->currenttimestamp);
        Timer& timer = Timer::Createtimer(static_cast<float>(left), [self] {
            if (self) self->EndCountdown();
        }, "MysteryTimer");
        self->freeTimer = engine::Ref<Timer>(&timer);
        if (self->timerText) self->timerText->SetText(timer.GetFormatedText());
        engine::CancelInvoke(*self, "Countdown");
        engine::InvokeRepeating(*self, "Countdown", 1.0f, 1.0f, [raw = self.get()] {
            if (raw->freeTimer && raw->timerText) raw->timerText->SetText(raw->freeTimer->GetFormatedText());
        });
    });
}

// Opens the free start on the spot, without asking the server for a new status. The repeat is
// cancelled along with the timer reference, as it reads its text from that timer.
void MysteryBoxView::EndCountdown() {
    engine::CancelInvoke(*this, "Countdown");
    freeTimer = {};
    if (freeGameButton) {
        freeGameButton->gameObject().SetActive(true);
        freeGameButton->SetInteractable(true);
    }
    if (payButton) payButton->gameObject().SetActive(false);
    if (timerPanel) timerPanel->SetActive(false);
}

void MysteryBoxView::StartGame() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (!MiniGameHost::IsRegisteredUser()) return MiniGameHost::CreateOnboardingAlert();
    CreateGame(true);
}

void MysteryBoxView::StartPayGame() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (!MiniGameHost::IsRegisteredUser()) return MiniGameHost::CreateOnboardingAlert();
    // A missing status counts as too few coins, since the price is then unknown. A balance equal
    // to the price passes: with a price of 500, 500 goes on and 499 opens the coins pop-up.
    if (!_statusData || GameServices::Current().UserCoins() < _statusData->re_entry_coins)
        return MiniGameHost::ShowCoinsPopUp("MysteryBox", "Mystery Box", nullptr);
    CreateGame(false);
}

// Each tap on a start button begins an id of its own. The reload calls SendCreate directly and not
// this method, so that the repeat stays the same purchase.
void MysteryBoxView::CreateGame(bool isFree) {
    _purchase.BeginId();
    SendCreate(isFree);
}

// A creation whose reply was lost is sent again under its purchase id on RELOAD: the server
// answers with the game it made, taking the price once.
void MysteryBoxView::SendCreate(bool isFree) {
    const engine::Ref<MysteryBoxView> self(this);
    NetworkCheck::CheckConnectivity(
        [self, isFree](bool connected) {
            if (!self) return;
            if (!connected) return MiniGameHost::ShowNetworkAlert(nullptr);
            engine::Button* button = isFree ? self->freeGameButton.get() : self->payButton.get();
            // Off before the request goes out, so a second tap cannot create another game while
            // this one is pending.
            if (button) button->SetInteractable(false);
            MiniGameHost::StartSpinner();
            EndpointsOf<MysteryBoxAPI>().CreateMysteryBox(true, MysteryCreateBody{{isFree ? 1 : 0}}, [self, isFree](bool ok, MysteryGameData game, bool isTimeout) {
                if (!self) return MiniGameHost::StopSpinner();
                if (ok) return self->OnGameCreated(std::move(game), isFree);
                if (isTimeout) return MiniGameHost::ShowSlowReplyAlert([self, isFree] {
                    if (!self) return;
                    self->_purchase.Repeat();
                    self->SendCreate(isFree);
                });
                MiniGameHost::StopSpinner();
            }, self->_purchase.PurchaseId());
        },
        true);
}

// A free game opens at once. A paid one first takes the price off the local coins and keeps the
// spinner up for 1.5 seconds, so the balance sent with its event is read after the deduction.
void MysteryBoxView::OnGameCreated(MysteryGameData game, bool isFree) {
    if (isFree) {
        MiniGameHost::StopSpinner();
        AnalyticsManager::FireAnalyticsEvent("StartMysteryBox", {{"EntryCost", "Free"}, {"Amount", 0},
                                                                 {"CoinBalance", GameServices::Current().UserCoins()}, {"GameId", game._id}});
        return ShowGamePage(std::move(game), 0);
    }
    const int price = _statusData ? _statusData->re_entry_coins : 0;
    MiniGameHost::AddLocalUserScore(CommonRewardType::Coins, -price, "MysteryBox", true);
    engine::Invoke(*this, "PaidStart", 1.5f, [this, game = std::move(game), price]() mutable {
        MiniGameHost::StopSpinner();
        // Sent before ShowGamePage, because the game is moved into that call and its _id goes with
        // it.
        AnalyticsManager::FireAnalyticsEvent("StartMysteryBox", {{"EntryCost", "Coins"}, {"Amount", price},
                                                                 {"CoinBalance", GameServices::Current().UserCoins()}, {"GameId", game._id}});
        ShowGamePage(std::move(game), price);
    });
}

void MysteryBoxView::ShowGamePage(MysteryGameData game, int entryPrice) {
    if (landingPage) landingPage->SetActive(false);
    if (gamePage) gamePage->SetActive(true);
    currentState = MysteryBoxState::Game;
    if (!board) return;
    board->OnPageShown();
    board->SetData(std::move(game), _statusData ? _statusData->rentryData : std::vector<MysteryBoxReEntryData>{}, entryPrice);
}

// Undoes ShowGamePage. With the state back at the lobby, leaving no longer asks, and the new
// status brings the time of the next free game up to date.
void MysteryBoxView::GameOver() {
    currentState = MysteryBoxState::LandingPage;
    if (board) board->OnPageHidden();
    if (landingPage) landingPage->SetActive(true);
    if (gamePage) gamePage->SetActive(false);
    RequestStatus(true);
}

void MysteryBoxView::BuildTiles(engine::GameObject* content, const std::vector<MysteryBoxJackpotRewardsData>& tiles, bool isJackPot) {
    if (!content) return;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        engine::GameObject* tile = engine::Resources::Instantiate(isJackPot ? JACKPOT_TILE_PATH : TILE_PATH, content);
        auto* item = tile ? tile->GetComponent<RewardItem>() : nullptr;
        if (!item) continue;
        item->SetRewards(tiles[i], isJackPot);
        // On the jackpot list the title shows on every other tile, starting with the first:
        // indexes 0, 2 and 4 have it, 1 and 3 do not. The plain list shows none.
        if (item->titleObject) item->titleObject->SetActive(isJackPot && i % 2 == 0);
    }
}

// Ends the first load. A user without the tutorial key gets the intro panel, and the scroll hint
// waits for its button; otherwise the hint comes a second later. The scene is reported ready in
// both cases.
void MysteryBoxView::OnJackpotReply() {
    auto& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey(TUTORIAL_KEY)) {
        engine::GameObject* parent = MiniGameHost::TopCanvas();
        if (engine::GameObject* intro = parent ? engine::Resources::Instantiate(INTRO_PATH, parent) : nullptr) {
            if (auto* button = intro->FindChild("Panel/Button") ? intro->FindChild("Panel/Button")->GetComponent<engine::Button>() : nullptr) {
                button->onClick.Add([self = engine::Ref<MysteryBoxView>(this), introRef = engine::Ref<engine::GameObject>(intro)] {
                    if (introRef) engine::Destroy(*introRef);
                    if (self) engine::Invoke(*self, "Hint", 1.0f, [raw = self.get()] { raw->MoveRewardsScroll(); });
                });
            }
        }
        preferences.SetString(TUTORIAL_KEY, "true");
    } else {
        engine::Invoke(*this, "Hint", 1.0f, [this] { MoveRewardsScroll(); });
    }
    ReportReady();
}

// Slides the reward list 550 units left in one second and back in another, starting from wherever
// it stands: from x 0 it goes to -550 and returns to 0.
void MysteryBoxView::MoveRewardsScroll() {
    if (!rewardListContent) return;
    if (rewardScroll && rewardScroll->scroll) rewardScroll->scroll->StopMovement();
    auto& rect = rewardListContent->transform();
    const engine::Vector2 from = rect.anchoredPosition();
    // The content is held by reference and checked again, as it may be destroyed while the first
    // slide runs.
    engine::Tweens::MoveAnchored(rect, {from.x - 550, from.y}, 1.0f).OnComplete([content = rewardListContent, from] {
        if (!content) return;
        if (auto* scroll = content->GetComponentInParent<engine::ScrollRect>()) scroll->StopMovement();
        engine::Tweens::MoveAnchored(content->transform(), from, 1.0f);
    });
}

void MysteryBoxView::OnDestroy() {
    if (freeTimer) freeTimer->DestroyTime();
    MosvalBase::OnDestroy();
}

}  // namespace game
