#pragma once

#include "src/model/BaseResponse.h"
#include "src/model/Card.h"
#include "src/model/TradeResponse.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The list a trade row is shown in.
enum class ETradeCellType { All = 0, Alerts = 1, Details = 2 };
// The my-activity lists.
enum class EMyTradeCellType { None = -1, Active = 0, Completed = 1, Rejected = 2 };

// One user who owns the searched card; two entries are one user when their u_id match.
struct TradeMatchData {
    std::string u_id;
    int user_team_id = 0;
    std::string user_profile_img;
    std::string user_full_name;
    int n = 0;  // the user's card count
};

JSON_RECORD(TradeMatchData, u_id, user_team_id, user_profile_img, user_full_name, n)

// What the screens of one trade-match composition share; never sent.
struct TradeMatchCardsDetail {
    std::vector<Card> cardsCreatorWant;
    std::vector<Card> cardsCreatorGive;
    std::string tradeFrom = "Trade";
};

// -- Replies. A record that needs its data fails without it; the lists read a missing data as empty.

struct TradesListResponseModel : BaseResponse {
    std::vector<TradeResponse> data;
};

JSON_RECORD(TradesListResponseModel, status, message, timestamp, data)

struct TradeCreateResponseModel : BaseResponse {
    std::optional<TradeResponse> data;
};

JSON_RECORD(TradeCreateResponseModel, status, message, timestamp, data)

struct TradeDetailsResponseModel : BaseResponse {
    std::optional<TradeDetailsModel> data;
};

JSON_RECORD(TradeDetailsResponseModel, status, message, timestamp, data)

struct TradeMatchListResponse : BaseResponse {
    std::vector<TradeMatchData> data;
    std::int64_t ts = 0;
};

JSON_RECORD(TradeMatchListResponse, status, message, timestamp, data, ts)

}  // namespace game
