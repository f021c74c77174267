/*
 * Connects the match session to the scene around it. Frame time and returns from pause go into the
 * MatchSession, and the session's requests come back through the host methods to the REST client,
 * the network probe, the lobby, the tabs, the alerts and the match. Awake has to run before the
 * other lifecycle methods, because they use the session without testing it. The lobby, the scene
 * and the match are each tested before use, so a request to one that is absent is dropped.
 */
#include "src/packwars/session/MatchSessionController.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"
#include "src/net/NetworkCheck.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/landing/OwnAlerts.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/session/LobbyUI.h"

#include "engine/core/GameObject.h"
#include "engine/device/AppLifecycle.h"
#include "engine/time/Time.h"

#include <random>
#include <utility>

namespace game {

// The session takes this controller as its host, so the controller must outlive it; owning it
// through _session ensures that.
void MatchSessionController::Awake() { _session = std::make_unique<MatchSession>(*this, std::random_device{}()); }

void MatchSessionController::Start() {
    // SetMatch builds its link only when the session has rooms and the match is not null, so Init
    // hands the match over again later.
    if (gameController) _session->SetMatch(gameController->Match());
}

void MatchSessionController::Update() { _session->Tick(engine::Time::deltaTime()); }

void MatchSessionController::OnEnable() {
    // The handler captures a bare this, so it may only live while _pause holds the subscription.
    // Only the end of a pause is passed on.
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        if (!paused) _session->OnResume();
    });
}

void MatchSessionController::OnDisable() { _pause.Release(); }

// Stores the pack for StartBattle, links the match, and sets the broker's login before the
// session's own Init runs, so that the settings are in place for any connection it opens. Without
// a user the session gets a default User and the login an empty password.
void MatchSessionController::Init(const PackDetail& pack) {
    userpack = pack;
    if (gameController) _session->SetMatch(gameController->Match());
    const UserDetailsResponseModel* user = GameServices::Current().user();
    MatchSession::User me;
    if (user) me = {user->user_id, user->nick_name, user->profile_picture};
    // The rooms live on the chat's broker, under the chat's login.
    if (const AppConfig* config = AppConfig::Instance(); config && !config->chatAddress.empty())
        engine::RoomService::SetConnectSettings({config->chatAddress, config->chatAppId, user ? user->chat_password : ""});
    _session->Init({pack.pack_id, pack.pack_meta_id, pack.brand_id}, me);
}

void MatchSessionController::Disconnect() { _session->Disconnect(); }

// Without an API client the answer is a failure at once. Otherwise it is queued to the main
// thread, and the controller is tested there, just before done runs, because it may have gone
// while the answer waited.
void MatchSessionController::GetServerTimeStamp(std::function<void(bool, std::int64_t)> done) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return done(false, 0);
    api->GetServerTimeStamp([self = engine::Ref(this), done = std::move(done)](bool ok, std::int64_t time) {
        MainThreadQueue::Enqueue([self, done, ok, time] {
            if (self) done(ok, time);
        });
    });
}

void MatchSessionController::CheckConnectivity(std::function<void(bool)> done) {
    NetworkCheck::CheckConnectivity([self = engine::Ref(this), done = std::move(done)](bool online) {
        // The callback is dropped once the controller is gone, as it belongs to the session that
        // went with it.
        if (self) done(online);
    }, false);
}

bool MatchSessionController::IsTutorialDue() const {
    const auto& scene = PackwarsViewController::instance;
    return scene && scene->IsTutorialPending();
}

void MatchSessionController::Spinner(bool shown) {
    // Before :: the name Spinner still means the class, although this method has the same name,
    // because that lookup skips functions.
    if (!shown) return Spinner::Current().Stop();
    Spinner::Current().StartOnTop();
}

void MatchSessionController::ShowLobby(bool shown) {
    if (lobby) lobby->gameObject().SetActive(shown);
}

void MatchSessionController::LobbySetData() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // Without a user the lobby gets an empty name and picture.
    if (lobby) lobby->SetData(user ? user->nick_name : "", user ? user->profile_picture : "");
}

void MatchSessionController::LobbySetInfoText(const std::string& text) {
    if (lobby) lobby->SetInfoText(text);
}

void MatchSessionController::LobbySetTimer(double remaining, double total) {
    if (lobby) lobby->SetTimer(remaining, total);
}

void MatchSessionController::LobbySetOpponentData(const std::string& name, const std::string& picture) {
    if (lobby) lobby->SetOpponentData(name, picture);
}

void MatchSessionController::SwitchTab(int index) {
    if (auto& scene = PackwarsViewController::instance) scene->SwitchTab(index);
}

void MatchSessionController::LoadLandingScreen() {
    if (auto& scene = PackwarsViewController::instance) scene->LoadLandingScreen();
}

void MatchSessionController::ShowNetworkAlert() {
    AlertModel model;
    model.title = "Alert";
    model.description = MatchSession::CONNECTION_ERROR;
    // No buttonTapped is set, so OK has no action from here.
    model.buttonTitles = {"OK"};
    model.path = AlertViewController::ALERT_VIEW_PATH;
    packwars_alerts::Open(std::move(model));
}

void MatchSessionController::RemoveAlert() {
    if (AlertViewController* alerts = PopUps::Current().Alerts(); alerts && alerts->CurrentAlertView()) alerts->RemoveAlertWithoutCallBack();
}

void MatchSessionController::StartBattle(bool pvp) {
    // Without a game controller the tab stays as it is too. The pack ids come from userpack, so
    // Init has to come before this call.
    if (!gameController) return;
    SwitchTab(1);
    gameController->Connect(pvp, {userpack.pack_id, userpack.pack_meta_id, userpack.brand_id});
}

void MatchSessionController::UpdateOpponentUserData(const std::map<std::string, std::string>& properties) {
    // The match is asked for anew at each call instead of being kept, so a missing controller or
    // match just means no update.
    if (BattleMatch* match = gameController ? gameController->Match() : nullptr) match->UpdateOpponentUserData(properties);
}

void MatchSessionController::OnRoomLeft(bool localPlayerLeft) {
    if (BattleMatch* match = gameController ? gameController->Match() : nullptr) match->OnRoomLeft(localPlayerLeft);
}

void MatchSessionController::UpdateBattleTimer(bool pause) {
    if (BattleMatch* match = gameController ? gameController->Match() : nullptr) match->PauseTurnTimer(pause);
}

bool MatchSessionController::IsGameCompleted() const {
    const BattleMatch* match = gameController ? gameController->Match() : nullptr;
    // No match counts as a completed game, while IsBotPlaying answers false in the same case.
    return !match || match->IsGameCompleted();
}

bool MatchSessionController::IsBotPlaying() const {
    const BattleMatch* match = gameController ? gameController->Match() : nullptr;
    return match && match->IsBotPlaying();
}

}  // namespace game
