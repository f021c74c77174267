/*
 * Maps the type of a payload to its route through one fixed table. FindDeepLinkRoute compares
 * names from the top and returns a copy of the first matching row, from which the router takes the
 * scene, the tab, the module to check, the kind of data and whether guests are refused. The table
 * is constant, so a lookup depends on nothing but the type passed in.
 */
#include "src/core/routing/DeepLinkRoutes.h"

#include <array>
#include <utility>

namespace game {

namespace {

// Module ids of the lock check.
constexpr int CARD_HUNTER_MODULE = 1;
constexpr int CONTESTS_MODULE = 3;
constexpr int PACK_WARS_MODULE = 4;
constexpr int TRADES_MODULE = 6;
constexpr int AUCTIONS_MODULE = 8;
constexpr int MYSTERY_BOX_MODULE = 9;
constexpr int KICK_MODULE = 13;

using S = SceneType;
using D = RouteData;

// The braces fill DeepLinkRoute by position, so the order here must follow the order of its
// fields; swapping tab and module would still compile, both being int. A module other than 0 must
// equal a mod_id in the user's module list, or the route is refused.
constexpr DeepLinkRoute Row(S scene, int tab, int module, D data, bool registeredOnly = false) {
    return {scene, tab, module, data, registeredOnly};
}

// Names match exactly, case included: "Kick" is found and "kick" is not. Types may share a target,
// as "ads" and "spin_wheel" both open tab 1 of the home scene, and the type passed along in the
// hand-over still tells them apart. As an example, "auction_Bid" leads to tab 2 of the auction
// scene with an AuctionData, provided module 8 is unlocked. The array takes its size from the
// list, so a new row needs no count changed.
constexpr auto ROUTES = std::to_array<std::pair<std::string_view, DeepLinkRoute>>({
    {"quest", Row(S::QuestScene, 0, 0, D::Payload)},
    {"profile", Row(S::ProfileScene, 0, 0, D::Payload)},
    {"achievement", Row(S::ProfileScene, 1, 0, D::Payload)},
    {"store_packs", Row(S::StoreScene, 0, 0, D::Payload)},
    {"store_boxes", Row(S::StoreScene, 1, 0, D::Payload)},
    {"store_coins", Row(S::StoreScene, 2, 0, D::Payload)},
    {"store_vip", Row(S::StoreScene, 3, 0, D::Payload)},
    {"store_deal", Row(S::StoreScene, 4, 0, D::Payload)},
    {"collection", Row(S::AlbumScene, 0, 0, D::Payload)},
    {"inventory", Row(S::AlbumScene, 3, 0, D::Payload)},
    {"newsFeed", Row(S::NewsFeedScene, 0, 0, D::Payload)},
    {"ads", Row(S::HomeScene, 1, 0, D::Payload)},
    {"daily_packs", Row(S::HomeScene, 1, 0, D::Payload)},
    {"daily_coins", Row(S::HomeScene, 1, 0, D::Payload)},
    {"daily_calendar", Row(S::HomeScene, 1, 0, D::Payload)},
    {"spin_wheel", Row(S::HomeScene, 1, 0, D::Payload)},
    {"settings", Row(S::SettingsScene, 0, 0, D::TypeString)},
    {"referral", Row(S::SettingsScene, 7, 0, D::TypeString)},
    {"social", Row(S::SocialScene, 0, 0, D::Payload, true)},
    {"friend", Row(S::SocialScene, 1, 0, D::FollowingId, true)},
    {"follow", Row(S::SocialScene, 2, 0, D::FriendId, true)},
    {"cardHunter", Row(S::CardHunterWorld, 0, CARD_HUNTER_MODULE, D::Payload)},
    {"contest", Row(S::ContestScene, 0, CONTESTS_MODULE, D::None)},
    {"contest_Rewards", Row(S::ContestScene, 0, CONTESTS_MODULE, D::Payload)},
    {"packBattle", Row(S::PackwarScene, 3, PACK_WARS_MODULE, D::Payload)},
    {"trade_Create", Row(S::TradeScene, 0, TRADES_MODULE, D::None)},
    {"trade_All", Row(S::TradeScene, 1, TRADES_MODULE, D::None)},
    {"myTrades", Row(S::TradeScene, 2, TRADES_MODULE, D::None)},
    {"trade_Request", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"trade_Bid", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"trade_revise", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"trade_couter", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"trade_match", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"trade_match_success", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"trade_match_reject", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"open_trade_success", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"open_trade_reject", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"direct_trade_success", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"direct_trade_reject", Row(S::TradeScene, 2, TRADES_MODULE, D::Trade)},
    {"auction_All", Row(S::AuctionScene, 1, AUCTIONS_MODULE, D::None)},
    {"auction_Bid", Row(S::AuctionScene, 2, AUCTIONS_MODULE, D::Auction)},
    {"auction_Reject", Row(S::AuctionScene, 2, AUCTIONS_MODULE, D::Auction)},
    {"auction_expired", Row(S::AuctionScene, 2, AUCTIONS_MODULE, D::Auction)},
    {"auction_Success", Row(S::AuctionScene, 2, AUCTIONS_MODULE, D::Auction)},
    {"mysteryBox", Row(S::MysteryBoxScene, 0, MYSTERY_BOX_MODULE, D::Payload)},
    {"Kick", Row(S::MiniGamesScene, 0, KICK_MODULE, D::Payload)},
});

}  // namespace

// The view is read only during the call, so the caller's text need not outlive it. If a name were
// listed twice, the later row would never be reached.
std::optional<DeepLinkRoute> FindDeepLinkRoute(std::string_view type) {
    for (const auto& [name, route] : ROUTES)
        if (name == type) return route;
    // An unknown type is an ordinary result, not an error; the router answers it by reporting that
    // nothing opened.
    return std::nullopt;
}

}  // namespace game
