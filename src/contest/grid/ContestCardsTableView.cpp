/*
 * Runs the eligible-card grid: it fetches pages, shows them as tiles and turns taps into picks or
 * unpicks. Scrolling, search and filters end in GetUserCards, which completes the kept filterBody
 * and sends it through CallCardsAPI; OnReply feeds the page to _list, and Refresh maps its cards
 * onto _tiles by index. Picks are recorded twice, in the lists of picks and as lock marks in
 * _list, and the two have to change together.
 */
#include "src/contest/grid/ContestCardsTableView.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestUser.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/grid/ContestCardTile.h"
#include "src/contest/grid/ContestFilterPanel.h"
#include "src/contest/grid/FlipSwipe.h"
#include "src/contest/grid/SearchTrigger.h"
#include "src/core/GameServices.h"
#include "src/model/CardPositions.h"
#include "src/base/FeatureRegistry.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

#include <utility>

namespace game {

void ContestCardsTableView::OnEnable() {
    if (_filterPanel) _filterPanel->SetActive(true);
    // An emptied list blocks paging, so scroll events between a reset and its reply ask for no
    // page.
    if (scroll) _scrolled = scroll->onValueChanged.Subscribe([this](engine::Vector2 at) {
        if (at.y <= NEXT_PAGE_AT && !_list.userCards().empty()) OnAPICall();
    });
    if (searchInputField) _typed = searchInputField->onValueChanged.Subscribe([this](const std::string& text) { OnSearchEnter(text); });
}

void ContestCardsTableView::OnDisable() {
    _scrolled = {};
    _typed = {};
    if (_filterPanel) _filterPanel->SetActive(false);
}

// The panel hangs under filterHolder, not under this object, so it would not go with the grid.
void ContestCardsTableView::OnDestroy() {
    if (_filterPanel) engine::Destroy(*_filterPanel);
}

// The cards count as page 0: after the reset, a full 60 makes OnPage set page 1 as the next, and
// fewer end paging.
void ContestCardsTableView::Initialize(std::vector<Card> cards, const ContestData& contest,
                                       const ContestFilterBody& filter) {
    filterBody = filter;
    contest_data = contest;
    _list.Reset();
    _list.OnPage(std::move(cards), picks.Pool(teamCreateView ? teamCreateView->currentPosition : "QB"));
    Refresh();
    CreateFilter();
}

void ContestCardsTableView::CreateFilter() {
    auto* panels = FeatureRegistry::Current().Find<ContestFilterPanel>();
    if (_filterPanel || !panels || !filterHolder) return;
    const int type = contest_data.collections.empty() ? ContestFilterPanel::CONTEST : ContestFilterPanel::CONTEST_COL_SPECIFIC;
    _filterPanel = engine::Ref(panels->Create(*filterHolder, type, FILTER_Y, "Contest", [self = engine::Ref(this)](FilterBody body, bool reset) {
        if (self) self->OnApplyFilter(body.attributes, reset);
    }));
    if (!_filterPanel) return;
    _filterPanel->SetName(gameObject().name() + "_Filter");
    // The grid can be inactive at this point, and then the panel must start hidden; OnEnable and
    // OnDisable keep it in step later.
    _filterPanel->SetActive(gameObject().activeInHierarchy());
}

// Positions, level and is_L_N stay the grid's; a position switch starts from a new body.
void ContestCardsTableView::OnApplyFilter(const FilterBodyAttributes& chosen, bool) {
    if (!filterBody) return;
    auto& a = filterBody->attributes;
    a.albumNames = chosen.albumNames;
    a.teams = chosen.teams;
    a.collections = chosen.collections;
    a.collectionIds = chosen.collectionIds;
    a.groups = chosen.groups;
    a.sortBy = chosen.sortBy;
    a.sortOrder = chosen.sortOrder;
    a.is_featured = chosen.is_featured;
    a.usr_crds_cnt = chosen.usr_crds_cnt;
    _list.pageNo = 0;
    _list.isPagingOver = false;
    Search();
}

// Keyword, multiplier, position, team and page are written anew on every call, so a reused body
// does not carry those of an earlier one. A contest with collections replaces the collection ids
// chosen in the panel.
void ContestCardsTableView::GetUserCards(int pageNumber, const std::string& position) {
    _list.pageNo = pageNumber;
    mSelectedPosition = CardPositions::GetPositionString(position);
    if (!filterBody) {
        filterBody.emplace();
        filterBody->attributes.is_L_N = true;
        filterBody->attributes.sortBy = 2;
        filterBody->attributes.sortOrder = 2;
        filterBody->attributes.level = ContestUserLevel();
    }
    auto& a = filterBody->attributes;
    a.keyword = searchString;
    a.remaining_multiplier = teamCreateView ? teamCreateView->RemainingMultiplier() : 0;
    if (!contest_data.collections.empty()) a.collectionIds = contest_data.collections;
    a.contest_id = contest_data.contest_id;
    a.team_position = mSelectedPosition;
    a.page = pageNumber;
    a.limit = EligibleCardList::PAGE_SIZE;
    a.team_id = teamCreateView ? teamCreateView->team_id : "";
    CallCardsAPI(*filterBody);
}

void ContestCardsTableView::CallCardsAPI(const ContestFilterBody& body) {
    // The callback keeps its own copy of body, so a retry sends the same page and filters even
    // after filterBody has changed.
    ContestHost::StartSpinner();
    ContestAPI(GameServices::Current().api())
        .GetAllEligibleCards(body, [self = engine::Ref(this), body](bool ok, std::vector<Card> cards, bool isTimeout) {
            // Comes before the check of self, so the spinner ends even if the grid is gone.
            ContestHost::StopSpinner();
            if (self) self->OnReply(ok, std::move(cards), isTimeout, body);
        });
}

// The pool is read when the reply arrives, so it reflects the picks of that moment. A failure
// other than a timeout leaves the list and the tiles as they are.
void ContestCardsTableView::OnReply(bool ok, std::vector<Card> cards, bool isTimeout, const ContestFilterBody& body) {
    if (ok) {
        _list.OnPage(std::move(cards), picks.Pool(teamCreateView ? teamCreateView->currentPosition : "QB"));
        return Refresh();
    }
    if (isTimeout) ContestHost::ShowSlowReplyAlert([self = engine::Ref(this), body] {
        if (self) self->CallCardsAPI(body);
    });
}

// pageNo already names the next page, as OnPage advanced it. The isPagingOver check matters after
// the last page, when pageNo is 0 again and a fetch would start over.
bool ContestCardsTableView::OnAPICall() {
    if (!_list.isPagingOver && teamCreateView) GetUserCards(_list.pageNo, teamCreateView->currentPosition);
    return true;
}

void ContestCardsTableView::Clear() {
    _list.Reset();
    Refresh();
}

// Tiles are added but not removed: going from 61 cards to 10 leaves 61 tiles, 51 of them inactive.
// If a tile can't be made, the loop stops and the cards past the last tile are not shown.
void ContestCardsTableView::Refresh() {
    const auto& cards = _list.userCards();
    for (std::size_t i = _tiles.size(); i < cards.size() && content; ++i) {
        engine::GameObject* go = engine::Resources::Instantiate(ContestCardTile::TEMPLATE_PATH, content.get());
        auto* tile = go ? go->GetComponent<ContestCardTile>() : nullptr;
        if (!tile) break;
        tile->onTap = [this](int index) { OnSelectCell(index); };
        _tiles.emplace_back(tile);
    }
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        if (!_tiles[i]) continue;
        _tiles[i]->gameObject().SetActive(i < cards.size());
        if (i < cards.size()) _tiles[i]->Load(cards[i], static_cast<int>(i), _list.PickedCopyOf(i).has_value(), isFront);
    }
}

