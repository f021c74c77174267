/*
 * Sends the auction requests: create, list, details, bid, buy now and delete. Each method first
 * makes its callback callable, then gets the client, builds the URL and hands both to a shared
 * sender, which takes over the callback. Where the client is missing or the id is unusable, the
 * callback runs at once, before the method returns, and nothing is sent. The CLOCK_AFTER_CALLBACK
 * and DETAILS_REPLY settings choose how a reply treats the clock.
 */
#include "src/market/auction/AuctionAPI.h"

#include "src/market/MarketRequest.h"
#include "src/base/AppConfig.h"

#include "engine/formats/PercentEncoding.h"

#include <string>
#include <utility>

namespace game {

namespace {

using detail::MarketVerb;
using detail::OrNothing;
using detail::SendDataRequest;
using detail::SendDoneRequest;

using detail::MarketReply;

// The callbacks still see the previous clock.
constexpr MarketReply CLOCK_AFTER_CALLBACK{MarketReply::Clock::AfterCallback};
// The details screen counts down on the clock of the last other reply, and its 426 offers no update page.
constexpr MarketReply DETAILS_REPLY{MarketReply::Clock::Unchanged, false};

// The auction's own URL, else nothing for an id that cannot be a path segment.
std::optional<std::string> AuctionUrl(const AppConfig& config, const char* operation, const std::string& auction_id) {
    // The id is checked before it is joined to the base URL, so an id that cannot be one path
    // segment never reaches the server as a different path.
    auto id = detail::Segments("AuctionAPI", operation, auction_id);
    if (!id) return std::nullopt;
    return config.remoteConfigURLForAuction + "/" + (*id)[0];
}

}  // namespace

void AuctionAPI::CreateAuction(const std::string& body, AuctionCallback callback) const {
    // This has to come before the client test, since that branch already calls the callback.
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("CreateAuction");
    // A missing client reports failure with true as the last argument, while an unusable id in the
    // methods below reports it with false, so callers can tell the two apart.
    if (!api) return callback(false, {}, true);
    SendDataRequest<AnAuctionResponse>(*api, MarketVerb::Post, Config().remoteConfigURLForCreateAuction, body,
                                       std::move(callback), CLOCK_AFTER_CALLBACK);
}

void AuctionAPI::GetAllAuction(FilterBody& filterBody, const std::string& timeStamp, const std::string& limit,
                               const std::string& isFeatured, EAuctionType type, AuctionsCallback callback,
                               const std::string& keyword) const {
    callback = OrNothing(std::move(callback));
    if (type == EAuctionType::MyAuction) {
        // filterBody is the caller's own object, so the sort order forced on the user's own
        // auctions, and the keyword set below, remain in it after the call.
        filterBody.attributes.sortBy = 2;
        filterBody.attributes.sortOrder = 2;
    }
    filterBody.attributes.keyword = keyword;
    APIHandler* api = Client("GetAllAuction");
    if (!api) return callback(false, {}, true);
    const AppConfig& config = Config();
    // The user's own list has a separate endpoint and leaves isFeatured out. The values are
    // percent-encoded so that a character such as & cannot begin another parameter.
    const std::string url =
        type == EAuctionType::MyAuction
            ? config.remoteConfigURLForMyAuction + "?l=" + engine::PercentEncode(limit) + "&t=" +
                  engine::PercentEncode(timeStamp)
            : config.remoteConfigURLForAuction + "?featured=" + engine::PercentEncode(isFeatured) +
                  "&l=" + engine::PercentEncode(limit) + "&t=" + engine::PercentEncode(timeStamp);
    // The filter is turned into JSON here, after the sort order and keyword were written to it.
    SendDataRequest<AuctionListResponse>(*api, MarketVerb::Put, url, ToJsonText(filterBody), std::move(callback),
                                         CLOCK_AFTER_CALLBACK);
}

void AuctionAPI::GetAnAuctionDetails(const std::string& auction_id, AuctionCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("GetAnAuctionDetails");
    if (!api) return callback(false, {}, true);
    auto url = AuctionUrl(Config(), "GetAnAuctionDetails", auction_id);
    if (!url) return callback(false, {}, false);
    // Details use DETAILS_REPLY where the other requests use CLOCK_AFTER_CALLBACK, so opening an
    // auction leaves the clock as it was.
    SendDataRequest<AnAuctionResponse>(*api, MarketVerb::Get, *url, "", std::move(callback), DETAILS_REPLY);
}

void AuctionAPI::PlaceAuctionBid(const std::string& auction_id, const std::string& body, DoneCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("PlaceAuctionBid");
    if (!api) return callback(false, true);
    auto url = AuctionUrl(Config(), "PlaceAuctionBid", auction_id);
    if (!url) return callback(false, false);
    // The action is appended to the checked URL, giving the base, the id and then /bid. Buy now
    // and delete are built the same way.
    SendDoneRequest(*api, MarketVerb::Post, *url + "/bid", body, std::move(callback), CLOCK_AFTER_CALLBACK);
}

void AuctionAPI::BuyNowAuction(const std::string& auction_id, const std::string& body, DoneCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("BuyNowAuction");
    if (!api) return callback(false, true);
    auto url = AuctionUrl(Config(), "BuyNowAuction", auction_id);
    if (!url) return callback(false, false);
    SendDoneRequest(*api, MarketVerb::Post, *url + "/buyNow", body, std::move(callback), CLOCK_AFTER_CALLBACK);
}

void AuctionAPI::DeleteAuction(const std::string& auction_id, DoneCallback callback) const {
    callback = OrNothing(std::move(callback));
    APIHandler* api = Client("DeleteAuction");
    if (!api) return callback(false, true);
    auto url = AuctionUrl(Config(), "DeleteAuction", auction_id);
    if (!url) return callback(false, false);
    // Delete sends an empty body, as the id in the path says which auction is meant.
    SendDoneRequest(*api, MarketVerb::Delete, *url + "/delete", "", std::move(callback), CLOCK_AFTER_CALLBACK);
}

}  // namespace game
