/*
 * Shows the picker's rows as a grid of pooled tiles and turns taps, typing, year choices, filters
 * and swipes into picker calls. Setup has to come first, since it creates the picker and connects
 * its hooks. New pages return through the reload hook to Reload, which sizes the pool and binds
 * each tile; binding may in turn ask for the next page. Picks and removals of a placed card are
 * passed to the creation screen, after which the touched tile is redrawn.
 */
#include "src/market/auction/AuctionCardsTableView.h"

#include "src/base/FeatureRegistry.h"
#include "src/market/MarketScreens.h"
#include "src/market/auction/AuctionCreation.h"
#include "src/market/compose/CopyList.h"
#include "src/market/compose/PickerRules.h"
#include "src/market/compose/TilePool.h"
#include "src/market/compose/TradeCardSource.h"
#include "src/market/trade/TCCardCell.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

void FetchUserCards(const FilterBody& body, int page, AuctionCardPicker::Reply reply) {
    TradeCardSource* source = FeatureRegistry::Current().Find<TradeCardSource>();
    // Without a registered source the reply fails at once. It is not flagged as a time-out, so no
    // reload alert appears, and the picker's in-flight flag is cleared as for any failed page.
    if (!source) return reply(false, {}, body.attributes.keyword, false);
    source->UserCards(body, page, std::move(reply));
}

}  // namespace

void AuctionCardsTableView::Setup(AuctionCreation* owner) {
    _owner = owner;
    AuctionCardPicker::Hooks hooks;
    // The hooks hold Refs and test them before each call, as a reply can arrive after the grid or
    // its owner is gone.
    hooks.reload = [self = engine::Ref(this)] { if (self) self->Reload(); };
    hooks.firstPage = [owner = engine::Ref(owner)](bool hasCards) { if (owner) owner->OnFirstPage(hasCards); };
    hooks.limitReached = [] { market::Inform(AuctionCardPicker::MAXIMUM_TITLE, AuctionCardPicker::MAXIMUM_TEXT); };
    hooks.timedOut = [](std::function<void()> reload) { market::TimedOut(std::move(reload)); };
    hooks.spinner = [](bool on) { on ? market::StartSpinner() : market::StopSpinner(); };
    _picker = std::make_unique<AuctionCardPicker>(FetchUserCards, std::move(hooks));
    // Without an owner the picker still works, but there is no filter panel, which is created
    // under the owner's object.
    if (!owner) return;
    _filter.Create(owner->gameObject(), {TradeFilterPanel::TRADE_CARD_I_GIVE, CLOSED_FILTER_Y, "Auction", 1, 2}, [self = engine::Ref(this)](FilterBody body, bool) {
        if (!self || !self->_picker) return;
        self->_picker->OnApplyFilter(body);
        // OnApplyFilter empties the rows at once. The reload hook runs only for an accepted page,
        // so without this call the old tiles would stay up while waiting, or after a failure. The
        // album and search timers below reload for the same reason.
        self->Reload();
    });
    _filter.StandAfter(gameObject());
    // Matches the panel to the grid's present state, since OnEnable may have run before the panel
    // existed.
    _filter.Show(gameObject().activeInHierarchy());
}

// The panel hangs under the owner rather than the grid, so it does not follow the grid by itself;
// it is shown, hidden and destroyed by hand here and in the two methods below.
void AuctionCardsTableView::OnEnable() { _filter.Show(true); }

void AuctionCardsTableView::OnDisable() { _filter.Show(false); }

void AuctionCardsTableView::OnDestroy() { _filter.Destroy(); }

void AuctionCardsTableView::Reload() {
    if (!_picker || !content) return;
    const auto& rows = _picker->Rows();
    // Also shows while a new list is loading, because the picker clears its rows before it asks.
    if (noCardObject) noCardObject->SetActive(rows.empty());
    // A button carries only its index; OnAuctionButton looks up the row at the time of the tap, so
    // a tile can serve another list without new wiring.
    compose::SizeTilePool(_tiles, rows.size(), tileCache.get(), content.get(), [self = engine::Ref(this)](engine::GameObject& tile, int index) {
        compose::WirePickButton(tile, index, [self](int at) { if (self) self->OnAuctionButton(at); });
    });
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i) BindTile(i);
}

// Checks index against the tile pool, not the rows, so the pool must already be sized to the
// current rows, as Reload does.
void AuctionCardsTableView::BindTile(int index) {
    engine::GameObject* tile = Tile(index);
    if (!tile) return;
    Card row = _picker->Rows()[static_cast<std::size_t>(index)];
    const bool chosen = _picker->ChosenCopy(row).has_value();
    engine::GameObject* card = tile->FindChild("Card");
    if (auto* cell = card ? card->GetComponent<TCCardCell>() : nullptr) cell->SetData(row);
    if (card) card->SetActive(isFront);
    if (auto* back = tile->FindChild("Back")) back->SetActive(!isFront);
    if (auto* name = tile->FindChild("Back/Name")) name->GetComponent<engine::Text>()->SetPlainText(row.card_name);
    if (auto* label = tile->FindChild("Pick/Text")) {
        // A row of three free copies reads "AUCTION x3", a single card "AUCTION". A row that holds
        // the pick reads "REMOVE" without a count.
        const std::string count = row.card_count > 1 ? " x" + std::to_string(row.card_count) : "";
        label->GetComponent<engine::Text>()->SetText(chosen ? "REMOVE" : "AUCTION" + count);
    }
    if (auto* mark = tile->FindChild("Locked")) mark->SetActive(chosen);
    // Runs on every redraw, not just while scrolling, so a plain Reload can also ask for the next
    // page; OnAPICall holds that to one request at a time.
    _picker->OnBind(index, scroll ? -scroll->velocity().y : 0);
}

