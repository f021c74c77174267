/*
 * Keeps the rows of a trade list in step with replies that may come late. A load runs from
 * BeginReload or BeginNextPage, which hand out a numbered Query, to Apply or Fail with that same
 * Query; only the latest number is accepted. _trades and _keys are parallel, so a row added to or
 * removed from one must change in the other too.
 */
#include "src/market/trade/TradeListModel.h"

#include <algorithm>
#include <cctype>

namespace game {

TradeListModel::Query TradeListModel::BeginReload() {
    ResetCursor();
    _inFlight = true;
    // Raising the number is what makes an older request stale. The rows stay until the reply is
    // applied, so the list does not go blank meanwhile.
    return {++_generation, true, _status, 0};
}

std::optional<TradeListModel::Query> TradeListModel::BeginNextPage() {
    if (_pagingOver || _inFlight) return std::nullopt;
    _inFlight = true;
    return Query{++_generation, false, _status, CurrentCursor()};
}

bool TradeListModel::Apply(const Query& query, std::vector<TradeResponse> page, std::int64_t now) {
    if (query.generation != _generation) return false;
    _inFlight = false;
    _pagingOver = page.size() < static_cast<std::size_t>(PAGE_SIZE);
    // The cursor follows the last row received: rows dropped here still mark the server's place.
    if (!page.empty()) {
        // Uses the query's status, because SetStatus may have changed the shown one without making
        // the request stale.
        Cursor(query.status) = _mode == ETradeCellType::All ? page.back().expires_at : page.back().updated_at;
    }
    // Moves the page away, so its size and last row have to be read above.
    std::vector<TradeResponse> kept = Kept(std::move(page), now);
    if (query.replaces) Clear();
    for (TradeResponse& trade : kept) {
        _trades.push_back(std::move(trade));
        _keys.push_back(_nextKey++);
    }
    // Checks older rows as well as the new ones, since they may have run out since they arrived.
    if (IsRejectedList()) EraseRows([now](const TradeResponse& trade) { return trade.RemainingTime(now) <= 0; });
    MarkSeparators();
    return true;
}

bool TradeListModel::Fail(const Query& query) {
    if (query.generation != _generation) return false;
    _inFlight = false;
    return true;
}

void TradeListModel::SetData(std::vector<TradeResponse> page, std::int64_t now) {
    Query query = BeginReload();
    Apply(query, std::move(page), now);
}

bool TradeListModel::Remove(std::uint64_t key) {
    auto it = std::find(_keys.begin(), _keys.end(), key);
    if (it == _keys.end()) return false;
    // Taken before the erase, which invalidates the iterator.
    const auto index = it - _keys.begin();
    _keys.erase(it);
    _trades.erase(_trades.begin() + index);
    MarkSeparators();
    return true;
}

template <typename Drop>
void TradeListModel::EraseRows(Drop drop) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _trades.size(); ++i) {
        if (drop(_trades[i])) continue;
        // Skips moving a row onto itself, which could leave it emptied.
        if (kept != i) {
            _trades[kept] = std::move(_trades[i]);
            _keys[kept] = _keys[i];
        }
        ++kept;
    }
    _trades.resize(kept);
    _keys.resize(kept);
}

void TradeListModel::ResetAllCursors() { _allCursor = _activeCursor = _completedCursor = _rejectedCursor = 0; }

bool TradeListModel::AsksNextPageAt(int index) const {
    // With 30 rows, row 27 asks. With 3 rows the sum gives row 0, which is excluded.
    return index != 0 && index == static_cast<int>(_trades.size()) - ROWS_BEFORE_END;
}

std::int64_t TradeListModel::CurrentCursor() const {
    if (_mode == ETradeCellType::All) return _allCursor;
    switch (_status) {
        case EMyTradeCellType::Active: return _activeCursor;
        case EMyTradeCellType::Rejected: return _rejectedCursor;
        default: return _completedCursor;
    }
}

std::int64_t& TradeListModel::Cursor(EMyTradeCellType status) {
    if (_mode == ETradeCellType::All) return _allCursor;
    switch (status) {
        case EMyTradeCellType::Active: return _activeCursor;
        case EMyTradeCellType::Rejected: return _rejectedCursor;
        // Other statuses share the completed cursor; CurrentCursor must keep the same mapping, or
        // pages would be asked for from the wrong place.
        default: return _completedCursor;
    }
}

std::vector<TradeResponse> TradeListModel::Kept(std::vector<TradeResponse> page, std::int64_t now) const {
    if (_mode != ETradeCellType::All) return page;
    std::erase_if(page, [now](const TradeResponse& trade) {
        const ETradeState state = trade.TradeState(now);
        return state == ETradeState::Closed || state == ETradeState::Rejected || state == ETradeState::successful;
    });
    return page;
}

void TradeListModel::MarkSeparators() {
    for (std::size_t i = 0; i < _trades.size(); ++i) {
        // The last row is tested first, so the next one is never read past the end. Ids A, A, B
        // get separators under the second and third rows.
        _trades[i].is_separator_enabled = i + 1 == _trades.size() || _trades[i + 1]._id != _trades[i]._id;
    }
}

EMyTradeCellType StatusForNotification(const std::string& type) {
    for (const char* rejected : {"open_trade_reject", "direct_trade_reject", "trade_match_reject"}) {
        if (type == rejected) return EMyTradeCellType::Rejected;
    }
    for (const char* success : {"open_trade_success", "trade_match_success", "direct_trade_success"}) {
        if (type == success) return EMyTradeCellType::Completed;
    }
    return EMyTradeCellType::Active;
}

std::string SearchKeyword(const std::string& text) {
    // Trailing spaces stay and count: "  ab " becomes "ab ", 3 characters, which is enough to
    // start a search.
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return text.substr(at);
}

bool StartsTradeSearch(const std::string& keyword) { return keyword.empty() || keyword.size() > 2; }

std::optional<EMyTradeCellType> TradeStatusNamed(const std::string& name) {
    if (name == "ACTIVE") return EMyTradeCellType::Active;
    if (name == "COMPLETED") return EMyTradeCellType::Completed;
    if (name == "REJECTED") return EMyTradeCellType::Rejected;
    return std::nullopt;
}

}  // namespace game
