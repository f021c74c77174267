/*
 * Connects BattleMatch to the running app. It drives the match with frame time and serves its
 * requests through the battle API, the connectivity check, the match session, alerts, analytics
 * and the picture caches. Replies from the API and the connectivity check pass through WhileAlive,
 * and room calls do nothing when there is no session. Screen changes are left to the optional
 * onSummary and onLandingScreen callbacks, apart from the switch to the home scene in
 * DismissMatch.
 */
#include "src/packwars/match/PackwarGameController.h"

#include "src/base/AppConfig.h"
#include "src/base/JsonRecord.h"
#include "src/base/Utils.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/core/services/MediaCache.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/NetworkCheck.h"
#include "src/packwars/PackWarsAPI.h"
#include "src/packwars/landing/OwnAlerts.h"
#include "src/packwars/session/MatchSessionController.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/SimpleImageDownloader.h"

#include "engine/core/Ref.h"
#include "engine/device/AtomicFile.h"
#include "engine/log/Log.h"
#include "engine/formats/BoundedJson.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

namespace game {

namespace {

// Expects an object whose "nick" is an array. A missing file or another shape gives an empty list,
// and entries that are not strings are skipped.
std::vector<std::string> LoadBotNames(const std::string& path) {
    std::vector<std::string> names;
    const auto text = engine::Resources::LoadText(path);
    if (!text) return names;
    const auto json = engine::TryParseJson<detail::Json>(*text);
    if (!json.is_object() || !json.contains("nick") || !json["nick"].is_array()) return names;
    for (const auto& name : json["nick"]) {
        if (name.is_string()) names.push_back(name.get<std::string>());
    }
    return names;
}

// The bot's avatars: the files directly in the avatar set's folder, but the user's own social picture.
std::vector<std::string> LoadBotAvatars() {
    std::vector<std::string> names;
    const std::string folder = HubMediaCache::AvatarPicsPath();
    if (folder.empty()) return names;
    std::error_code error;
    // The error-code overloads keep a missing or unreadable folder from throwing; the loop ends
    // and the names found so far are kept.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().string().find("fbpic") != std::string::npos) continue;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());  // the folder's order is the file system's
    return names;
}

// A reply that comes after the controller went is dropped.
template <typename... Args>
std::function<void(Args...)> WhileAlive(engine::Ref<PackwarGameController> self, std::function<void(Args...)> done) {
    // The reference is tested when the reply arrives, not when the request is made.
    return [self, done = std::move(done)](Args... args) {
        if (self) done(std::move(args)...);
    };
}

}  // namespace

// Has to run before Connect, ResetData or DismissAll, which use _match without a null test; Update
// alone tolerates its absence.
void PackwarGameController::Awake() {
    _match = std::make_unique<BattleMatch>(*this, LoadBotNames(NICKNAMES_PATH), std::random_device{}());
    _match->SetBotAvatars(LoadBotAvatars());
}

void PackwarGameController::Update() {
    if (_match) _match->Tick(engine::Time::deltaTime());
}

void PackwarGameController::Connect(bool pvp, const BattleMatch::Pack& pack) {
    // With no user loaded, the match is given an empty id and nickname.
    const UserDetailsResponseModel* user = GameServices::Current().user();
    _match->Connect(pvp, pack, user ? user->user_id : "", user ? user->nick_name : "");
}

void PackwarGameController::ResetData() {
    _match->ResetData();
    _match->DismissAll();
    Changed();
}

void PackwarGameController::DismissAll() {
    _match->DismissAll();
    Changed();
}

// The match's callbacks capture the match itself, which this controller owns. Their _generation
// test reads a member, so it cannot help once the match is destroyed; WhileAlive has to stop the
// reply before that. The same holds for the other requests below.
void PackwarGameController::CreateBattle(const detail::Json& body, std::function<void(bool, BattleCreatedInfo)> done) {
    PackWarsAPI(GameServices::Current().api()).CreateBattle(true, body, WhileAlive(engine::Ref(this), std::move(done)));
}

void PackwarGameController::FetchCardsInBattle(const std::string& battleId, std::function<void(bool, BattleCards)> done) {
    PackWarsAPI(GameServices::Current().api()).FetchCardsInBattle(battleId, WhileAlive(engine::Ref(this), std::move(done)));
}

void PackwarGameController::Exchangecards(const std::string& battleId, const std::string& body,
                                          std::function<void(bool)> done) {
    PackWarsAPI(GameServices::Current().api()).Exchangecards(true, battleId, body, WhileAlive(engine::Ref(this), std::move(done)));
}

void PackwarGameController::CheckConnectivity(std::function<void(bool)> done) {
    NetworkCheck::CheckConnectivity(WhileAlive(engine::Ref(this), std::move(done)), false);
}

// Null before a session controller is set, so callers test the result each time.
MatchSession* PackwarGameController::Session() const {
    return sessionController ? sessionController->Session() : nullptr;
}

// No session counts as not being the master. A battle against the bot still posts its rounds,
// because CalculateScore asks isBotPlaying first.
bool PackwarGameController::IsMasterClient() const {
    const MatchSession* session = Session();
    return session && session->IsMasterClient();
}

void PackwarGameController::SetPlayerProperty(const std::string& key, const std::string& value) {
    if (MatchSession* session = Session()) session->SetLocalProperty(key, value);
}

void PackwarGameController::SendBattleId(const std::string& battleId) {
    if (MatchSession* session = Session()) session->SendBattleId(battleId);
}

void PackwarGameController::SendCard(const std::string& message) {
    if (MatchSession* session = Session()) session->OnMyCardConfirmed(message);
}

void PackwarGameController::SendCardsExchanged(EBattleStatus masterResult) {
    if (MatchSession* session = Session()) session->OnCardsExchageSuccess(masterResult);
}

void PackwarGameController::SendClientContinuingWithBot() {
    if (MatchSession* session = Session()) session->SendClientContinuingWithBotToMaster();
}

void PackwarGameController::CheckTurnCompletionAtMaster() {
    if (MatchSession* session = Session()) session->CheckTurnCompletedAtMasterEnd();
}

void PackwarGameController::ShowAlert(const std::string& text, std::function<void()> ok) {
    // With no alert view to show, ok runs at once, so a step waiting for the press is not left
    // hanging.
    if (!UIManager::Instance() || !UIManager::Instance()->alertViewController()) {
        if (ok) ok();
        return;
    }
    AlertModel model;
    model.title = "Alert";
    model.description = text;
    model.buttonTitles = {"OK"};
    model.path = AlertViewController::ALERT_VIEW_PATH;
    // The press may come after the controller is gone, and ok may be null, as it is for the
    // dismissed and forfeited alerts.
    model.buttonTapped = [self = engine::Ref(this), ok = std::move(ok)](bool) {
        if (self && ok) ok();
    };
    packwars_alerts::Open(std::move(model));
}

void PackwarGameController::ReportBattleError(const std::string& error, const std::string& place) {
    AnalyticsManager::FireAnalyticsEvent("PackBattleError", {{"Error", error}, {"ErrorPlace", place}});
}

void PackwarGameController::DownloadCardPictures(const std::vector<Card>& cards) {
    for (const Card& card : cards) {
        // The thumbnail is preferred, with the full picture as the fallback.
        const std::string& url = card.thumb_image_url.empty() ? card.image_url : card.thumb_image_url;
        const auto name = RemoteImageBehaviour::CacheFileName(url);
        // The order matters: name is tested before it is dereferenced for the path. A picture
        // already in the cache folder is not fetched again.
        if (url.empty() || !name || Utils::FileExist(RemoteImageBehaviour::CacheFolder() + "/" + *name)) continue;
        MediaCache::Current().DownloadFile(url, RemoteImageBehaviour::CacheFolder(), *name, nullptr, nullptr);
    }
}

void PackwarGameController::DownloadHandPictures(const std::vector<Card>& cards) {
    // The queue serves the newest request first: the last card is asked for first.
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        const std::string& url = card->thumb_image_url.empty() ? card->image_url : card->thumb_image_url;
        const auto name = RemoteImageBehaviour::CacheFileName(url);
        // Built before name is tested, hence value_or; a path without a file name is dropped by
        // the next test.
        const std::string path = RemoteImageBehaviour::CacheFolder() + "/" + name.value_or("");
        if (url.empty() || !name || Utils::FileExist(path)) continue;
        SimpleImageDownloader::Request request;
        request.url = url;
        // Captures the path alone and not the controller, so a picture is still cached if the
        // battle screen closes meanwhile.
        request.onDone = [path](SimpleImageDownloader::Result result) {
            const auto& bytes = result.getByteData();
            // An empty result must not leave a file behind, because the existence test above would
            // take it for a cached picture.
            if (bytes.empty()) return;
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // Written atomically for the same reason: a half-written file would pass as a finished
            // one.
            if (auto failure = engine::WriteFileAtomically(path, text))
                engine::Log::Warning("PackwarGameController", "cannot cache a card picture: " + *failure);
        };
        SimpleImageDownloader::Instance().Enqueue(std::move(request));
    }
}

void PackwarGameController::RequestSummary(const std::string& battleId) {
    if (onSummary) onSummary(battleId);
}

void PackwarGameController::LoadLandingScreen() {
    // The match is cleared first, so the callback finds no trace of the old battle in it.
    ResetData();
    if (onLandingScreen) onLandingScreen();
}

// Clears the match before the session is disconnected and the screens change. Each later step is
// skipped when its target is not there, so this also works without a session or a scene
// controller.
void PackwarGameController::DismissMatch() {
    ResetData();
    if (sessionController) sessionController->Disconnect();
    if (onLandingScreen) onLandingScreen();
    if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(SceneType::HomeScene);
}

}  // namespace game