engine::GameObject* AuctionCardsTableView::Tile(int index) const {
    if (index < 0 || index >= static_cast<int>(_tiles.size())) return nullptr;
    return _tiles[static_cast<std::size_t>(index)].get();
}

void AuctionCardsTableView::OnAuctionButton(int index) {
    if (!_picker || index < 0 || index >= static_cast<int>(_picker->Rows().size())) return;
    // A copy, because the calls below change the lock marks in the picker's rows.
    const Card row = _picker->Rows()[static_cast<std::size_t>(index)];
    // When the copy list opens, the tap ends here and the choice comes back through ToggleCopy.
    if (compose::OpenViewCopies(*this, index, CardCopyList::AUCTION)) return;
    // Asked before FreeCopy, so a tap on a row with one picked and two free copies takes the pick
    // back. IsInTemporary drops a pending pick itself; only a placed one goes to the owner's
    // RemoveCard.
    if (std::optional<Card> chosen = _picker->ChosenCopy(row)) {
        // The pick is taken back, unless the tutorial holds it.
        if (!_picker->IsInTemporary(*chosen) && _owner && !_owner->IsTutorialShowing()) _owner->RemoveCard(*chosen);
    } else if (std::optional<Card> copy = _picker->FreeCopy(row)) {
        // A refusal has already raised the limit message through the picker's hook.
        if (!_picker->CanSelect()) return;
        _picker->Pick(*copy);
        if (_owner) _owner->PlaceCards(index);
    }
    if (index < static_cast<int>(_tiles.size())) BindTile(index);
}

// isPicked is the copy's state before the tap: false picks it, true takes it back.
bool AuctionCardsTableView::ToggleCopy(int index, const Card& copy, bool isPicked) {
    if (!_picker) return false;
    if (!isPicked) {
        _picker->Pick(copy);
        if (_owner) _owner->PlaceCards(index);
    } else {
        // Locked elsewhere, or the tutorial holds the pick.
        if (!_picker->IsChosen(copy) || (_owner && _owner->IsTutorialShowing())) return false;
        if (!_picker->IsInTemporary(copy) && _owner) _owner->RemoveCard(copy);
    }
    // Redraws the row's tile behind the open list, so its label and lock mark agree with the new
    // pick.
    CopyListClosed(index);
    return true;
}

void AuctionCardsTableView::CopyListClosed(int index) {
    if (index < static_cast<int>(_tiles.size())) BindTile(index);
}

void AuctionCardsTableView::SetAlbum(const std::vector<Album>& albums) {
    if (!yearContent || !yearCache) return;
    // Clears the cells of an earlier call, so a new album list replaces the old one instead of
    // adding to it.
    for (const auto& child : yearContent->children()) engine::Destroy(child.get());
    for (const Album& album : albums) {
        engine::GameObject& cell = engine::Instantiate(*yearCache, yearContent.get());
        cell.SetName(album.album_name);
        cell.SetActive(true);
        if (auto* label = cell.GetComponentInChildren<engine::Text>(true)) label->SetPlainText(album.album_name);
        if (auto* button = cell.GetComponent<engine::Button>()) {
            // The name is captured by value, since album refers to the caller's list, which may be
            // gone when the button is tapped.
            button->onClick.Add([self = engine::Ref(this), name = album.album_name] {
                if (self) self->SetSelectedAlbumName(name);
            });
        }
    }
}

void AuctionCardsTableView::SetSelectedAlbumName(const std::string& album_name) {
    // Each tap cancels the one still waiting, so three quick taps within 0.2 s of each other load
    // only the last album.
    engine::CancelInvoke(*this, "GetCollection");
    engine::Invoke(*this, "GetCollection", ALBUM_DELAY, [this, album_name] {
        if (_picker) _picker->SelectAlbum(album_name);
        Reload();
    });
}

void AuctionCardsTableView::OnSearchEnter(const std::string& value) {
    if (!_picker) return;
    // The keyword changes now although the search waits. A page that arrives meanwhile for the old
    // text fails the picker's keyword check and is dropped.
    _picker->SetSearch(value);
    engine::CancelInvoke(*this, "DelayedSearch");
    // Typing three letters 0.3 s apart sends one request, 0.75 s after the third.
    engine::Invoke(*this, "DelayedSearch", SEARCH_DELAY, [this] {
        _picker->Search();
        Reload();
    });
}

void AuctionCardsTableView::OnDragEnded(float dx, float dy) {
    if (!compose::IsFlipSwipe(dx, dy)) return;
    market::Play(ESoundEffect::swipe_cards_album);
    isFront = !isFront;
    // isFront is shared by the whole grid, so every tile has to be bound again to turn over.
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i) BindTile(i);
}

void AuctionPickerSwipe::OnEndDrag(engine::PointerEventData& eventData) {
    // The distance from the press to the release, not the last step of the drag, so the flip is
    // judged on the whole gesture.
    const engine::Vector2 d = eventData.position - eventData.pressPosition;
    if (picker) picker->OnDragEnded(d.x, d.y);
}

}  // namespace game
