/*
 * Turns trade actions into HTTP requests and hands the outcome to a callback. The methods share an
 * order: the callback goes through OrNothing first, because early returns call it directly; ids
 * meant for the path go through Segments; then the client is fetched and the request sent. Early
 * failures call back before the method returns. Their last flag is false for a bad id and true for
 * a missing client, which callers therefore see just like a timeout.
 */
#include "src/market/trade/TradeAPI.h"

#include "src/market/MarketRequest.h"
#include "src/base/AppConfig.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace game {

namespace {

using detail::MarketSegment;
using detail::OrNothing;
using detail::Segments;
using detail::MarketVerb;
using detail::SendDataRequest;
using detail::SendDoneRequest;

// The configured value has to end with a slash, since the paths appended to it start with "v5/".
std::string TradeBase(const AppConfig& config) { return config.remoteConfigURLForTrade; }

}  // namespace

void TradeAPI::GetTradesList(ETradeCellType tradesType, std::int64_t timestamp, int limit, FilterBody tradeBody,
                             EMyTradeCellType myTradeCellType, TradesCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("GetTradesList");
    if (!api) return callback(false, {}, true);
    const std::string query = "?t=" + std::to_string(timestamp) + "&l=" + std::to_string(limit);
    std::string url = TradeBase(Config());
    // Three lists, three paths: the viewer's finished trades, their active ones, and everyone's.
    // myTradeCellType matters only for Alerts. With timestamp 0 and limit 30 the last case asks
    // for "v5/trade?t=0&l=30&type=all".
    if (tradesType == ETradeCellType::Alerts && myTradeCellType != EMyTradeCellType::Active) {
        url += "v5/myTrades" + query;
    } else if (tradesType == ETradeCellType::Alerts) {
        url += "v5/new_trade" + query + "&type=alert";
    } else {
        url += "v5/trade" + query + "&type=all";
        // The list of all trades is asked for without a card type filter. tradeBody is a by-value
        // copy, so the caller's filter keeps its setting.
        tradeBody.attributes.filter_card_type = 0;
    }
    SendDataRequest<TradesListResponseModel>(*api, MarketVerb::Put, url, ToJsonText(tradeBody), std::move(callback));
}

void TradeAPI::GetMyTrades(const FilterBody& tradeBody, const std::string& timestamp, int limit,
                           MyTradesCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("GetMyTrades");
    if (!api) return callback(false, {}, "", true);
    // Here the timestamp is text from the caller, so it is percent-encoded, unlike the number in
    // GetTradesList.
    const std::string url = TradeBase(Config()) + "v5/myTrades/rejected?t=" + engine::PercentEncode(timestamp) +
                            "&l=" + std::to_string(limit);
    // Uses the general sender with its own handlers because this callback also wants the reply's
    // timestamp. Both lambdas copy the callback, as either may be the one that runs.
    detail::SendMarketRequest<TradesListResponseModel>(
        *api, MarketVerb::Put, url, ToJsonText(tradeBody), {},
        [callback](TradesListResponseModel& reply) {
            callback(true, std::move(reply.data), reply.timestamp, false);
        },
        [callback](bool isTimeout, const TradesListResponseModel&) { callback(false, {}, "", isTimeout); });
}

void TradeAPI::CreateTrade(const DirectTradeCreateModel& tradeModel, TradeCallback callback) const {
    callback = OrNothing(std::move(callback));
    // friend_id has three cases: absent makes an open trade, a non-empty id a direct one, and a
    // present but empty id is refused here, so it cannot go out as a direct trade to nobody.
    if (tradeModel.friend_id && tradeModel.friend_id->empty()) {
        engine::Log::Error("TradeAPI", "CreateTrade: a direct trade without a partner");
        return callback(false, {}, false);
    }
    APIHandler* api = Client("CreateTrade");
    if (!api) return callback(false, {}, true);
    std::string body;
    if (tradeModel.friend_id) {
        body = ToJsonText(DirectTradeCreateAttributesBody{tradeModel});
    } else {
        // The cast passes only the open trade part of the model, so the body is built without the
        // partner field.
        body = ToJsonText(OpenTradeCreateAttributesBody{static_cast<const OpenTradeCreateModel&>(tradeModel)});
    }
    SendDataRequest<TradeCreateResponseModel>(*api, MarketVerb::Post, TradeBase(Config()) + "v5/trade", body,
                                              std::move(callback));
}

void TradeAPI::CreateTradeMatch(const CreateTradeMatchBody& tradeBody, TradeCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("CreateTradeMatch");
    if (!api) return callback(false, {}, true);
    // Same verb and path as CreateTrade; only the body tells the server that this is a trade
    // match.
    SendDataRequest<TradeCreateResponseModel>(*api, MarketVerb::Post, TradeBase(Config()) + "v5/trade",
                                              ToJsonText(tradeBody), std::move(callback));
}

void TradeAPI::UpdateTrade(const UpdateTradeBody& tradeBody, TradeCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("UpdateTrade");
    if (!api) return callback(false, {}, true);
    // The path names no trade, so tradeBody has to say which one is updated.
    SendDataRequest<TradeCreateResponseModel>(*api, MarketVerb::Put, TradeBase(Config()) + "v5/new_trade/update",
                                              ToJsonText(tradeBody), std::move(callback));
}

