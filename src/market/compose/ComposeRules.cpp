/*
 * Holds the composer's rules as functions without state: the body sent for a new trade, the check
 * before confirmation, album order, the count badge and the strip's scroll target.
 */
#include "src/market/compose/ComposeRules.h"

#include <algorithm>
#include <cmath>

namespace game::compose {

DirectTradeCreateModel BuildCreateBody(ETradeType tradeType, const std::optional<BidUserDetails>& partner,
                                       const std::vector<Card>& give, const std::vector<Card>& want, int userLevel) {
    DirectTradeCreateModel body;
    if (partner) body.friend_id = partner->user_info.user_id;
    body.expiry_time = 24;
    body.trade_message.clear();
    for (const Card& card : give) body.offered_cards.push_back(card.card_id);
    const bool open = tradeType == ETradeType::open;
    body.trade_type = open ? "open" : "direct";
    for (const Card& card : want) {
        // An open trade sends card_meta_id for every wanted card; a direct one falls back to it
        // only for a card without card_id, so the list keeps its order and length.
        body.preferred_cards.push_back(open || card.card_id.empty() ? card.card_meta_id : card.card_id);
    }
    body.user_level = userLevel;
    body.is_featured = false;
    return body;
}

std::string CheckSides(const std::vector<Card>& give, const std::vector<Card>& want) {
    if (give.empty()) return "PLEASE SELECT AT LEAST ONE CARD TO GIVE";
    // Nine on a side passes, ten is refused.
    if (give.size() > MAX_SLOTS || want.size() > MAX_SLOTS) return "YOU CAN SELECT AT MOST 9 CARDS ON EACH SIDE";
    return {};
}

std::vector<Album> AlbumsNewestFirst(const std::vector<Album>& albums) {
    std::vector<Album> sorted = albums;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Album& a, const Album& b) { return a.album_name > b.album_name; });
    return sorted;
}

std::string CountBadge(int count, int max) { return std::to_string(count) + "/" + std::to_string(max); }

std::optional<float> GlideTarget(int index, float rowHeight, float contentHeight) {
    // Whole division gives the row: with rows of 150 and a content height of 450, index 5 lies in
    // row 1 and yields 150, while index 8 yields 300, which is not below 450 - 150, so there is no
    // glide.
    const float target = rowHeight * static_cast<float>(index / 4);
    if (!(target < contentHeight - rowHeight)) return std::nullopt;
    return std::trunc(target);
}

}  // namespace game::compose
