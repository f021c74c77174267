#pragma once

#include "devserver/market/MarketData.h"

#include <algorithm>
#include <cstdint>
#include <vector>
#include <string>

namespace devserver::trades {

using market::ordered_json;

// A pending trade of owner giving two sample cards from firstCard on and wanting one.
ordered_json NewTrade(const std::string& id, const std::string& type, const ordered_json& owner, std::int64_t now,
                      std::int64_t expiresAt, int firstCard);
// The sample trades of other users, made once: open ones to page through, every seventh closed.
ordered_json& Trades(ordered_json& state);
std::string NextId(ordered_json& state, const char* prefix);
ordered_json Party(const ordered_json& viewer);
ordered_json Bid(const std::string& id, const std::string& tradeId, const ordered_json& author, const ordered_json& cards);
// The viewer's own sample activity, made on their first visit.
void Seed(ordered_json& state, ordered_json& viewer);
ordered_json* FindTrade(ordered_json& state, const std::string& id);
bool Owns(const ordered_json& trade, const std::string& viewerId);
// The owner, the partner or an offer's author.
bool Involves(const ordered_json& trade, const std::string& viewerId);
// A page by the cursor "t": all trades by expires_at ascending, the viewer's by updated_at
// descending; the body's keyword matches an offered card's name.
bool Matches(const ordered_json& trade, const std::string& keyword);
// The trade as viewerId sees it: placed_bid tells whether they have an offer on it.
ordered_json ForViewer(ordered_json trade, const std::string& viewerId);
template <typename Keep>
ordered_json Page(const ordered_json& trades, const DevRequest& request, const char* cursorKey, const std::string& viewerId, Keep keep) {
    const std::int64_t cursor = market::QueryNumber(request, "t", 0);
    const std::int64_t limit = std::clamp<std::int64_t>(market::QueryNumber(request, "l", 30), 1, 100);
    const std::string keyword = Attributes(request).value("keyword", "");
    const bool ascending = std::string(cursorKey) == "expires_at";
    std::vector<ordered_json> rows;
    for (const auto& trade : trades) {
        const std::int64_t at = trade[cursorKey].get<std::int64_t>();
        const bool after = cursor == 0 || (ascending ? at > cursor : at < cursor);
        if (after && keep(trade) && Matches(trade, keyword)) rows.push_back(ForViewer(trade, viewerId));
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const ordered_json& a, const ordered_json& b) {
        return ascending ? a[cursorKey] < b[cursorKey] : a[cursorKey] > b[cursorKey];
    });
    if (static_cast<std::int64_t>(rows.size()) > limit) rows.resize(static_cast<std::size_t>(limit));
    return rows;
}

}  // namespace devserver::trades
