/*
 * Starts the home screen and spreads the user reply over its parts. Start subscribes to score and
 * collection changes, requests the user record and schedules the launch steps. The reply enters
 * through OnUserDetails, which stores the record, refreshes the header and top bar, continues or
 * closes the onboarding and loads the modules last. Replies can arrive after the view is gone, so
 * callbacks that touch it hold a Ref and test it first. OnDestroy releases the subscriptions and
 * stops the spinners.
 */
#include "src/home/screen/HomeView.h"

#include "src/model/TourProgress.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/services/AppStart.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/home/daily/DailyBonus.h"
#include "src/core/seams/VipStatus.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HomeServices.h"
#include "src/core/seams/PushNotifications.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/permissions/AndroidPermissionManager.h"
#include "src/core/seams/RewardedAds.h"
#include "src/home/screen/HomeModulesController.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/home/daily/RewardData.h"
#include "src/model/CardBackDetail.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"
#include "src/core/routing/BackKey.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/services/AttributionService.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

engine::GameObject* HomeView::TopCanvas() const { return SceneHandler ? SceneHandler->topCanvas.get() : nullptr; }

void HomeView::Start() {
    MosvalBase::Start();
    AnalyticsManager::FirePage("HOME", "");
    AndroidPermissionManager::RequestPermissions({AndroidPermission{LOCATION_PERMISSION}});
    UIManager* ui = UIManager::Instance();
    if (ui && SceneHandler && SceneHandler->topPanel) ui->SetNavigationalTopPanel(SceneHandler->topPanel.get());
    Spinner::Current().Stop();
    if (DataHandler* data = GameServices::Current().data()) {
        // Captures the bare this, which holds only because OnDestroy releases the subscription
        // before the view goes.
        _scoreUpdate = data->OnScoreUpdate.Subscribe([this](CommonRewardType type, int value) { UpdateScore(type, value); });
    }
    _spinner.Start(TopCanvas());
    if (Session::Current().DailyReward()) SetRewardsPanel(*Session::Current().DailyReward());
    DailyBonus::CallDailyBonusRemainingTimeAPI();
    {
        // On a first start the user's avatar can show only once the avatar set is there.
        MediaCache::Current().DownloadAvatarImages([self = engine::Ref<HomeView>(this)](bool ok) {
            if (self && ok) self->UpdateUserDetails(GameServices::Current().user());
        });
    }
    if (DataHandler* data = GameServices::Current().data()) {
        data->GetUpdatedUserDetails(true, [self = engine::Ref<HomeView>(this)](std::optional<UserDetailsResponseModel> user) {
            // The reply is handed to the main thread's queue, and self is tested there, not
            // before, because the view can be destroyed while the item waits.
            MainThreadQueue::Enqueue([self, user = std::move(user)]() mutable {
                if (self) self->OnUserDetails(std::move(user));
            });
        });
    }
    StartMiddleSection();
    if (SceneHandler) SceneHandler->OnSceneLoaded();
    // The trigger below fires first although it is queued second: 0.1 s against 0.4 s for
    // LaunchSequence.
    engine::Invoke(*this, "LaunchSequence", LAUNCH_DELAY, [this] { LaunchSequence(); });
    engine::Invoke(*this, "Launch", LAUNCH_TRIGGER_DELAY, [this] {
        if (animatorComponent) animatorComponent->SetTrigger("Launch");
    });
    FetchWheelData(WheelFetch::AtStart);
    _counterPercentage = CollectionCache::Current().OnCounterPercentage.Subscribe([this] { GetCollectionAndSubCollectionCounters(); });
}

MenuLeave HomeView::LeaveForMenu(int subViews) { return BackUnlessBusy(subViews); }

TopBarLeft HomeView::LeftButtonAnswer(int subViews) { return BackOrSettingsUnlessBusy(subViews); }

void HomeView::OnDestroy() {
    if (bannerAdsPanel) engine::Destroy(*bannerAdsPanel);
    // Covers requests still under way: their callbacks find no view and so never reach their own
    // Stop.
    _spinner.StopAll();
    _scoreUpdate.Release();
    _counterPercentage.Release();
    MosvalBase::OnDestroy();
}

