/*
 * Derives a trade's or bid's state and type from the texts and expiry time it carries. Both
 * TradeState methods ask RunningState first, then settle the remaining statuses themselves,
 * because a rejected trade and a rejected bid can read differently. Nothing is cached, so the
 * result follows the time passed in.
 */
#include "src/model/TradeResponse.h"

#include <algorithm>
#include <cctype>

namespace game {

// Compares whole texts ignoring case; the four-iterator std::equal also makes texts of different
// length unequal, so a prefix never matches.
bool SameStatus(std::string_view status, std::string_view expected) {
    return std::equal(status.begin(), status.end(), expected.begin(), expected.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

namespace {

// "pending" and "waiting" close when no time is left.
std::optional<ETradeState> RunningState(const std::string& status, int remainingTime) {
    if (SameStatus(status, "pending")) return remainingTime <= 0 ? ETradeState::Closed : ETradeState::pending;
    if (SameStatus(status, "waiting")) return remainingTime <= 0 ? ETradeState::Closed : ETradeState::waiting;
    if (SameStatus(status, "successful")) return ETradeState::successful;
    // Empty means the status is not one of these three, and the caller decides.
    return std::nullopt;
}

}  // namespace

ETradeState BidUserDetails::TradeState(int remainingTime) const {
    if (auto state = RunningState(status, remainingTime)) return *state;
    if (SameStatus(status, "rejected")) return ETradeState::Rejected;
    if (SameStatus(status, "closed") || SameStatus(status, "expired")) return ETradeState::Closed;
    return ETradeState::pending;
}

ETradeType TradeResponse::TradeType() const {
    if (SameStatus(type, "direct")) return ETradeType::direct;
    if (SameStatus(type, "matching")) return ETradeType::TradeMatch;
    return ETradeType::open;
}

void TradeResponse::SetTradeType(ETradeType kind) {
    switch (kind) {
        case ETradeType::open: type = "open"; break;
        case ETradeType::direct: type = "direct"; break;
        case ETradeType::TradeMatch: type = "matching"; break;
        // All is no type a single trade can have, so the stored text stays unchanged.
        case ETradeType::All: break;
    }
}

int TradeResponse::RemainingTime(std::int64_t now) const {
    const std::int64_t left = expires_at - now;
    // Clamping before the cast keeps the sign: 3000000000 seconds left becomes 2147483647 instead
    // of wrapping to a negative number, which would close a pending trade.
    return static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX));
}

ETradeState TradeResponse::TradeState(std::int64_t now) const {
    if (auto state = RunningState(status, RemainingTime(now))) return *state;
    // A rejected trade that names an accepted bidder reads as Closed; without one it is Rejected.
    if (SameStatus(status, "rejected")) return accepted_bid_user_id.empty() ? ETradeState::Rejected : ETradeState::Closed;
    if (SameStatus(status, "closed") || SameStatus(status, "expired")) return ETradeState::Closed;
    return ETradeState::pending;
}

std::string TradeResponse::AnalyticsTradeType() const {
    switch (TradeType()) {
        case ETradeType::direct: return "Direct";
        case ETradeType::TradeMatch: return "Match";
        default: return "Open";
    }
}

bool TradeResponse::IsMyTrade(const std::string& viewerId) const { return user_info && user_info->user_id == viewerId; }

std::optional<BidUserDetails> TradeResponse::MyBidDetails(const std::string& viewerId) const {
    // The first bid in list order wins if the viewer has several, and the caller gets a copy, so
    // changing it leaves bids untouched.
    auto mine = std::find_if(bids.begin(), bids.end(), [&](const BidUserDetails& bid) { return bid.user_info.user_id == viewerId; });
    if (mine == bids.end()) return std::nullopt;
    return *mine;
}

}  // namespace game
