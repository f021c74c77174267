#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

// Receives the engagement service's callbacks on the main thread, on an object kept across
// scene loads. A campaign action carrying a deep link becomes the hub's pending payload.
class EngagementCallback : public engine::Behaviour {
public:
    // The one callback object, created (and kept across loads) when there is none.
    static EngagementCallback& EnsureInstance();

    // The user acted on a campaign: its "deepLink" member is routed by the hub.
    void performedAction(const std::string& payload);
    void activityDidDismiss(const std::string& json);
    void activityDidAppear(const std::string& json);
    void UserInfoUpdated(const std::string& json);
    void onUserInfoUploaded(const std::string& json);

    // Set once the hub's deep-link router is there; taken on first use.
    bool hasDeepLinkManager = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _performedAction;
    engine::Subscription _activityDidDismiss;
    engine::Subscription _activityDidAppear;
    engine::Subscription _userInfoUpdated;
    engine::Subscription _userInfoUploaded;
};

}  // namespace game
