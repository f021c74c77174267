/*
 * Keeps one side's card list: it asks the source for pages, turns replies into display rows and
 * marks the picked ones. Search sends the request; OnCards or OnNeed takes the reply, drops it
 * when its generation is stale, and otherwise updates the page counter and rows before the reload
 * hook runs. A pick goes through CanSelect, then Pick, which adds it to TemporaryCards. That list
 * and SelectedCards share one limit and together decide the lock marks, which MarkLocks applies
 * again to fresh rows so that picks stay marked across pages and searches.
 */
#include "src/market/compose/TradePicker.h"

#include "src/market/compose/PickerRules.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace game {

namespace {

// Must run on rows as the source delivered them, before MarkLocks; after it, this side's own picks
// carry lock_status too and would be dropped with the rest.
std::vector<Card> WithoutServerLocks(std::vector<Card> cards) {
    std::erase_if(cards, [](const Card& card) { return card.lock_status; });
    return cards;
}

// Locked by the server (another trade, an auction, a contest), not by a pick here.
bool LockedElsewhere(const Card& card) { return card.lock_status && card.locked_under != TradePicker::LOCKED_UNDER; }

void Lock(Card& card, bool locked) {
    card.lock_status = locked;
    card.locked_under = locked ? TradePicker::LOCKED_UNDER : "";
}

// Keeps the first card of each card_meta_id, in order. The empty test precedes the insert, so
// cards without an id all stay: m1, empty, m1, empty gives m1, empty, empty.
std::vector<Card> UniqueByMeta(const std::vector<Card>& cards) {
    std::vector<Card> unique;
    std::unordered_set<std::string> seen;
    for (const Card& card : cards) {
        if (card.card_meta_id.empty() || seen.insert(card.card_meta_id).second) unique.push_back(card);
    }
    return unique;
}

}  // namespace

TradePicker::TradePicker(bool left, std::shared_ptr<TradeCardSource> source, Hooks hooks)
    : isLeft(left), _source(std::move(source)), _hooks(std::move(hooks)) {
    filterBody.attributes.is_L_N = true;
}

std::string TradePicker::NoDataText() const {
    return isLeft || partner ? "NO CARDS AVAILABLE" : MANDATORY_FILTER;
}

// When both card ids are known they decide alone, even if the meta ids agree. Only the want side
// falls back to card_meta_id: a pick without a card_id and with meta id m1 matches any m1 row
// there, but none on the give side.
bool TradePicker::Matches(const Card& a, const Card& b) const {
    if (!a.card_id.empty() && !b.card_id.empty()) return a.card_id == b.card_id;
    return !isLeft && !a.card_meta_id.empty() && a.card_meta_id == b.card_meta_id;
}

bool TradePicker::IsChosen(const Card& card) const {
    auto same = [&](const Card& entry) { return Matches(entry, card); };
    return std::any_of(SelectedCards.begin(), SelectedCards.end(), same) ||
           std::any_of(TemporaryCards.begin(), TemporaryCards.end(), same);
}

// Sets locks but never clears them; unlocking is RemoveCard's work. A row with card_count below 2
// is locked itself, while a grouped row has its copies locked one by one, which leaves the other
// copies free to pick.
void TradePicker::MarkLocks(std::vector<Card>& rows) {
    for (Card& row : rows) {
        row.haveIt = isLeft || partnerRowsOwned;
        if (row.card_count < 2) {
            if (IsChosen(row)) Lock(row, true);
            continue;
        }
        for (SameCardInfo& copy : row.sameCards) {
            if (IsChosen(copy)) Lock(copy, true);
        }
    }
}

// count is the size of the reply before locked or repeated cards are taken out. A page shorter
// than PAGE_CARDS ends the paging, so a count taken after that filtering could end it too early.
// _pagingOver, not the zeroed page number, then stops further requests.
void TradePicker::Advance(std::size_t count) {
    _pagingOver = count < static_cast<std::size_t>(compose::PAGE_CARDS);
    _pageNo = _pagingOver ? 0 : _pageNo + 1;
}

void TradePicker::InitializeTrade(std::vector<Card> cards) {
    _pageNo = 0;
    OnCards(true, std::move(cards), _search, false, false, true, _generation);
}

void TradePicker::CreateBid(std::vector<Card> cards) {
    _pageNo = 0;
    OnCards(true, std::move(cards), _search, false, true, true, _generation);
}

