#pragma once

#include "src/market/trade/TradeBodies.h"
#include "src/model/Album.h"
#include "src/model/BidUserDetails.h"
#include "src/model/Card.h"

#include <optional>
#include <string>
#include <vector>

namespace game::compose {

constexpr int MAX_SLOTS = 9;

// The create body of a new trade: open trades want catalogue cards (card_meta_id); direct ones
// want the partner's copies (card_id, else card_meta_id at the same place).
DirectTradeCreateModel BuildCreateBody(ETradeType tradeType, const std::optional<BidUserDetails>& partner,
                                       const std::vector<Card>& give, const std::vector<Card>& want, int userLevel);

// Why a composition cannot go to the confirmation yet (nothing given, a side over 9); empty
// when it can. A trade may want nothing.
std::string CheckSides(const std::vector<Card>& give, const std::vector<Card>& want);

// The albums by name, descending as text: album names are years, so the newest comes first.
// A sorted copy: the shared list keeps its order.
std::vector<Album> AlbumsNewestFirst(const std::vector<Album>& albums);

// "{0}/{1}", as "3/9".
std::string CountBadge(int count, int max = MAX_SLOTS);

// The strip glide's target y for the slot at index, four slots a row of height rowHeight; none
// when the target lies past contentHeight - rowHeight.
std::optional<float> GlideTarget(int index, float rowHeight, float contentHeight);

}  // namespace game::compose
