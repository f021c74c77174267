/*
 * Switches the free-pack tile between counting down and claimable, as the server's remaining time
 * decides. SetFreePackTimer resets the tile and asks for that time; OnTimer then starts the
 * one-second CountDown or goes straight to ShowClaimable, where the countdown also ends. A claim
 * runs from OnFreePackClaimed to OnClaimReply, which starts the card reveal and then the whole
 * cycle again. The host's callbacks stay in _host because the restarts made from inside need them
 * too.
 */
#include "src/store/inventory/FreePackTimerHandler.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/seams/HomeServices.h"
#include "src/core/services/Spinner.h"
#include "src/ui/ShownObject.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/net/APIHandler.h"
#include "src/store/inventory/InventoryPackReveal.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/ui/EasingEquations.h"
#include "src/store/StoreAPI.h"

#include "engine/anim/Tweens.h"
#include "engine/device/AppLifecycle.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

constexpr char COUNT_DOWN[] = "CountDown";
constexpr int CLAIM_TOUR_STEP = 4;

// Host callbacks may be unset, and calling an empty std::function throws.
void Run(const std::function<void()>& action) {
    if (action) action();
}

engine::GameObject* TopBar() {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene && scene->topPanel ? &scene->topPanel->gameObject() : nullptr;
}

// The tile's elastic pulse when tapped: its scale shakes by 0.2 for 0.2 s and settles.
void Pulse(engine::RectTransform& tile) {
    engine::Ref<engine::RectTransform> target(&tile);
    engine::Tweens::Value(
        0, 1, 0.2f,
        [target](float t) {
            // The tile may be destroyed while the tween is still running.
            if (!target) return;
            const float scale = 1 + EasingEquations::Punch(0.2f, t);
            target->SetLocalScale({scale, scale, 1});
        },
        &tile);
}

}  // namespace

void FreePackTimerHandler::OnDestroy() {
    engine::CancelInvoke(*this);
    // The pause handler captures a bare this, so the subscription must not outlive the tile.
    _pause.Release();
}

void FreePackTimerHandler::SetFreePackTimer(FreePackTileHost host) {
    _host = std::move(host);
    // Heard from the first start on: the tile may stay hidden until the Rewards tab shows.
    if (!_listening) {
        // Subscribes once; later restarts come through here again and must not add another
        // handler.
        _listening = true;
        _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
            // A countdown may be stale after a pause, so the time is asked for again. _host is
            // passed by value, so the method moves a copy back into the member, not the member
            // into itself.
            if (!paused) SetFreePackTimer(_host);
        });
    }
    // Ends the running countdown, or two would tick at once after a restart.
    engine::CancelInvoke(*this);
    if (freePackTimer) freePackTimer->gameObject().SetActive(true);
    // Hidden before the request, so no claim can be tapped while the time left is unknown; a
    // failed reply leaves it hidden.
    if (claimObject) claimObject->gameObject().SetActive(false);
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    StoreAPI(api).GetFreePackRemainingTime([self = engine::Ref<FreePackTimerHandler>(this)](
                                      bool ok, std::optional<RemainingTimerModel> timer) {
        if (self && ok && timer) self->OnTimer(std::move(*timer));
    });
}

void FreePackTimerHandler::OnTimer(RemainingTimerModel timer) {
    timerModel = timer;
    // The field t alone decides whether the pack is due; remaining_hours only feeds the countdown.
    if (timer.t <= 0) return ShowClaimable();
    const RemainingHours& left = timer.remaining_hours;
    // Hours, minutes and seconds become seconds: 2 h 5 min 30 s gives 7200 + 300 + 30 = 7530.
    countdown = PackCountdown(left.h * 3600 + left.m * 60 + left.s);
    SetCanClaim(false);
    SetShown(animator, false);
    if (freePackTimer) freePackTimer->SetText(countdown.Text());
    engine::InvokeRepeating(*this, COUNT_DOWN, 0, 1, [this] { CountDown(); });
}

void FreePackTimerHandler::CountDown() {
    // Tick returns false once the time has run out; the repeat is then cancelled by name and the
    // claim is offered without asking the server again.
    if (countdown.Tick()) {
        if (freePackTimer) freePackTimer->SetText(countdown.Text());
        return;
    }
    engine::CancelInvoke(*this, COUNT_DOWN);
    if (freePackTimer) freePackTimer->gameObject().SetActive(false);
    ShowClaimable();
}

