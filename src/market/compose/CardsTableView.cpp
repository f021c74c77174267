/*
 * Draws one side's pickable cards and turns taps into picks. The TradePicker holds the rows and
 * the chosen cards; this view keeps one tile per row and redraws it from the picker after a
 * change. A tap goes from OnTradeButton, or through the copy list and ToggleCopy, to the picker,
 * then to the composer that fills or empties its slots, and ends in Rebind. Setup has to run
 * first, since the picker, its hooks and the composer link come from it. The view also keeps the
 * filter panel and the tutorial hint in step with its own visibility.
 */
#include "src/market/compose/CardsTableView.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/market/MarketScreens.h"
#include "src/market/compose/CopyList.h"
#include "src/market/compose/PickerRules.h"
#include "src/market/compose/TilePool.h"
#include "src/market/trade/TCCardCell.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The app's card lists stay with their owner; a world without one lists nothing.
class NoCards : public TradeCardSource {
public:
    // Each request is answered at once with an empty list, so the picker still gets its reply when
    // no source is registered.
    void Albums(std::function<void(std::vector<Album>)> done) override { done({}); }
    void UserCards(FilterBody, int, CardsReply done) override { done(false, {}, "", false); }
    void FriendCards(FilterBody, const std::string&, int, CardsReply done) override { done(false, {}, "", false); }
    void NeedCards(CardBody, const std::string&, int, MetaReply done) override { done(false, {}, "", false); }
};

// A registered source is not owned here: the empty deleter keeps the shared_ptr from deleting it.
// Only a NoCards made here is freed with its pointer.
std::shared_ptr<TradeCardSource> Source() {
    TradeCardSource* found = FeatureRegistry::Current().Find<TradeCardSource>();
    if (!found) return std::make_shared<NoCards>();
    return std::shared_ptr<TradeCardSource>(found, [](TradeCardSource*) {});
}

}  // namespace

// The hooks that need the view hold it by engine::Ref and test it, so a call arriving after the
// view is gone does nothing. A reload redraws the tiles first and only then tells the composer,
// which can therefore rely on the new tiles.
void CardsTableView::Setup(bool left, CardPickerOwner* composer) {
    _owner = composer;
    TradePicker::Hooks hooks;
    hooks.reload = [self = engine::Ref(this)] {
        if (!self) return;
        self->Reload();
        if (CardPickerOwner* owner = self->Owner()) owner->OnPickerReloaded(*self);
    };
    hooks.limitReached = [self = engine::Ref(this)] {
        if (CardPickerOwner* owner = self ? self->Owner() : nullptr) owner->LimitReached(*self);
    };
    hooks.inform = [](const std::string& text) { market::Inform("INFORMATION", text); };
    hooks.timedOut = [](std::function<void()> reload) { market::TimedOut(std::move(reload)); };
    hooks.spinner = [](bool on) { on ? market::StartSpinner() : market::StopSpinner(); };
    _picker = std::make_unique<TradePicker>(left, Source(), std::move(hooks));
}

void CardsTableView::CreateFilter(engine::GameObject& host, const engine::GameObject& below) {
    // An open trade's want list needs a collection and a sub-collection; its panel says so.
    const bool needsCombination = _picker && !_picker->isLeft && _picker->tradeType == ETradeType::open;
    _filter.Create(host, {TradeFilterPanel::TRADE_CARD_I_GIVE, CLOSED_FILTER_Y, "Trade", 0, 1, needsCombination},
                   [self = engine::Ref(this)](FilterBody body, bool reset) {
        if (self && self->_picker) self->_picker->OnApplyFilter(body, reset);
    });
    _filter.StandAfter(below);
    // The panel may be made while the picker is hidden, so its first visibility is set here;
    // OnEnable and OnDisable carry it on from there.
    _filter.Show(gameObject().activeInHierarchy());
}

void CardsTableView::OnEnable() {
    _filter.Show(true);
    // The hint put away with the picker comes back with it, unless its step was done meanwhile.
    if (_hintPutAway) {
        _hintPutAway = false;
        EnableTutorial();
    }
}

void CardsTableView::OnDisable() {
    _filter.Show(false);
    // The card-select hint points at one of this picker's tiles: it goes while they are hidden.
    if (_hintShown && TradeTutorial::IsShowing() && TradeTutorial::CanShowTutorial(TradeTutorial::CARD_SELECT)) {
        if (TradeTutorial* tutorial = Offered<TradeTutorial>()) tutorial->DisableTutorial();
        // OnEnable reads this and tries the step again through EnableTutorial, which shows nothing
        // if cards have been picked by then.
        _hintPutAway = true;
    }
}