void ContestCardsTableView::OnBeginDrag(engine::PointerEventData& eventData) { _dragStart = eventData.position; }

void ContestCardsTableView::OnEndDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 end = eventData.position;
    if (!FlipSwipe::Flips(end.x - _dragStart.x, end.y - _dragStart.y)) return;
    GameServices::Current().PlaySound(ESoundEffect::swipe_cards_album);
    isFront = !isFront;
    for (const auto& tile : _tiles)
        if (tile && tile->gameObject().activeInHierarchy() && !tile->Item.isDummy) tile->ShowFlipAnimation();
}

// The order decides what a tap means: a picked copy is looked for before a free one. On a tile
// with copy A picked and copy B free, a tap unpicks A and does not pick B.
void ContestCardsTableView::OnSelectCell(int index) {
    if (!teamCreateView) return;
    ContestTeamCreation& builder = *teamCreateView;
    const auto i = static_cast<std::size_t>(index);
    if (i < _list.userCards().size() && _list.userCards()[i].isDummy) return ContestHost::ShowCoinsPopUp();
    if (const auto picked = _list.PickedCopyOf(i)) return builder.UnpickFromSlots(*picked);
    const auto card = _list.FreeCopyOf(i);
    if (!card) return;
    const PickVerdict verdict =
        picks.CanPick(*card, builder.currentPosition, cardCount, builder.MaxAllowedMultiplier, builder.TotalMultiplier);
    if (!verdict.text.empty()) return ContestHost::ShowInformation(verdict.title, verdict.text);
    if (!verdict.allowed) return;
    builder.PlaceCards(*card, i < _tiles.size() && _tiles[i] ? &_tiles[i]->gameObject() : nullptr);
    _list.Lock(card->card_id);
    Refresh();
}

