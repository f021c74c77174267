/*
 * Builds the list of cards that can go into an auction, page by page, and tracks the one picked.
 * It touches no UI: requests leave through the fetch function and results are announced through
 * the hooks. Start, SelectAlbum and OnApplyFilter all end in Search, which empties the list and
 * raises the generation so that replies for the old list are ignored. A pick waits in
 * TemporaryCards until Place moves it to SelectedCards, and the lock marks in the rows follow
 * both. Pick does not check the limit of one card; CanSelect does.
 */
#include "src/market/auction/AuctionCardPicker.h"

#include "src/market/compose/PickerRules.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr int SORT_BY = 1;
constexpr int SORT_ORDER = 2;

void Lock(Card& card, bool locked) {
    card.lock_status = locked;
    card.locked_under = locked ? AuctionCardPicker::LOCKED_UNDER : "";
}

// An id on either side decides alone, so a card with an id never equals one that has only a
// catalogue id. The catalogue id counts when both ids are empty, and two cards lacking both are
// not equal.
bool SameCard(const Card& a, const Card& b) {
    if (!a.card_id.empty() || !b.card_id.empty()) return a.card_id == b.card_id;
    return !a.card_meta_id.empty() && a.card_meta_id == b.card_meta_id;
}

}  // namespace

AuctionCardPicker::AuctionCardPicker(Fetch fetch, Hooks hooks) : _fetch(std::move(fetch)), _hooks(std::move(hooks)) {
    _body.attributes.is_L_N = true;
    _body.attributes.safe_cards = false;
    _body.attributes.sortBy = SORT_BY;
    _body.attributes.sortOrder = SORT_ORDER;
}

bool AuctionCardPicker::IsChosen(const Card& card) const {
    auto same = [&](const Card& entry) { return SameCard(entry, card); };
    return std::any_of(SelectedCards.begin(), SelectedCards.end(), same) ||
           std::any_of(TemporaryCards.begin(), TemporaryCards.end(), same);
}

// Replaces any earlier pick, placed or pending. Rows already loaded are not marked here; pages
// that arrive later get the mark in Offerable.
void AuctionCardPicker::HandOver(const Card& card) {
    Card picked = card;
    Lock(picked, true);
    SelectedCards = {picked};
    TemporaryCards.clear();
    cardCount = 1;
}

void AuctionCardPicker::Start(const std::string& album, int level) {
    // Set before SelectAlbum, which sends the first request with this body.
    _body.attributes.level = level;
    SelectAlbum(album);
}

void AuctionCardPicker::SelectAlbum(const std::string& album) {
    _album = album;
    _body.attributes.albumNames.clear();
    if (!album.empty()) _body.attributes.albumNames = {album};
    Search();
}

void AuctionCardPicker::SetSearch(const std::string& value) { _search = compose::TrimLeading(value); }

void AuctionCardPicker::Search() {
    _pageNo = 0;
    _pagingOver = false;
    ++_generation;  // a page still out for the old list is dropped when it comes
    _rows.clear();
    // Goes straight to Request, because the in-flight check in OnAPICall would swallow the new
    // list while an old page is still out.
    Request();
}

void AuctionCardPicker::OnApplyFilter(const FilterBody& body) {
    // The panel's body replaces the whole filter, sorting included, so the level is saved first
    // and put back.
    const int level = _body.attributes.level;
    _body = body;
    _body.attributes.level = level;
    if (!_body.attributes.albumNames.empty()) _album = _body.attributes.albumNames.front();
    Search();
}

void AuctionCardPicker::OnAPICall() {
    if (_pagingOver || _inFlight) return;
    Request();
}

void AuctionCardPicker::OnBind(int index, float velocity) {
    if (compose::ShouldPage(index, static_cast<int>(_rows.size()), velocity)) OnAPICall();
}

void AuctionCardPicker::Request() {
    if (!_fetch) return;
    FilterBody body = _body;
    // The keyword goes into a copy for this request; _search stays the one place that holds the
    // current text, and OnPage compares the reply with it.
    body.attributes.keyword = _search;
    _inFlight = true;
    if (_hooks.spinner) _hooks.spinner(true);
    // _alive goes away with the picker, so a reply that comes later finds the weak pointer empty
    // and returns before using this.
    std::weak_ptr<bool> alive = _alive;
    const int generation = _generation;
    _fetch(body, _pageNo, [this, alive, generation](bool ok, std::vector<Card> cards, std::string keyword, bool timeout) {
        if (!alive.lock()) return;
        OnPage(ok, std::move(cards), keyword, timeout, generation);
    });
}

// Copies locked elsewhere go before grouping, so a row shows while any of its copies is free;
// the pick itself stays, marked as the auction's.
std::vector<Card> AuctionCardPicker::Offerable(std::vector<Card> page) const {
    std::vector<Card> kept;
    for (Card& card : page) {
        card.haveIt = true;
        // Tested before lock_status, since the pick may itself be locked and would otherwise drop
        // out of the list.
        if (IsChosen(card)) {
            Lock(card, true);
        } else if (card.lock_status) {
            continue;
        }
        kept.push_back(std::move(card));
    }
    return compose::GroupCopies(kept);
}

