/*
 * Routes a payload to a scene in steps: LoadPayLoadData parses the text, SwitchScreen finds the
 * route for its type, CheckLock looks at the module behind it and CreateScreen asks for the scene.
 * The fields type and sceneType carry the target between these steps, so both must be set before
 * CheckLock is called. Report tells the hub's waiting action how it ended: true after CreateScreen
 * has run, false when a step refused. A logout passed to the hub is not reported.
 */
#include "src/core/routing/DeepLinkManager.h"
#include "src/base/FeatureRegistry.h"

#include "src/base/AppConfig.h"
#include "src/base/TextCase.h"
#include "src/core/DataHandler.h"
#include "src/base/FileEncryptor.h"
#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/KeyValueTable.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/routing/DeepLinkRoutes.h"
#include "src/core/services/PopUps.h"
#include "src/model/AuctionData.h"
#include "src/model/TradeResponse.h"
#include "src/net/APIHandler.h"
#include "src/net/TokenStore.h"
#include "src/core/UserAPI.h"

#include "engine/device/UrlOpener.h"
#include "engine/formats/BoundedJson.h"
#include "engine/ui/PerWorld.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace game {

namespace {

constexpr char URL_TYPE[] = "url";
constexpr char LOGOUT_TYPE[] = "logout";

// Each world gets its own manager, so the target left by one run is not seen by the next.
struct Slot {
    explicit Slot(engine::World&) {}
    DeepLinkManager manager;
};

engine::detail::PerWorld<Slot>& Slots() {
    static engine::detail::PerWorld<Slot> slots;
    return slots;
}

// An empty result means no entry at all, since CreateScreen tests has_value. A std::any gives its
// value back only as the exact type stored, so changing a type here also affects the scene that
// reads it.
std::any RouteDataOf(RouteData kind, const Others& payload) {
    switch (kind) {
        case RouteData::None: return {};
        case RouteData::Payload: return payload;
        case RouteData::TypeString: return payload.t;
        case RouteData::FollowingId: return payload.following_id;
        case RouteData::FriendId: return payload.friend_id;
        case RouteData::Trade: {
            TradeResponse trade;
            // Only the id is filled in; the other fields keep their defaults, so the scene
            // receives a reference to the trade, not its contents.
            trade._id = payload.tradeId;
            return trade;
        }
        case RouteData::Auction: {
            AuctionData auction;
            auction._id = payload.auctionId;
            return auction;
        }
    }
    // Reached only by a value outside the enum, which then counts as no data.
    return {};
}

}  // namespace

DeepLinkManager& DeepLinkManager::Current() { return Slots().Get().manager; }

void DeepLinkManager::RegisterWithHub(GameManager& hub) {
    FeatureRegistry::Current().Offer<PayloadRouter>(Current(), "routing");
}

void DeepLinkManager::LoadPayLoadData(const std::string& json) {
    std::optional<Others> payload;
    try {
        const auto parsed = engine::ParseJson<detail::Json>(json);
        // The JSON text null parses without an error and is left out here. When get throws,
        // payload stays empty too, so both end in the same refusal.
        if (!parsed.is_null()) payload = parsed.get<Others>();
    } catch (const std::exception& e) {
        APIHandler::MosvalDebug(e);
    }
    // Nothing opens; a launch waiting on the answer goes home.
    if (!payload) return Report(false);
    SwitchScreen(*payload);
}

void DeepLinkManager::SwitchScreen(const Others& payload) {
    // An on_boarding_v2 of 0 stops the routing only when a token file exists as well.
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // No user yet, or one still in the onboarding: the start-up decides where they go.
    if (!user || (user->on_boarding_v2 == 0 && TokenStore::TokenFileExists())) return Report(false);
    // Stored before the checks that follow, so a refused payload still leaves its type here, while
    // sceneType changes only once a route is accepted.
    type = payload.t;
    if (type.empty()) return Report(false);

    if (type == URL_TYPE) {
        // Only http and https addresses open; anything else is refused by the opener.
        if (!payload.url.empty()) engine::UrlOpener::Instance().OpenURL(payload.url);
        // False even when the address was opened, because no scene of the game was.
        return Report(false);
    }
    GameManager* hub = GameManager::GetInstance();
    if (type == LOGOUT_TYPE) {
        if (!hub) return Report(false);
        hub->ClearPendingPayload();
        hub->Logout();
        return;
    }
    const std::optional<DeepLinkRoute> route = FindDeepLinkRoute(type);
    if (!route) return Report(false);
    // Without a hub nobody can be shown to be registered, so the user is treated as a guest.
    if (route->registeredOnly && (!hub || !hub->IsRegisteredUser())) return Report(false);
    sceneType = route->scene;
    CheckLock(RouteDataOf(route->data, payload), route->tab, route->module);
}

