/*
 * Answers the search for users who own a wanted card, with made-up owners. The card id alone
 * decides how many there are, and SampleUser supplies them by index, so repeating a search gives
 * the same people. It needs no session and stores no result.
 */
#include "devserver/market/TradeMatchEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/DevServer.h"
#include "devserver/market/MarketData.h"

#include <algorithm>
#include <string>

namespace devserver {

namespace {

using namespace market;

constexpr std::int64_t PAGE = 10;

// How many sample users own a card: by its id, 0, 3, 12 or 25, so that every case shows up.
std::int64_t OwnersOf(const std::string& cardMetaId) {
    // Adds up the bytes of the id: "m1" is 109 + 49 = 158, and 158 % 4 = 2 picks 12 owners.
    // Reading them as unsigned char keeps bytes above 127 from counting as negative.
    unsigned sum = 0;
    for (unsigned char c : cardMetaId) sum += c;
    static constexpr std::int64_t COUNTS[] = {0, 3, 12, 25};
    return COUNTS[sum % 4];
}

// The viewer is never a match of their own search.
DevReply MatchingUsers(const DevRequest& request, ordered_json& state) {
    const std::string cardMetaId = Attributes(request).value("card_meta_id", "");
    if (cardMetaId.empty()) return Refusal("Please choose the card you want");
    // May be null for a request without an account; me is then empty and no user is left out.
    const ordered_json* viewer = AccountOf(request, state);
    const std::string me = viewer ? viewer->value("user_id", "") : "";
    const std::int64_t page = std::max<std::int64_t>(0, QueryNumber(request, "p", 0));
    const std::int64_t owners = OwnersOf(cardMetaId);
    ordered_json users = ordered_json::array();
    // With 25 owners page 2 covers 20 to 24, and page 3 starts past the end and stays empty.
    // Skipping the viewer shortens a page; it is not filled up from the next.
    for (std::int64_t i = page * PAGE; i < std::min(owners, page * PAGE + PAGE); ++i) {
        const ordered_json user = SampleUser(static_cast<int>(i));
        if (user["user_id"] == me) continue;
        const int cards = i == 0 ? 1234567 : user["cards_count"].get<int>();
        users.push_back({{"u_id", user["user_id"]}, {"user_team_id", 1 + i % 32}, {"user_profile_img", ""},
                         {"user_full_name", user["nick_name"]}, {"n", cards}});
    }
    return Success(request, users);
}

}  // namespace

void InstallTradeMatchEndpoints(DevServer& server) {
    server.Handle("POST", "/inventory-service/v6/trade/matchingUsers", MatchingUsers);
}

}  // namespace devserver