void CardsTableView::OnDestroy() { _filter.Destroy(); }

void CardsTableView::Reload() {
    if (!_picker || !content) return;
    const auto& rows = _picker->Rows();
    if (noDataText) {
        noDataText->SetText(_picker->NoDataText());
        noDataText->gameObject().SetActive(rows.empty());
    }
    compose::SizeTilePool(_tiles, rows.size(), tileCache.get(), content.get(), [self = engine::Ref(this)](engine::GameObject& tile, int index) {
        compose::WirePickButton(tile, index, [self](int at) { if (self) self->OnTradeButton(at); });
    });
    // BindTile reads Rows() at the tile's index without a range test, so the pool has to be sized
    // to the current rows before this loop.
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i) BindTile(i);
    if (!_tutorialChecked && !rows.empty()) {
        // One try per view: the first reload that has rows uses it up, whether or not the hint
        // then appears.
        _tutorialChecked = true;
        engine::Invoke(*this, "EnableTutorial", TUTORIAL_DELAY, [this] { EnableTutorial(); });
    }
}

// Gives up without a trace when the step is not due or a card is already selected or picked. Once
// the hint is up, the grid stays locked until EnableScroll, so the tile cannot slide away from
// under the hand.
void CardsTableView::EnableTutorial() {
    const std::string step = TradeTutorial::CARD_SELECT;
    if (!TradeTutorial::Exists() || !TradeTutorial::CanShowTutorial(step)) return;
    if (!_picker->SelectedCards.empty() || !_picker->TemporaryCards.empty()) return;
    engine::GameObject* tile = Tile(compose::TutorialTileIndex(VisibleTiles()));
    if (!tile) return;
    // The hand points at the tile's trade button, which the step asks for.
    engine::GameObject* button = tile->FindChild("Pick");
    TradeTutorial::Show(step, button ? button : tile);
    _hintShown = true;
    if (scroll) scroll->SetEnabled(false);
}

// Counts a leading run, not a total: it stops at the first tile that is gone or cut off by the
// viewport. With three tiles a row, two whole rows and a clipped third give 6.
int CardsTableView::VisibleTiles() const {
    const engine::RectTransform* area = scroll ? (scroll->viewport ? scroll->viewport.get() : &scroll->transform()) : nullptr;
    if (!area) return std::min(static_cast<int>(_tiles.size()), VISIBLE_TILES);
    const engine::Rect view = area->WorldRect();
    int visible = 0;
    for (const auto& tile : _tiles) {
        const engine::Rect box = tile ? tile->transform().WorldRect() : engine::Rect{};
        constexpr float EDGE = 1;  // rounding of the layout
        const bool whole = box.x >= view.x - EDGE && box.y >= view.y - EDGE && box.xMax() <= view.xMax() + EDGE &&
                           box.yMax() <= view.yMax() + EDGE;
        if (!tile || !whole) break;
        ++visible;
    }
    return visible;
}

void CardsTableView::EnableScroll() {
    if (scroll) scroll->SetEnabled(true);
}

// Redraws the whole tile from the picker's state, so picks, flips and reloads share this one path.
// The child names must match the ones the tile template gives.
void CardsTableView::BindTile(int index) {
    engine::GameObject* tile = Tile(index);
    if (!tile) return;
    Card row = _picker->Rows()[static_cast<std::size_t>(index)];
    engine::GameObject* card = tile->FindChild("Card");
    if (auto* cell = card ? card->GetComponent<TCCardCell>() : nullptr) cell->SetData(row);
    const bool chosen = _picker->ChosenCopy(row).has_value();
    const bool more = _picker->NextCopy(row).has_value();
    if (auto* label = tile->FindChild("Pick/Text")) {
        // With another copy to offer, a card_count of 3 reads TRADE x3 and a card_count of 1 plain
        // TRADE. The lock mark below is set separately, so a row can be marked as chosen and still
        // offer its next copy.
        label->GetComponent<engine::Text>()->SetText(more ? (row.card_count > 1 ? "TRADE x" + std::to_string(row.card_count) : "TRADE") : "REMOVE");
    }
    if (auto* mark = tile->FindChild("Locked")) mark->SetActive(chosen);
    if (card) card->SetActive(isFront);
    if (auto* back = tile->FindChild("Back")) {
        back->SetActive(!isFront);
        if (auto* stats = back->FindChild("Stats")) stats->GetComponent<engine::Text>()->SetText("SPEED " + std::to_string(row.speed) + "\nSKILL " + std::to_string(row.skill) +
                                                    "\nPOWER " + std::to_string(row.power) + "\nHANDS " + std::to_string(row.hands) +
                                                    "\nSTRENGTH " + std::to_string(row.strength));
    }
    _picker->OnBind(index, scroll ? -scroll->velocity().y : 0);
}