// The state parameter is unnamed because it has no effect on the request.
void TradeAPI::GetTradeDetails(const std::string& tradeId, ETradeState, const std::string& bid_id,
                               DetailsCallback callback) const {
    callback = OrNothing(std::move(callback));
    auto id = Segments("TradeAPI", "GetTradeDetails", tradeId);
    if (!id) return callback(false, {}, false);
    APIHandler* api = Client("GetTradeDetails");
    if (!api) return callback(false, {}, true);
    std::string url = TradeBase(Config()) + "v5/trade/" + (*id)[0] + "?type=alert";
    // The query already starts with "?type=alert", so the offer id joins with "&". Trade T1 with
    // offer B2 gives "v5/trade/T1?type=alert&bid_id=B2"; an empty id leaves the parameter out.
    if (!bid_id.empty()) url += "&bid_id=" + engine::PercentEncode(bid_id);
    SendDataRequest<TradeDetailsResponseModel>(*api, MarketVerb::Get, url, "", std::move(callback));
}

void TradeAPI::RejectTrade(const std::string& trade_id, DoneCallback callback) const {
    callback = OrNothing(std::move(callback));
    auto id = Segments("TradeAPI", "RejectTrade", trade_id);
    if (!id) return callback(false, false);
    APIHandler* api = Client("RejectTrade");
    if (!api) return callback(false, true);
    // Rejecting a trade deletes the trade itself; to turn down a single offer use RejectBid.
    SendDoneRequest(*api, MarketVerb::Delete, TradeBase(Config()) + "v5/trade/" + (*id)[0] + "/delete", "",
                    std::move(callback));
}

void TradeAPI::CreateBid(const std::string& tradeId, const std::vector<Card>& proposed_cards,
                         DoneCallback callback) const {
    callback = OrNothing(std::move(callback));
    auto id = Segments("TradeAPI", "CreateBid", tradeId);
    if (!id) return callback(false, false);
    APIHandler* api = Client("CreateBid");
    if (!api) return callback(false, true);
    CreateBidBody body;
    // GetCardIds may give no list at all; the body then carries an empty one.
    body.attributes.proposed_cards = CardsListExtensions::GetCardIds(proposed_cards).value_or(std::vector<std::string>{});
    SendDoneRequest(*api, MarketVerb::Post, TradeBase(Config()) + "v5/new_trade/" + (*id)[0] + "/bid",
                    ToJsonText(body), std::move(callback));
}

void TradeAPI::AcceptBid(const std::string& trade_id, const std::string& bid_id, bool type,
                         DoneCallback callback) const {
    callback = OrNothing(std::move(callback));
    // The order of the arguments fixes the indexes below: 0 is the trade, 1 the offer.
    auto ids = Segments("TradeAPI", "AcceptBid", trade_id, bid_id);
    if (!ids) return callback(false, false);
    APIHandler* api = Client("AcceptBid");
    if (!api) return callback(false, true);
    std::string url = TradeBase(Config()) + "v5/new_trade/" + (*ids)[0] + "/bid/" + (*ids)[1] + "/accept";
    // A true type marks the accepted offer as one of a trade match; otherwise the query is left
    // out.
    if (type) url += "?type=matching";
    SendDoneRequest(*api, MarketVerb::Put, url, "", std::move(callback));
}

void TradeAPI::RejectBid(const std::string& trade_id, const std::string& bid_id, DoneCallback callback) const {
    callback = OrNothing(std::move(callback));
    auto ids = Segments("TradeAPI", "RejectBid", trade_id, bid_id);
    if (!ids) return callback(false, false);
    APIHandler* api = Client("RejectBid");
    if (!api) return callback(false, true);
    // Turning down an offer is an update under "new_trade", while DeleteBid removes it under
    // "trade"; the two prefixes are not interchangeable.
    SendDoneRequest(*api, MarketVerb::Put,
                    TradeBase(Config()) + "v5/new_trade/" + (*ids)[0] + "/bid/" + (*ids)[1] + "/reject", "",
                    std::move(callback));
}

void TradeAPI::DeleteBid(const std::string& trade_id, const std::string& bid_id, DoneCallback callback) const {
    callback = OrNothing(std::move(callback));
    auto ids = Segments("TradeAPI", "DeleteBid", trade_id, bid_id);
    if (!ids) return callback(false, false);
    APIHandler* api = Client("DeleteBid");
    if (!api) return callback(false, true);
    SendDoneRequest(*api, MarketVerb::Delete,
                    TradeBase(Config()) + "v5/trade/" + (*ids)[0] + "/bid/" + (*ids)[1] + "/delete", "",
                    std::move(callback));
}

void TradeAPI::GetTradeMatchesList(const std::string& body, int page, MatchesCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("GetTradeMatchesList");
    if (!api) return callback(false, {}, true);
    // This base is a different setting and gets its slash here, so it must not end with one. The
    // body is ready-made text and is sent as it stands.
    SendDataRequest<TradeMatchListResponse>(
        *api, MarketVerb::Post,
        Config().remoteConfigURLForPurchaseWithCoin + "/v6/trade/matchingUsers?p=" + std::to_string(page), body,
        std::move(callback));
}

}  // namespace game
