/*
 * Turns a claimable balance of the user record into coins, and passes banner and video requests to
 * the rewarded ads feature when one is offered. A claim runs in steps: a delayed fetch of the
 * record, a question naming the amount, then the claim request and the update of the local data.
 * _claiming covers the delay and the fetch, not the question or the request. Callbacks that come
 * back to the panel hold a Ref and test it, since the panel can go while they wait.
 */
#include "src/store/offerwall/OfferWallView.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HomeServices.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/seams/RewardedAds.h"
#include "src/store/offerwall/OfferWallClaim.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

engine::GameObject* OfferWallView::TopCanvas() const {
    game::SceneHandler* handler = NavigationServices::Current().GetSceneHandler();
    return handler ? handler->topCanvas.get() : nullptr;
}

void OfferWallView::ShowBanner() {
    if (RewardedAds* ads = Offered<RewardedAds>()) ads->ShowBanner();
}

void OfferWallView::ShowVideo() {
    if (RewardedAds* ads = Offered<RewardedAds>()) ads->ShowVideo();
}

void OfferWallView::ClaimOfferWallCoins() { ClaimRewards(); }

void OfferWallView::ClaimRewards() {
    if (_claiming) return;  // one claim at a time
    engine::GameObject* canvas = TopCanvas();
    if (canvas) Spinner::Current().Start(*canvas);
    // Set before the wait begins, so a second tap during the delay or the fetch returns at the
    // top.
    _claiming = true;
    engine::Invoke(*this, "ClaimRewards", CLAIM_WAIT_SECONDS, [this] {
        DataHandler* data = GameServices::Current().data();
        // The missing record still goes through OnUserRecord, which stops the spinner and clears
        // _claiming; a plain return here would block every later claim.
        if (!data) return OnUserRecord(std::nullopt);
        data->GetUpdatedUserDetails(false, [self = engine::Ref<OfferWallView>(this)](std::optional<UserDetailsResponseModel> user) {
            MainThreadQueue::Enqueue([self, user = std::move(user)]() mutable {
                if (self) self->OnUserRecord(std::move(user));
            });
        });
    });
}

void OfferWallView::OnUserRecord(std::optional<UserDetailsResponseModel> user) {
    _claiming = false;
    Spinner::Current().Stop();
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!user || !alerts) return;
    const int amount = OfferWallClaim::ClaimableAmount(*user);
    if (amount <= 0) {
        alerts->CreateAlert(OfferWallClaim::TITLE, OfferWallClaim::NO_REWARDS_TEXT, AlertType::Information, {"OK"}, nullptr);
        return;
    }
    // The answer keeps its own copy of the record and the amount, so Claim credits the figure the
    // user agreed to.
    alerts->CreateAlert(OfferWallClaim::TITLE, OfferWallClaim::ClaimText(amount), AlertType::Confirmation, {"NO", "YES"},
                        [self = engine::Ref<OfferWallView>(this), user = *user, amount](bool yes) {
                            if (self && yes) self->Claim(user, amount);
                        });
}

void OfferWallView::Claim(UserDetailsResponseModel user, int amount) {
    OfferWallCurrency* claim = Offered<OfferWallCurrency>();
    if (!claim) return;
    // Captures no panel, so the reply can update the shared data even when the panel has gone.
    claim->ClaimOfferWallCurrency([user = std::move(user), amount](bool ok, std::optional<Score> score) mutable {
        DataHandler* data = GameServices::Current().data();
        if (!ok || !data) return;  // the reply's own alert has said why
        data->AddLocalUserScore(CommonRewardType::Coins, amount, "Ads", false);
        if (score) user.score = *score;
        data->userDataModel = std::move(user);
    });
}

}  // namespace game
