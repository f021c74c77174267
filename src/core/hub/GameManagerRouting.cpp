#include "src/core/hub/GameManager.h"

#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/base/FileEncryptor.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/net/APIHandler.h"
#include "src/net/TokenStore.h"

#include "engine/tasks/Reply.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/formats/BoundedJson.h"
#include "engine/services/AttributionService.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string_view>

namespace game {

namespace {

// The payload types that the router opens a screen for at launch, in place of the home scene.
constexpr std::array<std::string_view, 47> LAUNCH_PAYLOAD_TYPES = {
    "quest", "store_vip", "logout", "trade_match_reject", "Kick", "url", "daily_packs", "profile",
    "cardHunter", "auction_Bid", "mysteryBox", "auction_Reject", "store_packs", "follow",
    "direct_trade_reject", "auction_expired", "settings", "spin_wheel", "trade_revise", "trade_Create",
    "myTrades", "store_coins", "collection", "open_trade_success", "auction_Success", "open_trade_reject",
    "contest", "trade_Feature", "daily_coins", "trade_Bid", "direct_trade_success", "trade_Request",
    "referral", "store_boxes", "social", "achievement", "store_deal", "trade_match_success", "friend",
    "trade_All", "trade_match", "daily_calendar", "auction_All", "trade_couter", "packBattle", "newsFeed",
    "inventory"};

constexpr char GUEST_SOURCE[] = "Guest";
constexpr char GUEST_TYPE[] = "GUEST";

}  // namespace

void GameManager::SwitchScene(SceneType scene) {
    if (SceneController* scenes = GetSceneController()) scenes->SwitchScene(scene);
}

void GameManager::RequestUserDetailsAtStart(TokenModel token) {
    if (!apiHandler) return ShowStartTimeoutAlert(std::move(token));
    engine::StartCoroutine(*this, UserDetailsAtStart(std::move(token)));
}

engine::Task GameManager::UserDetailsAtStart(TokenModel token) {
    auto details = engine::Reply<bool, std::optional<UserDetailsResponseModel>, bool>{
        [api = apiHandler](auto done) {
            if (!api) return done(false, std::nullopt, true);
            api->GetUserDetails(true, std::move(done));
        }};
    auto [success, user, isTimeout] = co_await details;  // the task stops with the hub
    OnUserDetailsAtStart(success, std::move(user), isTimeout, token);
}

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
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    if (!alerts) return;
    alerts->CreateAlert("INFORMATION", "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE",
                        AlertType::Confirmation, {"RETURN HOME", "RELOAD"},
                        [self = engine::Ref(this), token = std::move(token)](bool reload) {
                            if (!self) return;
                            if (reload) {
                                self->RequestUserDetailsAtStart(token);
                            } else if (self->dataHandler && self->dataHandler->userDataModel) {
                                // The record held from before is routed as a start would route it.
                                const UserDetailsResponseModel held = *self->dataHandler->userDataModel;
                                self->RouteUser(held, token);
                            } else {
                                self->SwitchScene(SceneType::LoginScene);
                            }
                        });
}

void GameManager::RouteUser(const UserDetailsResponseModel& u, const TokenModel& t) {
    const bool finished = u.on_boarding_v2 == 1;
    const bool hasGuestId = !t.guestId.empty();
    if (finished && !u.nick_name.empty() && u.source != GUEST_SOURCE) {
        CallDailyBonusRemainingTimeAPI();
        dataHandler->userDataModel = u;
        engine::AttributionService::Current().SetCustomerUserId(u.user_id);
        if (CanLoadHome()) {
            AnalyticsManager::FireActivity("Launch");
            SwitchScene(SceneType::HomeScene);
        } else if (!RoutePendingPayload()) {
            SwitchScene(SceneType::HomeScene);
        }
    } else if (finished && u.nick_name.empty() && !hasGuestId && u.type == GUEST_TYPE) {
        SwitchScene(SceneType::LoginScene);
    } else if (finished && hasGuestId && !t.isSignedUp && t.isGuestGameSession) {
        dataHandler->userDataModel = u;
        if (CanLoadHome()) {
            SwitchScene(SceneType::HomeScene);
        } else if (!RoutePendingPayload()) {
            SwitchScene(SceneType::HomeScene);
        }
    } else if (finished && hasGuestId) {
        SwitchScene(SceneType::LoginScene);  // a guest session not resumed, or signed up since
    } else if (finished && !u.nick_name.empty()) {
        SwitchScene(SceneType::LoginScene);  // a guest record without its guest id
    } else if (u.on_boarding_v2 == 0) {
        LoadOnboardingSteps(u);
    } else {
        // A record no row fits: the sign-in screens sort it out.
        SwitchScene(SceneType::LoginScene);
    }
}

void GameManager::LoadOnboardingSteps(const UserDetailsResponseModel& user) {
    if (user.on_boarding_step_count_v2 != 0) {
        if (dataHandler) dataHandler->userDataModel = user;
        AnalyticsManager::FireActivity("Launch");
        SwitchScene(SceneType::HomeScene);
    } else if (user.nick_name.empty() || user.team_id.empty()) {
        SwitchScene(SceneType::LoginScene);
    } else {
        AnalyticsManager::FireActivity("Launch");
        SwitchScene(SceneType::HomeScene);
    }
}

bool GameManager::CanLoadHome() const {
    if (payLoadData.empty()) return true;
    const auto payload = engine::TryParseJson(payLoadData);
    if (payload.is_discarded() || !payload.is_object()) return true;
    const auto type = payload.find("t");
    if (type == payload.end() || !type->is_string()) return true;
    const std::string& t = type->get_ref<const std::string&>();
    for (std::string_view listed : LAUNCH_PAYLOAD_TYPES)
        if (t == listed) return false;
    return true;
}

void GameManager::GameFinishLoading() { RoutePendingPayload(); }

bool GameManager::RoutePendingPayload() {
    if (isGameFinishLoadingCalled) return true;  // a payload is being routed
    if (!isInstalize) return false;
    const bool routable = dataHandler && dataHandler->userDataModel && TokenStore::TokenFileExists() &&
                          dataHandler->userDataModel->on_boarding_v2 == 1 && !payLoadData.empty();
    if (!routable) return false;
    isGameFinishLoadingCalled = true;
    deepLinkManager.deeplinkAction = [self = engine::Ref(this)](bool isSuccess) {
        if (self) self->DeeplinkAction(isSuccess);
    };
    if (hooks.LoadPayLoadData) {
        hooks.LoadPayLoadData(payLoadData);
    } else {
        isGameFinishLoadingCalled = false;  // no router: nothing opens, and nothing will reset it
        DeeplinkAction(false);
    }
    return true;
}

void GameManager::DeeplinkAction(bool isSuccess) {
    deepLinkManager.deeplinkAction = nullptr;
    if (!isSuccess) SwitchScene(SceneType::HomeScene);
}

}  // namespace game
