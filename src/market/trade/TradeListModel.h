#pragma once

#include "src/market/trade/TradeRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The rows, cursors and paging of one trade list, without the screen: which page to ask for,
// what a reply does to the rows, and which replies are stale. One request is out at a time; a
// reload replaces a request on its way, whose reply is then dropped.
class TradeListModel {
public:
    static constexpr int PAGE_SIZE = 30;
    static constexpr int ROWS_BEFORE_END = 3;

    // One request as it went out.
    struct Query {
        int generation = 0;
        bool replaces = false;  // a reload from the first page
        EMyTradeCellType status = EMyTradeCellType::None;
        std::int64_t cursor = 0;
    };

    explicit TradeListModel(ETradeCellType mode) : _mode(mode) {}

    // A reload of the shown status from its first page; any request on its way goes stale.
    Query BeginReload();
    // The next page, else nothing while paging is over or a request is out.
    std::optional<Query> BeginNextPage();
    // A reply for query: false (and nothing changed) when the query went stale. A page stops
    // paging when the server sent fewer than a full page, counted before rows are dropped.
    bool Apply(const Query& query, std::vector<TradeResponse> page, std::int64_t now);
    // A failed reply: the list may ask again. False when the query went stale.
    bool Fail(const Query& query);
    // Replaces the rows with a first page that another object asked for.
    void SetData(std::vector<TradeResponse> page, std::int64_t now);

    // Removes the row of that key (each row gets its own as it arrives); false when absent.
    bool Remove(std::uint64_t key);
    std::uint64_t KeyAt(std::size_t index) const { return index < _keys.size() ? _keys[index] : 0; }
    // Shows another status (reloads follow it); the other cursors stay.
    void SetStatus(EMyTradeCellType status) { _status = status; }
    void ResetCursor() { Cursor(_status) = 0; }
    void Clear() {
        _trades.clear();
        _keys.clear();
    }
    void ResetAllCursors();
    void SetPagingOver(bool over) { _pagingOver = over; }

    // The grid binding row index asks for the next page (never row 0).
    bool AsksNextPageAt(int index) const;

    const std::vector<TradeResponse>& Trades() const { return _trades; }
    EMyTradeCellType Status() const { return _status; }
    ETradeCellType Mode() const { return _mode; }
    bool IsRejectedList() const { return _mode == ETradeCellType::Alerts && _status == EMyTradeCellType::Rejected; }
    bool IsPagingOver() const { return _pagingOver; }
    bool IsLoading() const { return _inFlight; }
    std::int64_t CurrentCursor() const;

private:
    std::int64_t& Cursor(EMyTradeCellType status);
    // A separator under each row whose next row is another trade, and under the last.
    void MarkSeparators();
    template <typename Drop>
    void EraseRows(Drop drop);
    // The all-trades list shows running trades only.
    std::vector<TradeResponse> Kept(std::vector<TradeResponse> page, std::int64_t now) const;

    ETradeCellType _mode;
    EMyTradeCellType _status = EMyTradeCellType::Active;
    std::vector<TradeResponse> _trades;
    std::vector<std::uint64_t> _keys;  // one a row, never reused
    std::uint64_t _nextKey = 1;
    std::int64_t _allCursor = 0;
    std::int64_t _activeCursor = 0;
    std::int64_t _completedCursor = 0;
    std::int64_t _rejectedCursor = 0;
    bool _pagingOver = false;
    bool _inFlight = false;
    int _generation = 0;
};

// The my-activity status a notification type opens: "*_reject" rejected, "*_success"
// completed, any other active.
EMyTradeCellType StatusForNotification(const std::string& notificationType);

// The search rule of the trade lists: the text without leading white space, searched when
// empty or of 3 or more characters.
std::string SearchKeyword(const std::string& text);
bool StartsTradeSearch(const std::string& keyword);
// The status of a filter panel's status row: "ACTIVE", "COMPLETED" or "REJECTED"; none for others.
std::optional<EMyTradeCellType> TradeStatusNamed(const std::string& name);

}  // namespace game