void HomeView::OnUserDetails(std::optional<UserDetailsResponseModel> user) {
    // The steps before the test on user run for a failed reply too, so that the spinner from Start
    // does not stay up when no user came.
    if (VipStatus* vip = Offered<VipStatus>()) vip->CheckUserVIP();
    AppStart::Current().SetRoutesPayloads(true);
    _spinner.Stop();
    if (!user) return;
    DataHandler* data = GameServices::Current().data();
    // Needs both the stored record and the new one, so it must run before the assignment below
    // replaces the first.
    if (data && data->userDataModel) KeepTourProgress(*data->userDataModel, *user);
    if (data) data->userDataModel = *user;
    UpdateUserDetails(&*user);
    if (NotificationCount* count = Offered<NotificationCount>()) {
        count->GetNotificationsCount(user->user_id, [self = engine::Ref<HomeView>(this)](bool ok, int unread) {
            if (!self || !ok || !self->SceneHandler || !self->SceneHandler->topPanel) return;
            if (auto& dot = self->SceneHandler->topPanel->notificationAlertIcon) dot->SetActive(unread > 0);
        });
    }
    if (CollectionCache::Current().Held()) {
        // With albums at hand the collection is requested at once; with none, the album request
        // goes first and the collection follows only if it succeeds.
        if (!CollectionCache::Current().Held()->albums.empty()) {
            CollectionCache::Current().GetCollection("all", {});
        } else {
            CollectionCache::Current().GetAlbum([](bool ok) {
                if (ok) CollectionCache::Current().GetCollection("all", {});
            });
        }
    }
    if (RewardedAds* ads = Offered<RewardedAds>()) {
        ads->ConfigureOfferWall();
        ads->ConfigureVideoAds();
    }
    if (user->source != "Guest") engine::AttributionService::Current().SetCustomerUserId(user->user_id);
    LoadStreakRewards(*user);
    // When the tour is done and the device holds the tutorial key while the record still says 0,
    // the stored record is raised to 1. It was assigned above, so it can be dereferenced here.
    if (data && user->on_boarding_v2 == 1 && user->is_pack_battle == 0 &&
        engine::Preferences::Instance().HasKey("PackBattleTutorial")) {
        data->userDataModel->is_pack_battle = 1;
        Session::Current().PackBattleTutorialCompleted();
    }
    if (user->on_boarding_v2 == 1 && user->restricted == 1 && TopCanvas())
        engine::Resources::Instantiate(NICK_NAME_PATH, TopCanvas());
    if (SceneHandler && SceneHandler->topPanel) {
        SceneHandler->topPanel->SetView();
        SceneHandler->topPanel->SetLevelFill();
    }
    if (APIHandler* api = GameServices::Current().api()) {
        CardsAPI(api).GetUserShowcaseKeepsafeCount([](bool ok, std::optional<ShowCaseKeepSafeData> counts) {
            const UserDetailsResponseModel* current = GameServices::Current().user();
            const bool vip = VipStatus::IsVip();
            // The event goes out in either case; a failed or empty reply sends the two counts as
            // absent, not as 0.
            const bool counted = ok && counts;
            AnalyticsManager::FireUserInfo(*current, PushNotifications::Token(), vip,
                                           Session::Current().IsRegisteredUser(), false,
                                           counted ? std::optional<int>(counts->show_case_count) : std::nullopt,
                                           counted ? std::optional<int>(counts->keep_safe_count) : std::nullopt);
        });
    }
    if (user->on_boarding_v2 == 0) OnboardingCheck(*user);
    // Comes after the record is stored, because HomeModulesController::Initialize reads the claims
    // and the level from the user and builds nothing without one.
    LoadModules();
}