void FreePackTimerHandler::ShowClaimable() {
    SetCanClaim(true);
    SetShown(animator, true);
    if (claimObject) claimObject->gameObject().SetActive(true);
}

void FreePackTimerHandler::OnFreePackClaimed() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // While on_boarding_v2 is 0 the claim works only at CLAIM_TOUR_STEP; with any other value the
    // step does not matter.
    if (!user || (user->on_boarding_v2 == 0 && user->on_boarding_step_count_v2 != CLAIM_TOUR_STEP)) return;
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // Hidden before the request goes out, so a second tap cannot send a second claim.
    if (claimObject) claimObject->gameObject().SetActive(false);
    Pulse(transform());
    if (engine::GameObject* bar = TopBar(); bar) Spinner::Current().Start(*bar);
    StoreAPI(api).UpdateFreePackStatus(true, [self = engine::Ref<FreePackTimerHandler>(this)](
                                        bool ok, std::optional<FreePackModel> pack, bool isTimeout) {
        // A living tile handles the spinner in OnClaimReply; if the tile is gone, it has to be
        // stopped here.
        if (self) return self->OnClaimReply(ok, std::move(pack), isTimeout);
        Spinner::Current().Stop();
    });
}

void FreePackTimerHandler::OnClaimReply(bool success, std::optional<FreePackModel> pack, bool isTimeout) {
    if (!success || !pack) {
        // The tile stays without its claim button until it starts again.
        Spinner::Current().Stop();
        if (isTimeout) ShowTimeoutAlert([self = engine::Ref<FreePackTimerHandler>(this)] {
            if (self) self->ReloadClaim();
        });
        return;
    }
    Run(_host.HideBannersAndDeal);
    // Counted first, because the cards are moved into the reveal below.
    const int cards = static_cast<int>(pack->cards.size());
    if (engine::GameObject* bar = TopBar()) {
        // The free pack stands in no list, hence the null removal callback. The banners hidden
        // above come back through the reveal's end callback.
        InventoryPackReveal::Start(std::move(pack->cards), pack->pack_info, *bar, nullptr, _host.ShowBannersAndDeal);
    } else {
        Spinner::Current().Stop();
    }
    SetShown(animator, false);
    SetCanClaim(false);
    if (DataHandler* data = GameServices::Current().data())
        data->AddLocalUserScore(CommonRewardType::Cards, cards, "Free_Pack", false);
    AnalyticsManager::FireAnalyticsEvent("DailyRewards", {{"Type", "Packs"}});
    Run(_host.UpdateUserDetails);
    // Asks the server for the wait until the next pack.
    SetFreePackTimer(_host);
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (user && user->on_boarding_v2 == 0) {
        AnalyticsManager::FireAnalyticsEvent("OnboardingTutorial", {{"Steps", "Step5_Free_Pack"}});
        if (HomeBanners* home = Offered<HomeBanners>()) home->NextOnBoardingStep();
    }
}

void FreePackTimerHandler::ReloadClaim() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    StoreAPI(api).GetFreePackRemainingTime([self = engine::Ref<FreePackTimerHandler>(this)](
                                      bool ok, std::optional<RemainingTimerModel> timer) {
        if (!self || !ok || !timer) return;
        // Still due means the claim did not register, so it is sent again, through the same checks
        // as a tap.
        if (timer->t <= 0) return self->OnFreePackClaimed();
        // The lost claim went through: its cards are the user's; the counters come again.
        self->OnTimer(std::move(*timer));
        DataHandler* data = GameServices::Current().data();
        if (!data) return;
        data->GetUpdatedUserDetails(false, [self](std::optional<UserDetailsResponseModel> user) {
            if (self && user) Run(self->_host.UpdateUserDetails);
        });
    });
}

// The tile's flag and the host's must agree, so change canClaim through here.
void FreePackTimerHandler::SetCanClaim(bool value) {
    canClaim = value;
    if (_host.SetCanClaimRewards) _host.SetCanClaimRewards(value);
}

}  // namespace game
