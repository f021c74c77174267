/*
 * Listens to the engagement service and turns a campaign action into work for the hub. Awake
 * subscribes one handler to each of five service events, and OnDestroy releases those
 * subscriptions. Only performedAction acts on what it receives: once the hub reports a deep-link
 * manager, it takes "deepLink" out of the JSON, hands it to the hub as text and then calls
 * GameFinishLoading.
 */
#include "src/core/analytics/EngagementCallback.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/analytics/CampaignHandOff.h"
#include "src/core/analytics/EngagementRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/formats/BoundedJson.h"
#include "engine/services/EngagementService.h"

#include <nlohmann/json.hpp>

namespace game {

EngagementCallback& EngagementCallback::EnsureInstance() {
    // An object that already exists is reused, so repeated calls do not subscribe a second set of
    // handlers.
    if (auto* existing = engine::GameObject::FindObjectOfType<EngagementCallback>(true)) return *existing;
    auto& go = engine::GameObject::Create("EngagementCallback");
    engine::DontDestroyOnLoad(go);
    return go.AddComponent<EngagementCallback>();
}

void EngagementCallback::Awake() {
    auto& service = engine::EngagementService::Current();
    // The handlers test this Ref before each call, so an event that comes after the object is gone
    // is dropped.
    const engine::Ref<EngagementCallback> self(this);
    _performedAction = service.performedAction.Subscribe([self](const std::string& p) {
        if (self) self->performedAction(p);
    });
    _activityDidDismiss = service.activityDidDismiss.Subscribe([self](const std::string& j) {
        if (self) self->activityDidDismiss(j);
    });
    _activityDidAppear = service.activityDidAppear.Subscribe([self](const std::string& j) {
        if (self) self->activityDidAppear(j);
    });
    _userInfoUpdated = service.userInfoUpdated.Subscribe([self](const std::string& j) {
        if (self) self->UserInfoUpdated(j);
    });
    _userInfoUploaded = service.userInfoUploaded.Subscribe([self](const std::string& j) {
        if (self) self->onUserInfoUploaded(j);
    });
}

void EngagementCallback::OnDestroy() {
    _performedAction.Release();
    _activityDidDismiss.Release();
    _activityDidAppear.Release();
    _userInfoUpdated.Release();
    _userInfoUploaded.Release();
}

void EngagementCallback::performedAction(const std::string& payload) {
    // Asked of the hub until it has one; the hub may make its router later.
    if (!hasDeepLinkManager) {
        const CampaignHandOff* hub = Offered<CampaignHandOff>();
        hasDeepLinkManager = hub && hub->HasDeepLinkManager();
    }
    if (!hasDeepLinkManager || payload.empty()) return;
    EngagementPopUpPayload popUp;
    try {
        const auto json = engine::ParseJson<nlohmann::ordered_json>(payload);
        if (!json.is_object()) return;
        const auto link = json.find("deepLink");
        if (link == json.end()) return;
        // Any JSON type is accepted: {"deepLink":{"id":7}} reaches the hub as {"id":7}, and a
        // string value keeps its quotes.
        popUp.deepLink = *link;
        // A type that is not a string is skipped, because get would throw and the catch would drop
        // the whole action.
        if (const auto type = json.find("actitityType"); type != json.end() && type->is_string())
            popUp.actitityType = type->get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return;  // not a JSON object: nothing to route
    }
    // hasDeepLinkManager stays true once set, so the hub itself is looked up and tested again
    // here.
    CampaignHandOff* hub = Offered<CampaignHandOff>();
    if (!hub) return;
    // The replace handler keeps dump from throwing on invalid UTF-8, which matters outside the
    // try. The payload is set first so that it is in place when GameFinishLoading runs.
    hub->SetPayLoadData(popUp.deepLink.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    hub->GameFinishLoading();
}

void EngagementCallback::activityDidDismiss(const std::string&) {}
void EngagementCallback::activityDidAppear(const std::string&) {}
void EngagementCallback::UserInfoUpdated(const std::string&) {}
void EngagementCallback::onUserInfoUploaded(const std::string&) {}

}  // namespace game