void HomeView::LoadModules() {
    DataHandler* data = GameServices::Current().data();
    if (!data) return;
    _spinner.Start(TopCanvas());
    const engine::Ref<HomeView> self(this);
    data->GetModules(
        [self](const std::vector<Modules>&) {
            if (!self) return;
            self->_spinner.Stop();
            DataHandler* current = GameServices::Current().data();
            // Takes the list from the data handler and not from the callback's argument; an absent
            // list leaves the row as it is.
            auto modules = current ? current->GetModuleList() : std::nullopt;
            if (modules && self->homeModulesControllerObj)
                self->homeModulesControllerObj->LoadModuleAlerts(std::move(*modules));
        },
        // A failed list leaves no tiles, and no spinner.
        [self] {
            if (self) self->_spinner.Stop();
        });
}

// Three cases by step count. Step 0 with a team is first raised to 1 on the server, then the tour
// opens. Step 0 without a team, or a step from 1 to 6, opens it directly. From 7 on, say 9, the
// tour counts as done: flag 1 and step 11 are sent and no view opens.
void HomeView::OnboardingCheck(const UserDetailsResponseModel& user) {
    DataHandler* data = GameServices::Current().data();
    if (!data) return;
    if (user.on_boarding_step_count_v2 == 0 && !user.team_id.empty()) {
        data->UpdateUserDetailsToServer(0, 1, user.source, true, [self = engine::Ref<HomeView>(this)](bool ok) {
            MainThreadQueue::Enqueue([self, ok] {
                DataHandler* current = GameServices::Current().data();
                if (!self || !ok || !current->userDataModel) return;
                // The stored record changes only after the server accepted the step, so a failed
                // update leaves it as it was and opens no tour.
                current->userDataModel->on_boarding_step_count_v2 = 1;
                self->LoadOnBoarding();
            });
        });
        return;
    }
    if (user.on_boarding_step_count_v2 < 7) return LoadOnBoarding();
    data->UpdateUserDetailsToServer(1, 11, user.source, true, [](bool ok) {
        MainThreadQueue::Enqueue([ok] {
            DataHandler* current = GameServices::Current().data();
            if (!ok || !current->userDataModel) return;
            // LoadOnBoarding and OpenProfileView read this flag: from here on the tour stays shut
            // and the profile can open.
            current->userDataModel->on_boarding_v2 = 1;
            current->userDataModel->on_boarding_step_count_v2 = 11;
        });
    });
}

void HomeView::LoadOnBoarding() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    engine::GameObject* canvas = TopCanvas();
    if (!user || user->on_boarding_v2 != 0 || !canvas) return;
    // A tour view already on the canvas ends the call, so that a second one is not laid over it.
    for (const auto& child : canvas->children())
        if (child->name() == "OnBoardingView") return;
    PopUps::Current().LoadTemplateAsync(ONBOARDING_PATH, [self = engine::Ref<HomeView>(this)](const engine::Template* tmpl) {
        if (self && tmpl && self->TopCanvas()) engine::Resources::Instantiate(*tmpl, self->TopCanvas());
    });
}

void HomeView::OpenProfileView() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // The profile stays shut until the tour is finished, and a tap before then is not reported to
    // analytics either.
    if (!user || user->on_boarding_v2 == 0) return;
    AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", "Profile"}});
    if (SceneController* scenes = NavigationServices::Current().sceneController())
        scenes->SwitchScene(SceneType::ProfileScene);
}

void HomeView::LoadingAnimationCompleted() {
    MosvalBase::LoadingAnimationCompleted();
    if (animatorComponent) animatorComponent->SetTrigger("Launch");
}

void HomeView::OnVIPStatusChanged(bool isVIPEnabled) {
    MosvalBase::OnVIPStatusChanged(isVIPEnabled);
    UIManager* ui = UIManager::Instance();
    // The wheel is told only while a sub-view is open; the daily reward panel is told whenever it
    // exists.
    if (spinWheel && ui && ui->GetSubViewCount() > 0) spinWheel->OnVIPStatusChanged(isVIPEnabled);
    if (dailyRewardPanel) dailyRewardPanel->OnVIPStatusChanged(isVIPEnabled);
}

}  // namespace game
