// The board's server steps: the goal line, the fumble and its continue or quit, the claim, and
// the report of what was won when the screen goes mid-game.
#include "src/core/FeatureEndpoints.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/mysterybox/BustCardPopUp.h"
#include "src/minigames/mysterybox/MysteryBoxAnimationHandler.h"
#include "src/minigames/mysterybox/MysteryBoxView.h"
#include "src/minigames/mysterybox/MysteryTexts.h"
#include "src/minigames/rewards/MysteryRewardPopUpController.h"
#include "src/minigames/rewards/MysteryTotalRewardPopUp.h"
#include "src/net/NetworkCheck.h"

#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

#include <utility>

namespace game {

namespace {

// Runs online when the device reaches the server, else the "NETWORK" alert whose OK runs
// retry while the game page still shows.
void WhenOnline(engine::Ref<MysteryGamePlay> self, std::function<void()> online, std::function<void()> retry) {
    // self is tested right before online runs, so callers use it there unchecked. The alert's OK
    // may come much later, hence the second test; callers add the InGame test to their retry.
    NetworkCheck::CheckConnectivity(
        [self, online = std::move(online), retry = std::move(retry)](bool connected) {
            if (!self) return;
            if (connected) return online();
            MiniGameHost::ShowNetworkAlert([self, retry] {
                if (self && retry) retry();
            });
        },
        true);
}

}  // namespace

bool MysteryGamePlay::InGame() const { return lobby && lobby->currentState == MysteryBoxState::Game; }

void MysteryGamePlay::NotifyLobbyGameOver() {
    if (lobby) lobby->GameOver();
}

// Gets the baskets for yard 0 and deals them. Success goes straight to SetBoxesData, because
// SetBoxes would see yard 0 and fetch again.
void MysteryGamePlay::FetchGoalLine() {
    const engine::Ref<MysteryGamePlay> self(this);
    WhenOnline(
        self,
        [self] {
            MiniGameHost::StartSpinner();
            JackpotBasketBody body;
            body.attributes = {self->drive._data._id, self->drive._data.game_id, self->drive._data.day_number};
            EndpointsOf<MysteryBoxAPI>().GetJackpotBasket(true, body, [self](bool ok, std::vector<MysteryBasket> baskets, bool isTimeout) {
                MiniGameHost::StopSpinner();
                if (!self) return;
                if (ok) {
                    self->drive.SetGoalLineBaskets(std::move(baskets));
                    return self->SetBoxesData();
                }
                if (isTimeout) MiniGameHost::ShowSlowReplyAlert([self] {
                    if (self) self->FetchGoalLine();
                });
            });
        },
        [self] {
            if (self->InGame()) self->FetchGoalLine();
        });
}

// counted tells a new fumble from a reopened pop-up. OnAnimationOver passes true; coming back from
// the coin pop-up or an offline answer passes false, so one fumble with a detour to buy coins
// leaves fumbleCount at 1. The offline retry repeats the same value, because nothing is counted
// until the connection check passes.
void MysteryGamePlay::Fumble(bool counted) {
    const engine::Ref<MysteryGamePlay> self(this);
    WhenOnline(
        self,
        [self, counted] {
            self->StopCaptionCycle();
            engine::GameObject* parent = MiniGameHost::AlertCanvas();
            engine::GameObject* popUp = parent ? engine::Resources::Instantiate(FUMBLE_POPUP_PATH, parent) : nullptr;
            if (auto* view = popUp ? popUp->GetComponent<BustCardPopUp>() : nullptr) {
                view->SetData(MysteryTexts::FumbleDescription(self->drive.fumblePrice), self->drive.fumblePrice, self->totalPack,
                              self->totalVIP, self->totalCoins, self->totalSleeves, [self](int answer) {
                                  if (self) self->OnFumbleAnswer(answer);
                              });
            }
            if (counted) ++self->drive.fumbleCount;
        },
        [self, counted] {
            if (self->InGame()) self->Fumble(counted);
        });
}

void MysteryGamePlay::OnFumbleAnswer(int answer) {
    // 0 leaves the game and 1 continues it; other answers do nothing.
    if (answer != 0 && answer != 1) return;
    const engine::Ref<MysteryGamePlay> self(this);
    WhenOnline(
        self,
        [self, answer] {
            if (answer == 0) {
                // Fired before the request, since a good reply runs Quit, which clears the totals
                // the event reports. Keeping it out of CallUpdateAPI also means a resend after a
                // slow reply does not fire it twice.
                self->FireYardsCovered("FumbleExit");
                return self->CallUpdateAPI();
            }
            if (self->currentYardRewardText) self->currentYardRewardText->SetText("PICK A BOX");
            // A balance equal to the price is enough: at a price of 200, 200 coins pay and 199
            // open the coin pop-up, whose callback shows the fumble again.
            if (GameServices::Current().UserCoins() < self->drive.fumblePrice) {
                return MiniGameHost::ShowCoinsPopUp("MysteryBox", "Mystery Box", [self] {
                    if (self) self->Fumble(false);
                });
            }
            self->PayCoinUpdateAPI();
        },
        [self] {
            if (self->InGame()) self->Fumble(false);
        });
}

// Builds the request once and keeps it with a new purchase id, so a resend carries the same
// basket, yard and id. Resends must go through SendPaidContinue; calling this method again would
// begin another purchase.
void MysteryGamePlay::PayCoinUpdateAPI() {
    const MysteryBasket tapped = drive.TappedBasket();
    _continueBody = MysteryUpdateBody{};
    // The fourth value is 1 when the continue is free, else 0. The eighth is 1 here and 0 in
    // CallUpdateAPI, which sets a continue apart from leaving.
    _continueBody.attributes = {drive._data._id, drive._data.u_id, drive.currentLevel, drive.fumblePrice == 0 ? 1 : 0, {tapped}, 0, 0, 1,
                                tapped.typ};
    _continuePurchase.BeginId();
    SendPaidContinue();
}

// A paid continue whose reply was lost is sent again under its purchase id on RELOAD: the
// server answers with the continue it made, taking the price once.
void MysteryGamePlay::SendPaidContinue() {
    const engine::Ref<MysteryGamePlay> self(this);
    MiniGameHost::StartSpinner();
    EndpointsOf<MysteryBoxAPI>().UpdateMysteryBox(true, _continueBody, [self](bool ok, bool isTimeout) {
        MiniGameHost::StopSpinner();
        if (!self) return;
        if (ok) {
            // The local balance drops only after the server has agreed, and not at all for a price
            // of 0. SetBoxes then deals the same yard again, as no OnChangeLevel has run since the
            // fumble.
            const int price = self->drive.fumblePrice;
            if (price != 0) MiniGameHost::AddLocalUserScore(CommonRewardType::Coins, -price, "MysteryBox", true);
            if (self->claimButton) self->claimButton->SetInteractable(!self->drive.totalBaskets.empty());
            self->SetBoxes();
            self->totalFumblePaid += price;
            self->drive.Continued();
            return;
        }
        if (isTimeout) MiniGameHost::ShowSlowReplyAlert([self] {
            if (!self) return;
            self->_continuePurchase.Repeat();
            self->SendPaidContinue();
        });
    }, _continuePurchase.PurchaseId());
}

// Tells the server that the player leaves after a fumble. Quit waits for a good reply, so the
// drive still holds the basket and yard that a resend needs.
void MysteryGamePlay::CallUpdateAPI() {
    const engine::Ref<MysteryGamePlay> self(this);
    const MysteryBasket tapped = drive.TappedBasket();
    MysteryUpdateBody body;
    body.attributes = {drive._data._id, drive._data.u_id, drive.currentLevel, 0, {tapped}, 0, 0, 0, tapped.typ};
    MiniGameHost::StartSpinner();
    EndpointsOf<MysteryBoxAPI>().UpdateMysteryBox(true, body, [self](bool ok, bool isTimeout) {
        MiniGameHost::StopSpinner();
        if (!self) return;
        if (ok) return self->Quit();
        if (isTimeout) MiniGameHost::ShowSlowReplyAlert([self] {
            if (self) self->CallUpdateAPI();
        });
    });
}

void MysteryGamePlay::OnClaimAction() {
    // isTapped covers the half second before the confirmation opens, so a double tap cannot queue
    // two dialogs.
    if (isTapped || drive.totalBaskets.empty() || mIsClaimed) return;
    isTapped = true;
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Invoke(*this, "ExitConfirmation", 0.5f, [this] {
        const engine::Ref<MysteryGamePlay> self(this);
        MiniGameHost::ShowConfirmation("WARNING", "ARE YOU SURE YOU WANT TO EXIT?\n<color=#FFC300FF>REWARDS GET BETTER AT EVERY YARD</color>",
                                       {"CANCEL", "CLAIM"}, [self] {
                                           if (self) self->ShowRewardPopUp();
                                       });
        isTapped = false;
    });
}

// Starts the claim, from the confirmation or directly from OnAnimationOver at the goal line.
// mIsClaimed is set only once the connection check passes; set earlier, it would make the guard
// below stop the offline retry.
void MysteryGamePlay::ShowRewardPopUp() {
    if (mIsClaimed) return;
    const engine::Ref<MysteryGamePlay> self(this);
    WhenOnline(
        self,
        [self] {
            // From here on CheckBox and SetBoxes do nothing, and a second claim is turned away
            // while the request runs.
            self->mIsClaimed = true;
            const char* status = self->drive.currentLevel == 0 ? "Touchdown" : "ClaimExit";
            self->FireYardsCovered(status);
            nlohmann::ordered_json reward = {{"GameId", self->drive._data._id}, {"Status", status}, {"Yard", self->drive.currentLevel}};
            // Kinds with a total of 0 are left out: 2 packs and 500 coins give Coins 500 and Pack
            // 2, with no VIP or Covers key.
            for (const auto& [key, value] : {std::pair{"VIP", self->totalVIP}, {"Covers", self->totalSleeves},
                                             {"Coins", self->totalCoins}, {"Pack", self->totalPack}})
                if (value > 0) reward[key] = value;
            AnalyticsManager::FireAnalyticsEvent("MysteryBoxReward", reward);
            if (self->claimButton) self->claimButton->SetInteractable(false);
            self->ClaimAPI();
        },
        [self] {
            if (self->InGame()) self->ShowRewardPopUp();
        });
}

// After a slow reply mIsClaimed stays set and the alert calls this method directly, past the guard
// and the analytics events in ShowRewardPopUp.
void MysteryGamePlay::ClaimAPI() {
    const engine::Ref<MysteryGamePlay> self(this);
    MysteryRewardClaimBody body;
    body.attributes = {drive._data._id, drive._data.u_id, drive.currentLevel, drive.totalBaskets};
    MiniGameHost::StartSpinner();
    EndpointsOf<MysteryBoxAPI>().ClaimMysteryBox(true, body, [self](bool ok, MysteryBoxClaimData data, bool isTimeout) {
        MiniGameHost::StopSpinner();
        if (!self) return;
        if (ok) return self->OnClaimed(data);
        if (isTimeout) return MiniGameHost::ShowSlowReplyAlert([self] {
            if (self) self->ClaimAPI();
        });
        // A refused claim can be made again: the winnings stay and so does the claim button.
        self->mIsClaimed = false;
        if (self->claimButton) self->claimButton->SetInteractable(true);
    });
}

void MysteryGamePlay::OnClaimed(const MysteryBoxClaimData& data) {
    for (auto& box : boxes)
        if (box) box->gameObject().SetActive(false);
    std::vector<Card> cards;
    // Takes the cards of the first pack that has any: with packs of 0, 5 and 3 cards the pop-up
    // gets the 5. Without such a pack it gets an empty list.
    for (const MysteryBoxPack& pack : data.pack) {
        if (pack.cards.empty()) continue;
        cards = pack.cards;
        break;
    }
    MysteryRewardPopUpController::Show(MysteryDrive::RewardsOrderBy(drive.totalBaskets), std::move(cards), this);
}

void MysteryGamePlay::RewardButtonAction() {
    if (drive.totalBaskets.empty()) return;
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::GameObject* parent = MiniGameHost::AlertCanvas();
    engine::GameObject* popUp = parent ? engine::Resources::Instantiate(TOTAL_POPUP_PATH, parent) : nullptr;
    if (auto* view = popUp ? popUp->GetComponent<MysteryTotalRewardPopUp>() : nullptr) view->SetData(drive.totalBaskets, nullptr);
}

// Reports the drive as it stands, so it has to run before the totals are reset. An entry price of
// 0 or less counts as Free; 300 gives EntryCost Coins and Amount 300.
void MysteryGamePlay::FireYardsCovered(const char* status) const {
    nlohmann::ordered_json event = {{"GameId", drive._data._id},
                                    {"EntryCost", _entryPrice <= 0 ? "Free" : "Coins"},
                                    {"Amount", _entryPrice},
                                    {"CoinBalance", GameServices::Current().UserCoins()},
                                    {"Status", status},
                                    {"FinalYard", drive.currentLevel},
                                    {"FumbleCount", drive.fumbleCount},
                                    {"SafeYardCount", totalSafeYards},
                                    {"SkipFumbleCost", totalFumblePaid}};
    // Compared as std::string, because == on two char pointers would compare addresses, not text.
    if (std::string(status) == "FumbleExit") event["FumblePenalty"] = drive.fumblePrice;
    // Only tapped boxes get a key, numbered from 1: counts of 2, 0, 1, 0 give Box1TapCount 2 and
    // Box3TapCount 1.
    for (int i = 0; i < MysteryDrive::BOXES; ++i)
        if (drive.boxTapCounts[static_cast<std::size_t>(i)] > 0)
            event["Box" + std::to_string(i + 1) + "TapCount"] = drive.boxTapCounts[static_cast<std::size_t>(i)];
    AnalyticsManager::FireAnalyticsEvent("YardsCovered", event);
}

}  // namespace game
