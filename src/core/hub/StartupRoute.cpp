/*
 * Decides where a launch leads, from the user's record, the stored token and the launch payload.
 * The functions keep no state and do not call one another; each answers one question for its
 * caller. The route is picked by the first test that holds, so the order of the tests matters, and
 * a malformed payload counts as naming no screen rather than as an error.
 */
#include "src/core/hub/StartupRoute.h"

#include "engine/formats/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <array>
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

// A finished user without a nickname, with guestId "g1", isSignedUp false and isGuestGameSession
// true, gets GuestHome; with isGuestGameSession false the same user gets Login. An on_boarding_v2
// other than 0 or 1 ends at Login too.
StartupRoute ChooseStartupRoute(const UserDetailsResponseModel& u, const TokenModel& t) {
    const bool finished = u.on_boarding_v2 == 1;
    const bool hasGuestId = !t.guestId.empty();
    if (finished && !u.nick_name.empty() && u.source != GUEST_SOURCE) return StartupRoute::RegisteredHome;
    if (finished && u.nick_name.empty() && !hasGuestId && u.type == GUEST_TYPE) return StartupRoute::Login;
    if (finished && hasGuestId && !t.isSignedUp && t.isGuestGameSession) return StartupRoute::GuestHome;
    // A guest session not resumed or signed up since, or a guest record without its guest id.
    if (finished) return StartupRoute::Login;
    if (u.on_boarding_v2 == 0) return StartupRoute::Onboarding;
    return StartupRoute::Login;
}

// At step count 0 both fields are needed: a nickname with an empty team_id gives false, while step
// count 3 gives true whatever the fields hold.
bool OnboardingGoesHome(const UserDetailsResponseModel& user) {
    return user.on_boarding_step_count_v2 != 0 || !(user.nick_name.empty() || user.team_id.empty());
}

bool PayloadOpensAScreen(const std::string& payload) {
    if (payload.empty()) return false;
    const auto parsed = engine::TryParseJson(payload);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    const auto type = parsed.find("t");
    if (type == parsed.end() || !type->is_string()) return false;
    const std::string& t = type->get_ref<const std::string&>();
    // The comparison is exact and case-sensitive: "Kick" is listed, so "kick" opens nothing.
    for (std::string_view listed : LAUNCH_PAYLOAD_TYPES)
        if (t == listed) return true;
    return false;
}

}  // namespace game
