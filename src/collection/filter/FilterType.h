#pragma once

namespace game {

// The filter and sort panel's mode.
enum class FilterType {
    All = 0,
    Collection = 1,
    Contest = 2,
    Trade = 3,
    Auction = 4,
    MyAuction = 5,
    MyTrades = 6,
    ContestColSpecific = 7,
    TradeCardIWant = 8,
    TradeCardIGive = 9,
    CardHunter = 10,
};

// The state of a sort row.
enum class CommonSortStatus { Ascending = 0, Descending = 1, None = 2 };

// The kinds of FILTER rows (CommonFilterItem::itemType).
enum FilterItemType : int {
    TEAM_ITEM = 0,
    ALBUM_ITEM = 1,
    COLLECTION_ITEM = 2,
    SUB_COLLECTION_ITEM = 3,
    POSITION_ITEM = 4,
    LOCK_ITEM = 5,
    TRADE_STATUS_ITEM = 6,
};

}  // namespace game