bool TradePicker::NeedsCollection() const {
    return !isLeft && tradeType == ETradeType::open &&
           (filterBody.attributes.collections.empty() || filterBody.attributes.groups.empty());
}

void TradePicker::Search(bool nextPage) {
    if (nextPage && (_pagingOver || _inFlight)) return;
    // A new search restarts the paging and raises _generation, so replies to earlier requests are
    // ignored when they arrive, even if the collection check below sends nothing new.
    if (!nextPage) {
        _pageNo = 0;
        _pagingOver = false;
        _needTimestamp = "0";
        ++_generation;
    }
    if (NeedsCollection()) {
        if (_hooks.inform) _hooks.inform(MANDATORY_FILTER);
        return;
    }
    if (!_source) return;
    const bool first = !nextPage;
    const int generation = _generation;
    const int page = _pageNo;
    std::weak_ptr<bool> alive = _alive;
    _inFlight = true;
    if (_hooks.spinner) _hooks.spinner(true);
    FilterBody body = filterBody;
    body.attributes.keyword = _search;
    auto cards = [this, alive, first, generation, partnerList = !isLeft](bool ok, std::vector<Card> list,
                                                                         std::string keyword, bool timeout) {
        if (!alive.lock()) return;
        OnCards(ok, std::move(list), keyword, timeout, partnerList, first, generation);
    };
    if (isLeft) return _source->UserCards(body, page, cards);
    if (partner) return _source->FriendCards(body, partner->user_info.user_id, page, cards);
    CardBody need;
    need.attributes.collections = {body.attributes.collections};
    need.attributes.groups = body.attributes.groups;
    need.attributes.teams = body.attributes.teams;
    need.attributes.sortBy = body.attributes.sortBy;
    need.attributes.sortOrder = body.attributes.sortOrder;
    need.attributes.keyword = _search;
    _source->NeedCards(need, _needTimestamp, page,
                       [this, alive, first, generation](bool ok, std::vector<MetaCards> list, std::string keyword,
                                                        bool timeout) {
                           if (!alive.lock()) return;
                           OnNeed(ok, std::move(list), keyword, timeout, first, generation);
                       });
}

void TradePicker::OnCards(bool success, std::vector<Card> cards, const std::string& keyword, bool timeout,
                          bool partnerList, bool first, int generation) {
    if (_hooks.spinner) _hooks.spinner(false);
    // A reply for an older search (keyword or filter) is dropped; the newer one is still out.
    if (generation != _generation) return;
    _inFlight = false;
    if (!success) {
        if (timeout && _hooks.timedOut) _hooks.timedOut([this, first] { Search(!first); });
        return;
    }
    // OnSearchEnter stores a new keyword before its delayed search raises the generation. A reply
    // for the user's own cards that lands in that pause is recognised as old by its keyword.
    if (!partnerList && keyword != _search) return;
    Advance(cards.size());
    std::vector<Card> rows = keepLockedCards ? std::move(cards) : WithoutServerLocks(std::move(cards));
    if (first) _rows.clear(), _total.clear();
    _total.insert(_total.end(), rows.begin(), rows.end());
    // The partner's rows are rebuilt from _total, which removes duplicates across all pages. The
    // user's own cards are grouped within the new page only and appended, so earlier rows keep
    // their indices.
    if (partnerList) {
        _rows = UniqueByMeta(_total);
        MarkLocks(_rows);
    } else {
        std::vector<Card> grouped = UniqueByMeta(compose::GroupCopies(rows));
        MarkLocks(grouped);
        _rows.insert(_rows.end(), grouped.begin(), grouped.end());
    }
    if (_hooks.reload) _hooks.reload();
}

void TradePicker::OnNeed(bool success, std::vector<MetaCards> cards, const std::string& keyword, bool timeout,
                         bool first, int generation) {
    if (_hooks.spinner) _hooks.spinner(false);
    if (generation != _generation) return;
    _inFlight = false;
    if (!success) {
        if (timeout && _hooks.timedOut) _hooks.timedOut([this, first] { Search(!first); });
        return;
    }
    if (keyword != _search) return;
    if (first) _rows.clear(), _total.clear();
    std::vector<Card> rows;
    for (const MetaCards& meta : cards) rows.push_back(CreateCardModelFromNeedCards(meta));
    Advance(rows.size());
    // The cursor is read before duplicates are removed, so a repeated card at the end of the page
    // still moves it forward. An empty page sets it back to "0".
    _needTimestamp = rows.empty() ? "0" : rows.back().created_date_time;
    rows = UniqueByMeta(rows);
    MarkLocks(rows);
    _total.insert(_total.end(), rows.begin(), rows.end());
    _rows.insert(_rows.end(), rows.begin(), rows.end());
    if (_hooks.reload) _hooks.reload();
}