void AuctionCardPicker::OnPage(bool success, std::vector<Card> cards, const std::string& keyword, bool timeout,
                               int generation) {
    if (_hooks.spinner) _hooks.spinner(false);
    // Leaves _inFlight set, because by now the flag belongs to the newer request.
    if (generation != _generation) return;
    _inFlight = false;
    // A failed page changes neither _pageNo nor _rows, so the next request asks for the same page
    // again.
    if (!success) {
        if (timeout && _hooks.timedOut) _hooks.timedOut([this] { Request(); });
        return;
    }
    if (keyword != _search) return;  // a newer search text is on its way
    // Measures the raw reply, before Offerable drops or groups cards. With 60 a page, 60 cards
    // that shrink to 40 rows still let paging go on; a list of exactly 60 costs one more request,
    // whose empty page ends it.
    _pagingOver = cards.size() < static_cast<std::size_t>(compose::PAGE_CARDS);
    _pageNo = _pagingOver ? 0 : _pageNo + 1;
    std::vector<Card> rows = Offerable(std::move(cards));
    _rows.insert(_rows.end(), rows.begin(), rows.end());
    if (_hooks.reload) _hooks.reload();
    // Reported once per picker, on the first page accepted. hasCards is false too when every card
    // of that page is locked elsewhere.
    if (!_firstSeen) {
        _firstSeen = true;
        if (_hooks.firstPage) _hooks.firstPage(!_rows.empty());
    }
}

bool AuctionCardPicker::CanSelect() {
    if (!SelectedCards.empty() || !TemporaryCards.empty()) {
        cardCount = 1;
        if (_hooks.limitReached) _hooks.limitReached();
        return false;
    }
    cardCount = 1;
    return true;
}

void AuctionCardPicker::Pick(const Card& card) {
    Card picked = card;
    Lock(picked, true);
    TemporaryCards.push_back(picked);
    // Marks the rows already loaded, both the row itself and its copies, as the picked copy may
    // sit inside a grouped row.
    for (Card& row : _rows) {
        if (SameCard(row, card)) Lock(row, true);
        for (SameCardInfo& copy : row.sameCards) {
            if (SameCard(copy, card)) Lock(copy, true);
        }
    }
}

void AuctionCardPicker::Place() {
    SelectedCards.insert(SelectedCards.end(), TemporaryCards.begin(), TemporaryCards.end());
    TemporaryCards.clear();
}

// Changes state on a match: the pending pick is removed, its rows are unlocked and the count is
// renewed.
bool AuctionCardPicker::IsInTemporary(const Card& card) {
    for (auto it = TemporaryCards.rbegin(); it != TemporaryCards.rend(); ++it) {
        if (!SameCard(*it, card)) continue;
        // Turns the reverse iterator into a forward one for the same element: with three entries
        // and a match on the last, it yields begin() + 2.
        TemporaryCards.erase(std::next(it).base());
        RemoveCard(card);
        return true;
    }
    return false;
}

// Takes the card out of SelectedCards only; a pending pick must be erased first, as IsInTemporary
// does, or it still counts.
int AuctionCardPicker::RemoveCard(const Card& card) {
    std::erase_if(SelectedCards, [&](const Card& entry) { return SameCard(entry, card); });
    cardCount = static_cast<int>(SelectedCards.size() + TemporaryCards.size());
    int shown = -1;
    // Runs from the end without stopping, so every matching row is unlocked while the highest
    // index is returned: matches at 3 and 65 give 65.
    for (int i = static_cast<int>(_rows.size()) - 1; i >= 0; --i) {
        Card& row = _rows[static_cast<std::size_t>(i)];
        bool here = SameCard(row, card);
        if (here) Lock(row, false);
        for (SameCardInfo& copy : row.sameCards) {
            if (!SameCard(copy, card)) continue;
            Lock(copy, false);
            here = true;
        }
        if (here && shown < 0) shown = i;
    }
    return shown;
}

// A row with fewer than two copies stands for itself. In a row of three with one picked, this
// still returns another copy while ChosenCopy returns the picked one, so a caller has to ask
// ChosenCopy first to treat a tap as a removal.
std::optional<Card> AuctionCardPicker::FreeCopy(const Card& row) const {
    if (row.card_count < 2) return IsChosen(row) ? std::nullopt : std::optional<Card>(row);
    for (const Card& copy : row.GetSameCards()) {
        if (!IsChosen(copy)) return copy;
    }
    return std::nullopt;
}

std::optional<Card> AuctionCardPicker::ChosenCopy(const Card& row) const {
    if (row.card_count < 2) return IsChosen(row) ? std::optional<Card>(row) : std::nullopt;
    for (const Card& copy : row.GetSameCards()) {
        if (IsChosen(copy)) return copy;
    }
    return std::nullopt;
}

}  // namespace game
