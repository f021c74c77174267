/*
 * Chooses the scene a start ends in, from the user record and a payload that may be waiting.
 * RequestUserDetailsAtStart fetches the record in a coroutine, and OnUserDetailsAtStart passes it
 * to RouteUser or raises an alert whose RELOAD starts the request again. The home routes store the
 * record in dataHandler before they try the payload, because RoutePendingPayload reads it from
 * there. While isGameFinishLoadingCalled is set, further calls do not route the payload again, and
 * DeeplinkAction falls back to the home scene when no screen opened.
 */
#include "src/core/hub/GameManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"

#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/base/FileEncryptor.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/hub/StartupRoute.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"
#include "src/net/APIHandler.h"
#include "src/net/TokenStore.h"

#include "engine/tasks/Reply.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/services/AttributionService.h"

#include <filesystem>

namespace game {

void GameManager::SwitchScene(SceneType scene) {
    if (SceneController* scenes = GetSceneController()) scenes->SwitchScene(scene);
}

void GameManager::RequestUserDetailsAtStart(TokenModel token) {
    // Without an API handler there is nothing to ask, so the alert comes at once and takes the
    // token along for a later RELOAD.
    if (!apiHandler) return ShowStartTimeoutAlert(std::move(token));
    engine::StartCoroutine(*this, UserDetailsAtStart(std::move(token)));
}

engine::Task GameManager::UserDetailsAtStart(TokenModel token) {
    auto details = engine::Reply<bool, std::optional<UserDetailsResponseModel>, bool>{
        [api = apiHandler](auto done) {
            // A missing handler is answered as a failed, timed-out request, so the waiting task
            // goes on and ends in the same alert.
            if (!api) return done(false, std::nullopt, true);
            api->GetUserDetails(true, std::move(done));
        }};
    auto [success, user, isTimeout] = co_await details;  // the task stops with the hub
    OnUserDetailsAtStart(success, std::move(user), isTimeout, token);
}

// The timeout flag is ignored: a timeout, a failed call and a success without a user all lead to
// the alert.
void GameManager::OnUserDetailsAtStart(bool success, std::optional<UserDetailsResponseModel> user, bool,
                                       const TokenModel& token) {
    DownloadAvatarImages();
    if (success && user) {
        RouteUser(*user, token);
    } else {
        // The launch scene would stay on a full bar: the user may try again. After a 401 the
        // log-out empties the alert queue and this alert with it.
        ShowStartTimeoutAlert(token);
    }
    deepLinkManager.IsInitialized = true;
}

void GameManager::ShowStartTimeoutAlert(TokenModel token) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("INFORMATION", "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE",
                        AlertType::Confirmation, {"RETURN HOME", "RELOAD"},
                        [self = engine::Ref(this), token = std::move(token)](bool reload) {
                            // The alert can be answered after the hub has gone, so the reference
                            // is tested before use.
                            if (!self) return;
                            if (reload) {
                                // The token is copied, not moved, because the handler keeps its
                                // own as a constant.
                                self->RequestUserDetailsAtStart(token);
                            } else if (self->dataHandler && self->dataHandler->userDataModel) {
                                // The record held from before is routed as a start would route it.
                                const UserDetailsResponseModel held = *self->dataHandler->userDataModel;
                                // RouteUser takes a reference and may assign it to
                                // dataHandler->userDataModel, the place this record came from,
                                // hence the separate copy.
                                self->RouteUser(held, token);
                            } else {
                                self->SwitchScene(SceneType::LoginScene);
                            }
                        });
}

void GameManager::RouteUser(const UserDetailsResponseModel& u, const TokenModel& t) {
    switch (ChooseStartupRoute(u, t)) {
    case StartupRoute::RegisteredHome:
        CallDailyBonusRemainingTimeAPI();
        dataHandler->userDataModel = u;
        engine::AttributionService::Current().SetCustomerUserId(u.user_id);
        // Home opens directly when the payload opens no screen. Otherwise the payload is tried
        // first, and home opens here only if RoutePendingPayload returns false; after true, the
        // router or DeeplinkAction decides the scene.
        if (CanLoadHome()) {
            AnalyticsManager::FireActivity("Launch");
            SwitchScene(SceneType::HomeScene);
        } else if (!RoutePendingPayload()) {
            SwitchScene(SceneType::HomeScene);
        }
        return;
    case StartupRoute::GuestHome:
        dataHandler->userDataModel = u;
        // When CanLoadHome() is true the second test is not evaluated, so the payload is not
        // routed.
        if (CanLoadHome() || !RoutePendingPayload()) SwitchScene(SceneType::HomeScene);
        return;
    case StartupRoute::Onboarding:
        return LoadOnboardingSteps(u);
    case StartupRoute::Login:
        return SwitchScene(SceneType::LoginScene);
    }
}

void GameManager::LoadOnboardingSteps(const UserDetailsResponseModel& user) {
    if (!OnboardingGoesHome(user)) return SwitchScene(SceneType::LoginScene);
    // With a step count of 0 the record is not stored, and whatever dataHandler held before stays.
    if (user.on_boarding_step_count_v2 != 0 && dataHandler) dataHandler->userDataModel = user;
    AnalyticsManager::FireActivity("Launch");
    SwitchScene(SceneType::HomeScene);
}

bool GameManager::CanLoadHome() const { return !PayloadOpensAScreen(payLoadData); }

void GameManager::GameFinishLoading() { RoutePendingPayload(); }

bool GameManager::RoutePendingPayload() {
    if (isGameFinishLoadingCalled) return true;  // a payload is being routed
    // Until Initialize has set this flag no payload is routed, and the false result lets RouteUser
    // open home instead.
    if (!isInstalize) return false;
    // The order matters: dataHandler and its record are tested before on_boarding_v2 is read
    // through them.
    const bool routable = dataHandler && dataHandler->userDataModel && TokenStore::TokenFileExists() &&
                          dataHandler->userDataModel->on_boarding_v2 == 1 && !payLoadData.empty();
    if (!routable) return false;
    // Set before the router is called, so that a call arriving while it works returns true above
    // and does not start it twice.
    isGameFinishLoadingCalled = true;
    // Must be in place before LoadPayLoadData, since the router may report its result during that
    // call.
    deepLinkManager.deeplinkAction = [self = engine::Ref(this)](bool isSuccess) {
        if (self) self->DeeplinkAction(isSuccess);
    };
    if (PayloadRouter* router = Offered<PayloadRouter>()) {
        router->LoadPayLoadData(payLoadData);
    } else {
        isGameFinishLoadingCalled = false;  // no router: nothing opens, and nothing will reset it
        DeeplinkAction(false);
    }
    // True also without a router: DeeplinkAction(false) has already switched to home, and a false
    // here would make RouteUser switch a second time.
    return true;
}

void GameManager::DeeplinkAction(bool isSuccess) {
    // Cleared first, so one payload's action is not left behind for a later one.
    deepLinkManager.deeplinkAction = nullptr;
    if (!isSuccess) SwitchScene(SceneType::HomeScene);
}

}  // namespace game