void TradePicker::OnApplyFilter(const FilterBody& body, bool reset) {
    filterBody = body;
    if (!NeedsCollection()) return Search(false);
    if (reset) {
        _rows.clear();
        _total.clear();
        if (_hooks.reload) _hooks.reload();
    }
    if (_hooks.inform) _hooks.inform(MANDATORY_FILTER);
}

bool TradePicker::OnSearchEnter(const std::string& value) {
    if (NeedsCollection()) {
        if (_hooks.inform) _hooks.inform(MANDATORY_FILTER);
        return false;
    }
    _search = compose::TrimLeading(value);
    switch (compose::SearchStepFor(value)) {
        case compose::SearchStep::Now: Search(false); return false;
        case compose::SearchStep::Delayed: return true;
        case compose::SearchStep::Nothing: return false;
    }
    return false;
}

void TradePicker::OnBind(int index, float velocity) {
    if (compose::ShouldPage(index, static_cast<int>(_rows.size()), velocity)) Search(true);
}

// Placed and pending picks count together. With a limit of 9, 8 chosen cards set cardCount to 9
// and return true; 9 chosen cards call limitReached and return false. Nothing is added here, and
// Pick does not check the limit, so this call has to come first.
bool TradePicker::CanSelect() {
    const int chosen = static_cast<int>(SelectedCards.size() + TemporaryCards.size());
    if (chosen >= maxSelected) {
        cardCount = maxSelected;
        if (_hooks.limitReached) _hooks.limitReached();
        return false;
    }
    cardCount = chosen + 1;
    return true;
}

void TradePicker::Pick(const Card& card) {
    Card picked = card;
    Lock(picked, true);
    TemporaryCards.push_back(picked);
    MarkLocks(_rows);
}

bool TradePicker::IsInTemporary(const Card& card) {
    for (auto it = TemporaryCards.rbegin(); it != TemporaryCards.rend(); ++it) {
        if (!Matches(*it, card)) continue;
        // A reverse iterator's base() points one past its element, so the next one's base() is the
        // element itself: for the last of three cards that is index 2.
        TemporaryCards.erase(std::next(it).base());
        cardCount = std::max(0, cardCount - 1);
        RemoveCard(card);
        return true;
    }
    return false;
}

// Drops the card from SelectedCards only; pending picks are taken out by IsInTemporary, which then
// calls this to unlock the row. Rows are searched from the end and one lock is released. A result
// of -1 means no listed row shows the card, for example after a new filter, yet the selection has
// still been updated.
int TradePicker::RemoveCard(const Card& card) {
    std::erase_if(SelectedCards, [&](const Card& entry) { return Matches(entry, card); });
    cardCount = static_cast<int>(SelectedCards.size() + TemporaryCards.size());
    for (int i = static_cast<int>(_rows.size()) - 1; i >= 0; --i) {
        Card& row = _rows[static_cast<std::size_t>(i)];
        if (row.card_count > 1) {
            for (SameCardInfo& copy : row.sameCards) {
                if (!copy.card_id.empty() && copy.card_id == card.card_id) {
                    Lock(copy, false);
                    return i;
                }
            }
        } else if (Matches(row, card)) {
            Lock(row, false);
            return i;
        }
    }
    return -1;
}

// Changes nothing itself. With three copies, the first picked and the second locked by the server,
// it returns the third; with no free copy it returns nothing.
std::optional<Card> TradePicker::NextCopy(const Card& row) const {
    if (row.card_count < 2) return IsChosen(row) || LockedElsewhere(row) ? std::nullopt : std::optional<Card>(row);
    for (const Card& copy : row.GetSameCards()) {
        if (!IsChosen(copy) && !LockedElsewhere(copy)) return copy;
    }
    return std::nullopt;
}

// Pending picks are searched before placed ones, each list from its back, so repeated calls with
// removals between them undo the latest pick first.
std::optional<Card> TradePicker::ChosenCopy(const Card& row) const {
    std::vector<Card> copies = row.card_count < 2 ? std::vector<Card>{row} : row.GetSameCards();
    for (const auto* list : {&TemporaryCards, &SelectedCards}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            for (const Card& copy : copies) {
                if (Matches(*it, copy)) return *it;
            }
        }
    }
    return std::nullopt;
}

}  // namespace game
