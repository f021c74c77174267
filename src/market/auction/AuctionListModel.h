#pragma once

#include "src/market/auction/AuctionRecords.h"
#include "src/model/AuctionData.h"
#include "src/model/FilterBody.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The data of one auction list: pages of 30 after a time cursor, the search keyword and the
// filter. One request at a time; a reply for an older search is dropped.
class AuctionListModel {
public:
    static constexpr int MAX_AUCTIONS = 30;
    using Reply = std::function<void(bool success, std::vector<AuctionData> auctions, bool isTimeout)>;
    // Sends one page request; the body carries the filter, is_featured and the keyword.
    using Fetch = std::function<void(FilterBody& body, std::int64_t cursor, const std::string& keyword, Reply reply)>;

    struct Hooks {
        std::function<void(bool firstPage)> changed;
        std::function<void(std::function<void()>)> timedOut;
        std::function<void(bool)> spinner;
    };

    AuctionListModel(EAuctionType type, Fetch fetch, Hooks hooks);

    EAuctionType type() const { return _type; }
    const std::vector<AuctionData>& Auctions() const { return _auctions; }
    std::int64_t Cursor() const { return _cursor; }
    bool IsPagingOver() const { return _pagingOver; }
    bool InFlight() const { return _inFlight; }
    const std::string& SearchString() const { return _search; }
    FilterBody auctionBody;

    // The first page again (cursor 0); a request in flight is overtaken and its reply dropped.
    void GetAuctionsList();
    // The next page, unless paging is over or a request is in flight.
    void OnAPICall();
    // The trimmed value becomes the keyword; true when the caller searches after the pause.
    bool OnSearchEnter(const std::string& value);
    void OnApplyFilter(const FilterBody& body);
    void DeletedAuction(const std::string& auctionId);
    // The grid bound the tile at position: the third from last asks for the next page.
    void OnBind(int position);

private:
    void Request(bool firstPage);
    void OnReply(bool firstPage, int generation, bool success, std::vector<AuctionData> page, bool timeout);

    EAuctionType _type;
    Fetch _fetch;
    Hooks _hooks;
    std::vector<AuctionData> _auctions;
    std::int64_t _cursor = 0;
    bool _pagingOver = false;
    bool _inFlight = false;
    int _generation = 0;
    std::string _search;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
