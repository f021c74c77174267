#pragma once

#include "src/core/navigation/SceneType.h"

#include <optional>
#include <string_view>

namespace game {

// What a routed type puts under the hand-over's "Data".
enum class RouteData {
    None = 0,         // no entry
    Payload = 1,      // the Others itself
    TypeString = 2,   // the type's text
    FollowingId = 3,  // the payload's "following_id"
    FriendId = 4,     // the payload's "friend_id"
    Trade = 5,        // a TradeResponse with the payload's "tradeId"
    Auction = 6,      // an AuctionData with the payload's "auctionId"
};

// One row of the routing table: the scene, the tab ("loadTab"), the module whose lock is
// checked (0 for none) and the data handed over.
struct DeepLinkRoute {
    SceneType scene = SceneType::None;
    int tab = 0;
    int module = 0;
    RouteData data = RouteData::None;
    bool registeredOnly = false;  // guests are refused
};

// The row of a payload type exactly as sent; nothing for "url", "logout" and unknown types.
std::optional<DeepLinkRoute> FindDeepLinkRoute(std::string_view type);

}  // namespace game
