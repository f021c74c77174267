#pragma once

#include "src/market/auction/AuctionRecords.h"
#include "src/model/FilterBody.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The auction operations. On success the server clock moves after the callback has run, so
// the callback still sees the previous clock; the details leave it, and their 426 offers no
// update page. Every callback runs exactly once; an id that cannot be a path segment fails it
// at once without a request.
class AuctionAPI : public EndpointGroup {
public:
    using AuctionCallback = std::function<void(bool success, AuctionData auction, bool isTimeout)>;
    using AuctionsCallback = std::function<void(bool success, std::vector<AuctionData> auctions, bool isTimeout)>;
    using DoneCallback = std::function<void(bool success, bool isTimeout)>;

    using EndpointGroup::EndpointGroup;

    // -- market/auction/AuctionEndpoints.cpp
    // body: the JSON text of a CreateAuctionBody.
    void CreateAuction(const std::string& body, AuctionCallback callback) const;
    // Sets filterBody's keyword, and for MyAuction its sortBy and sortOrder to 2, before sending
    // it; the caller sees those changes.
    void GetAllAuction(FilterBody& filterBody, const std::string& timeStamp, const std::string& limit,
                       const std::string& isFeatured, EAuctionType type, AuctionsCallback callback,
                       const std::string& keyword) const;
    void GetAnAuctionDetails(const std::string& auction_id, AuctionCallback callback) const;
    // body: the JSON text of a BidBody.
    void PlaceAuctionBid(const std::string& auction_id, const std::string& body, DoneCallback callback) const;
    // body: the JSON text of a BuyNowBody.
    void BuyNowAuction(const std::string& auction_id, const std::string& body, DoneCallback callback) const;
    void DeleteAuction(const std::string& auction_id, DoneCallback callback) const;
};

}  // namespace game