// Module 0 means no lock: "quest" opens at once, while "trade_All" waits for the verdict on module
// 6.
void DeepLinkManager::CheckLock(std::any data, int tabNumber, int mod_Id) {
    if (mod_Id == 0) {
        CreateScreen(std::move(data), tabNumber);
        return Report(true);
    }
    DataHandler* user = GameServices::Current().data();
    if (!user) return Report(false);
    const std::optional<std::vector<Modules>> modules = user->GetModuleList();
    // An empty list counts as not loaded and is fetched, just like a missing one.
    if (modules && !modules->empty()) return DecideByModule(*modules, std::move(data), tabNumber, mod_Id);

    APIHandler* api = GameServices::Current().api();
    if (!api) return Report(false);
    // Fetched as the user state does, with the failure answered as well: a launch waiting on
    // this routing must not stay on its loading screen.
    UserAPI(api).GetUnlockedModules([data = std::move(data), tabNumber, mod_Id, routed = type,
                             scene = sceneType](bool success, std::vector<Modules> fetched,
                                                std::vector<UnlockedModule> available) {
        // The run may have changed by the time of the reply, so the data handler and the router
        // are both looked up anew instead of captured.
        DataHandler* held = GameServices::Current().data();
        if (!held || !success) return Report(false);
        // This payload's target, even when another one was routed while the modules came.
        Current().type = routed;
        Current().sceneType = scene;
        DataHandler& state = *held;
        state.modulesList = std::move(fetched);
        state.SetModuleName(available);
        // Needs the list stored just above. Modules with equal ord keep the order they were
        // fetched in.
        std::stable_sort(state.modulesList->begin(), state.modulesList->end(),
                         [](const Modules& a, const Modules& b) { return a.ord < b.ord; });
        // Read back through GetModuleList so that this path decides on the same view of the
        // modules as the one that needs no fetch.
        const std::optional<std::vector<Modules>> claimed = state.GetModuleList();
        Current().DecideByModule(claimed.value_or(std::vector<Modules>{}), data, tabNumber, mod_Id);
    });
}

void DeepLinkManager::DecideByModule(const std::vector<Modules>& modules, std::any data, int tabNumber, int mod_Id) {
    const auto module =
        std::find_if(modules.begin(), modules.end(), [mod_Id](const Modules& m) { return m.mod_id == mod_Id; });
    // A module missing from the list refuses the route without an alert; only a locked one is
    // explained.
    if (module == modules.end()) return Report(false);
    if (module->isLocked) {
        CreateLockedAlert(*module);
        return Report(false);
    }
    CreateScreen(std::move(data), tabNumber);
    Report(true);
}

void DeepLinkManager::CreateScreen(std::any data, int tabNumber) {
    // "trade_All" gives tab 1, its own type and no data; "trade_Bid" gives tab 2, its type and a
    // TradeResponse.
    KeyValueTable table{{SceneController::LOAD_TAB, tabNumber}, {SceneController::NOTIFICATION_TYPE, type}};
    if (data.has_value()) table.emplace(SceneController::DATA, std::move(data));
    SceneController* scenes = NavigationServices::Current().sceneController();
    if (!scenes || scenes->CurrentScene == sceneType) return;  // already there: the tab stays as it is
    scenes->SwitchScene(sceneType, std::move(table));
    // Reset only after a switch was requested; the early return above leaves the hub's flag alone.
    if (GameManager* hub = GameManager::GetInstance()) hub->SetFinishLoadingCalled(false);
}

void DeepLinkManager::CreateLockedAlert(const Modules& module) const {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "UNLOCK  TIP";
    // Level 5 and the name "Trades" give "GET TO LEVEL 5 TO UNLOCK TRADES".
    model.description = "GET TO LEVEL " + std::to_string(module.level) + " TO UNLOCK " + ToUpper(module.nm);
    model.buttonTitles = {"OK"};
    model.alertType = AlertType::Information;
    model.path = AlertViewController::ALERT_VIEW_PATH;
    alerts->CreateAlert(std::move(model), false);
}

void DeepLinkManager::Report(bool opened) {
    GameManager* hub = GameManager::GetInstance();
    if (!hub) return;
    // A copy: the hub's answer clears its own entry while it runs.
    const std::function<void(bool)> action = hub->DeepLinks().deeplinkAction;
    if (action) action(opened);
}

}  // namespace game
