/*
 * Lists the separate copies of a card, plain or as a picker, and lets a sideways swipe turn them
 * over. A setter stores the copies and the mode, then a coroutine reloads the table a little
 * later; the table calls back into ShowCell, which loads each cell for the mode in force.
 * Keep-safe and showcase events update the stored copies while the view is enabled. OkButton, also
 * bound to the back key, redraws the opening tile, runs the close callback and destroys the
 * pop-up.
 */
#include "src/collection/duplicates/ConsolidatedCardsView.h"

#include "src/collection/duplicates/ConsolidatedCardCell.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/core/GameServices.h"
#include "src/core/routing/BackKey.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/collection/CardPanels.h"
#include "src/core/services/CardMarkEvents.h"
#include "src/core/services/Spinner.h"

#include "engine/core/World.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

#include <cmath>
#include <utility>

namespace game {

namespace {

// A lock of another kind, or with an empty kind, does not count as a module's lock.
bool ModuleLock(const std::string& kind) { return kind == "trade" || kind == "auction" || kind == "contest"; }

}  // namespace

void ConsolidatedCardsView::OnEnable() {
    if (tableView) {
        // These callbacks capture this, so OnDisable has to clear them along with the
        // subscriptions.
        tableView->cellCountForTableView = [this](TableView&) { return static_cast<int>(items.size()); };
        tableView->willShowCellAtIndex = [this](TableView&, TableViewCell& cell, int index) { ShowCell(cell, index); };
    }
    _keepSafe = CardMarkEvents::Current().KeepsafeAction.Subscribe([this](bool added, const Card& card) { KeepSafeAction(added, card); });
    _showcase = CardMarkEvents::Current().ShowcaseAction.Subscribe([this](bool added, const Card& card) { ShowcaseAction(added, card); });
    _back = BackKey::Register(BackRow::DuplicateCards, [this] { OkButton(); });
}

void ConsolidatedCardsView::OnDisable() {
    if (tableView) {
        tableView->cellCountForTableView = nullptr;
        tableView->willShowCellAtIndex = nullptr;
    }
    _keepSafe.Release();
    _showcase.Release();
    _back.Release();
}

void ConsolidatedCardsView::SetData(const std::vector<Card>& cardList, const std::string& title) {
    if (titleText) titleText->SetText(title);
    items = cardList;
    // Without a tile ShowCell does not take the tile's picker branch, which would read the tile's
    // Item and controller.
    smallCardCell = nullptr;
    engine::StartCoroutine(*this, ReloadAfter(0));
}

void ConsolidatedCardsView::SetTradeCardsData(const std::vector<Card>& cardList, SmallCardCell* cell,
                                              const std::string& title, int module) {
    moduleType = module;
    if (titleText) titleText->SetText(title);
    items = cardList;
    smallCardCell = cell;
    engine::StartCoroutine(*this, ReloadAfter(0.1f));
}

void ConsolidatedCardsView::SetPickerCopies(const std::vector<Card>& cardList, ISelectCell& controller, const std::string& title,
                                            int module, std::function<void()> closed) {
    // The null tile sends ShowCell on to pickerController. Setting the controller after this call
    // is in time, because the reload waits 0.1 seconds before any cell is loaded.
    SetTradeCardsData(cardList, nullptr, title, module);
    pickerController = &controller;
    _closed = std::move(closed);
}

// Even with zero seconds it waits for the next frame, so the table is not reloaded inside the
// setter that started it.
engine::Task ConsolidatedCardsView::ReloadAfter(float seconds) {
    if (seconds > 0) co_await engine::Seconds{seconds};
    else co_await engine::NextFrame{};
    Reload();
}

// A single card answers with its own lock, whatever the kind. With card_count 3, one copy locked
// under "auction" gives true, while a copy locked under some other kind gives false.
bool ConsolidatedCardsView::RowHoldsLock(const Card& row) {
    if (row.card_count <= 1) return row.lock_status;
    for (const SameCardInfo& copy : row.sameCards)
        if (copy.lock_status && ModuleLock(copy.locked_under)) return true;
    return false;
}

void ConsolidatedCardsView::Reload() {
    if (tableView) tableView->Reload();
    Spinner::Current().Stop();
}

void ConsolidatedCardsView::ShowCell(TableViewCell& cell, int index) {
    auto* row = dynamic_cast<ConsolidatedCardCell*>(&cell);
    if (!row || index < 0 || index >= static_cast<int>(items.size())) return;
    const Card& copy = items[static_cast<std::size_t>(index)];
    if (smallCardCell) {
        row->Load(this, copy, isFront, true, smallCardCell->iSelectCell.get(), index, &smallCardCell->Item, moduleType);
    } else if (pickerController) {
        row->Load(this, copy, isFront, true, pickerController.get(), index, nullptr, moduleType);
    } else {
        // The plain list passes index 0 for every row: the index serves Toggle, which is reached
        // through the pick button that this mode hides.
        row->Load(this, copy, isFront, false, nullptr, 0, nullptr, 0);
    }
}

void ConsolidatedCardsView::KeepSafeAction(bool added, const Card& card) {
    for (Card& copy : items)
        if (copy.card_id == card.card_id) copy.keep_safe = added;
    // The vault badge is drawn in the cell's Load, so the cells must be loaded again to show the
    // change.
    if (tableView) tableView->Reload();
}

void ConsolidatedCardsView::ShowcaseAction(bool added, const Card& card) {
    for (Card& copy : items)
        if (copy.card_id == card.card_id) copy.show_case = added;
}

// The distance must be more than 100, so dx of exactly 100 fails. With dx 150, dy 50 gives about
// 18.4 degrees and passes, while dy 80 gives about 28.1 and fails. Absolute values make left and
// right equal.
bool ConsolidatedCardsView::IsSideSwipe(engine::Vector2 start, engine::Vector2 end) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    if (std::fabs(dx) <= SWIPE_DISTANCE) return false;
    const float degrees = std::atan2(std::fabs(dy), std::fabs(dx)) * 180.0f / 3.14159265f;
    return degrees <= SWIPE_ANGLE;
}

void ConsolidatedCardsView::OnBeginDrag(engine::PointerEventData& eventData) {
    isDragging = true;
    dragStart = eventData.position;
}

void ConsolidatedCardsView::OnEndDrag(engine::PointerEventData& eventData) {
    isDragging = false;
    if (!IsSideSwipe(dragStart, eventData.position)) return;
    GameServices::Current().PlaySound(ESoundEffect::swipe_cards_album);
    // Cells loaded later take their side from isFront; those already under content are turned by
    // the animation below.
    isFront = !isFront;
    if (!content) return;
    for (auto* cell : content->GetComponentsInChildren<ConsolidatedCardCell>()) cell->ShowFlipAnimation();
}

void ConsolidatedCardsView::OkButton() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (SmallCardCell* tile = smallCardCell.get()) {
        // Copied first, since the tile is about to be loaded again and this row is what it is
        // loaded with.
        const Card row = tile->Item;
        ISelectCell* controller = tile->iSelectCell.get();
        if (moduleType == 2) tile->LoadNew(row, tile->index, !tile->isFlipped, nullptr, controller);
        else tile->Load(row, tile->index, !tile->isFlipped, true, controller);
    }
    // The callback is taken out before it runs, so a second OkButton call, even from inside it,
    // cannot run it twice.
    if (auto closed = std::exchange(_closed, nullptr)) closed();
    engine::Destroy(popUp ? *popUp : gameObject());
}

}  // namespace game
