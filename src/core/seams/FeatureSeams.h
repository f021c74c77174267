#pragma once

#include "src/model/BidUserDetails.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class World;
}

namespace game {

// What one feature offers another through core. The providing side fills its entry while it
// is there and clears it when it goes; an empty entry answers as if the provider were absent
// (nothing to end, no token). One per world.
class FeatureSeams {
public:
    explicit FeatureSeams(engine::World& world);
    static FeatureSeams& Current();

    // Store's VIP manager: the user is no longer shown as VIP (a new account starts).
    std::function<void()> EndUserVIP;
    // Social's notification manager: the push token of the native push service.
    std::function<std::string()> pushDeviceToken;
    // Contest's main screen: the chat connected while it is shown (it fetches its list and
    // subscribes the channels of its contests).
    std::function<void()> contestChatConnected;
    // Trade's composer: sets up the trade screen just pushed for a new trade of tradeType with
    // the counterpart.
    std::function<void(engine::GameObject& tradeScreen, const BidUserDetails& counterpart, ETradeType tradeType)>
        InitializeTrade;

    // Small helpers: an empty entry does nothing or answers empty.
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }
    static std::string Text(const std::function<std::string()>& query) { return query ? query() : std::string(); }
};

}  // namespace game
