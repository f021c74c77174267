#pragma once

#include "src/market/trade/TradeBodies.h"
#include "src/market/trade/TradeRecords.h"
#include "src/model/FilterBody.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The trade operations: lists, creation, offers and the trade-match search. Every callback runs
// exactly once; an id that cannot be a path segment fails it at once without a request.
class TradeAPI : public EndpointGroup {
public:
    using TradesCallback = std::function<void(bool success, std::vector<TradeResponse> trades, bool isTimeout)>;
    using MyTradesCallback =
        std::function<void(bool success, std::vector<TradeResponse> trades, std::string timestamp, bool isTimeout)>;
    using TradeCallback = std::function<void(bool success, TradeResponse trade, bool isTimeout)>;
    using DetailsCallback = std::function<void(bool success, TradeDetailsModel trade, bool isTimeout)>;
    using DoneCallback = std::function<void(bool success, bool isTimeout)>;
    using MatchesCallback = std::function<void(bool success, std::vector<TradeMatchData> users, bool isTimeout)>;

    using EndpointGroup::EndpointGroup;

    // -- market/trade/TradeEndpoints.cpp
    void GetTradesList(ETradeCellType tradesType, std::int64_t timestamp, int limit, FilterBody tradeBody,
                       EMyTradeCellType myTradeCellType, TradesCallback callback) const;
    void GetMyTrades(const FilterBody& tradeBody, const std::string& timestamp, int limit, MyTradesCallback callback) const;
    // friend_id absent: an open trade; present: a direct one, refused here when it is empty.
    void CreateTrade(const DirectTradeCreateModel& tradeModel, TradeCallback callback) const;
    void CreateTradeMatch(const CreateTradeMatchBody& tradeBody, TradeCallback callback) const;
    void UpdateTrade(const UpdateTradeBody& tradeBody, TradeCallback callback) const;
    // tradeState is not sent.
    void GetTradeDetails(const std::string& tradeId, ETradeState tradeState, const std::string& bid_id,
                         DetailsCallback callback) const;
    void RejectTrade(const std::string& trade_id, DoneCallback callback) const;
    void CreateBid(const std::string& tradeId, const std::vector<Card>& proposed_cards, DoneCallback callback) const;
    // type: the trade is a trade match.
    void AcceptBid(const std::string& trade_id, const std::string& bid_id, bool type, DoneCallback callback) const;
    void RejectBid(const std::string& trade_id, const std::string& bid_id, DoneCallback callback) const;
    void DeleteBid(const std::string& trade_id, const std::string& bid_id, DoneCallback callback) const;
    // body: the JSON text of a TradeMatchBody, sent unchanged.
    void GetTradeMatchesList(const std::string& body, int page, MatchesCallback callback) const;
};

}  // namespace game