// A grouped card drops every pick with its card_meta_id, a single one only its own card_id. Copies
// from FreeCopyOf and PickedCopyOf carry a count of 1 and so take the second way.
ContestCardTile* ContestCardsTableView::RemoveCard(const Card& card) {
    auto& list = picks.List(teamCreateView ? teamCreateView->currentPosition : "QB");
    std::erase_if(list, [&card](const Card& picked) {
        return card.card_count >= 2 ? picked.card_meta_id == card.card_meta_id : picked.card_id == card.card_id;
    });
    _list.Unlock(card.card_id);
    Refresh();
    ContestCardTile* first = nullptr;
    // Walking backwards, the last active tile with the same card_meta_id wins; failing that, first
    // ends as the lowest active tile, or null when none is active.
    for (auto it = _tiles.rbegin(); it != _tiles.rend(); ++it) {
        ContestCardTile* tile = it->get();
        if (!tile || !tile->gameObject().activeSelf()) continue;
        first = tile;
        if (!card.card_id.empty() && tile->Item.card_meta_id == card.card_meta_id) return tile;
    }
    return first;
}

void ContestCardsTableView::OnSearchEnter(const std::string& value) {
    searchString = SearchTrigger::Trimmed(value);
    switch (SearchTrigger::For(searchString)) {
    case SearchTrigger::When::Now: return DelayedSearch();
    case SearchTrigger::When::Later:
        // Each change drops the waiting call before setting a new one, so typing a 4th, 5th and
        // 6th character quickly searches once.
        engine::CancelInvoke(*this, "DelayedSearch");
        engine::Invoke(*this, "DelayedSearch", SearchTrigger::DELAY_SECONDS, [this] { DelayedSearch(); });
        return;
    case SearchTrigger::When::Never: return;
    }
}

void ContestCardsTableView::DelayedSearch() {
    _list.Reset();
    Search();
}

// Only the list is emptied. The old tiles stay on screen until the reply, and taps on them do
// nothing, since every index lies past the empty list.
void ContestCardsTableView::Search() {
    _list.Reset();
    if (teamCreateView) GetUserCards(_list.pageNo, teamCreateView->currentPosition);
}

}  // namespace game