engine::GameObject* CardsTableView::Tile(int index) const {
    if (index < 0 || index >= static_cast<int>(_tiles.size())) return nullptr;
    return _tiles[static_cast<std::size_t>(index)].get();
}

// One button both picks and takes back: while NextCopy finds a copy the tap picks it, otherwise it
// gives back the chosen one. A pick refused by CanSelect leaves the tile as it was.
void CardsTableView::OnTradeButton(int index) {
    if (!_picker || index < 0 || index >= static_cast<int>(_picker->Rows().size())) return;
    const Card row = _picker->Rows()[static_cast<std::size_t>(index)];
    if (TradeTutorial::IsShowing()) TradeTutorial::FinishStep(TradeTutorial::CARD_SELECT);
    // When the copy list opens, the tap ends here; its choices come back through ToggleCopy and
    // CopyListClosed.
    if (compose::OpenViewCopies(*this, index, CardCopyList::TRADE)) return;
    if (std::optional<Card> copy = _picker->NextCopy(row)) {
        if (!_picker->CanSelect()) return;
        _picker->Pick(*copy);
        if (CardPickerOwner* owner = Owner()) owner->PlaceCards(*this, index);
    } else if (std::optional<Card> chosen = _picker->ChosenCopy(row)) {
        CardPickerOwner* owner = Owner();
        // A copy still in TemporaryCards has not reached a slot yet, so there is nothing to remove
        // from the slots.
        if (!_picker->IsInTemporary(*chosen) && owner) owner->RemoveFromSlots(*this, *chosen);
    }
    Rebind(index);
}

bool CardsTableView::ToggleCopy(int index, const Card& copy, bool isPicked) {
    if (!_picker || index < 0 || index >= static_cast<int>(_picker->Rows().size())) return false;
    CardPickerOwner* owner = Owner();
    // isPicked is the copy's state before the tap, so false means pick it now and true means give
    // it back.
    if (!isPicked) {
        _picker->Pick(copy);
        if (owner) owner->PlaceCards(*this, index);
    } else {
        if (!_picker->IsChosen(copy)) return false;  // locked by another trade, auction or contest
        if (!_picker->IsInTemporary(copy) && owner) owner->RemoveFromSlots(*this, copy);
    }
    Rebind(index);
    return true;
}

void CardsTableView::CopyListClosed(int index) { Rebind(index); }

// The row's tile and the composer's check mark after a pick changed.
void CardsTableView::Rebind(int index) {
    // The row may have no tile, but the composer's check mark depends on the picks and is
    // refreshed either way.
    if (index < static_cast<int>(_tiles.size())) BindTile(index);
    if (CardPickerOwner* owner = Owner()) owner->EnableCheckMark();
}

void CardsTableView::OnSearchValue(const std::string& value) {
    // Cancelling first makes each change of text restart the pause, so only the last one in a
    // burst searches. A value the picker turns down also drops the search that was waiting.
    engine::CancelInvoke(*this, "DelayedSearch");
    if (!_picker || !_picker->OnSearchEnter(value)) return;
    engine::Invoke(*this, "DelayedSearch", static_cast<float>(compose::SEARCH_DELAY), [this] { _picker->Search(false); });
}

void CardsTableView::OnDragEnded(float dx, float dy) {
    if (!compose::IsFlipSwipe(dx, dy)) return;
    market::Play(ESoundEffect::swipe_cards_album);
    // The face is one flag for the whole grid, so tiles bound later by a reload show the same side
    // as the rest.
    isFront = !isFront;
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i) BindTile(i);
}

void PickerSwipe::OnEndDrag(engine::PointerEventData& eventData) {
    // Measured from press to release, so a drag that returns to its start counts as no swipe.
    const engine::Vector2 d = eventData.position - eventData.pressPosition;
    if (picker) picker->OnDragEnded(d.x, d.y);
}

}  // namespace game
