/*
 * Runs the showcase carousel over one list, UserCards, which the grid reads through callbacks set
 * in Awake. SetData replaces the list and restarts paging; the grid then asks for more through
 * fetchNextPage, and OnAPICall and OnPage append one page at a time. Showcase and keepsafe events
 * edit the same list while the view is enabled, and scrolling rescales the tiles by their place
 * between two markers. After cards are added or removed, Reload must follow so that the grid
 * matches the list.
 */
#include "src/collection/cards/ShowcaseTableView.h"

#include "src/collection/CardPanels.h"
#include "src/collection/cards/ShowcaseCard.h"
#include "src/core/GameServices.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/services/CardMarkEvents.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"

#include "engine/anim/Tweens.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

namespace game {

void ShowcaseTableView::Awake() {
    GridShowcaseTableView* grid = gridShowcaseTableView.get();
    if (!grid) return;
    grid->adataObject = this;
    // The grid gets a pointer to the live list, not a copy, and null once this view is gone.
    grid->ownerList = [self = engine::Ref(this)]() -> std::vector<Card>* { return self ? &self->UserCards : nullptr; };
    grid->imageUrl = [](const Card& card) { return card.thumb_image_url; };
    grid->velocityRequired = false;
    grid->K = PAGE_AHEAD;
    grid->bindItem = [self = engine::Ref(this)](TableViewCell& cell, Card& card, int) {
        if (!self) return;
        // Set before Load, because the tile copies the card and would otherwise keep the old
        // value.
        if (self->showcaseType == ShowcaseType::EUser) card.haveIt = true;
        if (auto* showcase = cell.gameObject().GetComponent<ShowcaseCard>()) showcase->Load(card);
    };
    grid->fetchNextPage = [self = engine::Ref(this)] {
        // Only the user's own showcase pages; other types show just what SetData gave them.
        if (self && self->showcaseType == ShowcaseType::EUser) self->OnAPICall();
    };
}

void ShowcaseTableView::OnEnable() {
    // These handlers hold a plain this, so OnDisable has to release the subscriptions before the
    // view can go away.
    _showcase = CardMarkEvents::Current().ShowcaseAction.Subscribe([this](bool added, const Card& card) { ShowcaseAction(added, card); });
    _keepsafe = CardMarkEvents::Current().KeepsafeAction.Subscribe([this](bool added, const Card& card) { KeepsafeAction(added, card); });
    if (scrollRect) _scrolled = scrollRect->onValueChanged.Subscribe([this](engine::Vector2) { OnValueChanged(); });
}

void ShowcaseTableView::OnDisable() {
    _showcase.Release();
    _keepsafe.Release();
    _scrolled.Release();
}

void ShowcaseTableView::SetData(const std::vector<Card>& cards) {
    // OnAPICall raises the number before asking, so the first fetch after this is for page 1.
    page = 0;
    no_more_cards = false;
    UserCards = cards;
    Reload();
    engine::StartCoroutine(*this, MoveOnStart());
}

engine::Task ShowcaseTableView::MoveOnStart() {
    co_await engine::Seconds{0.1f};
    // Checked after the wait, since the list may have been replaced in the meantime.
    if (UserCards.empty() || !content) co_return;
    const engine::Vector3 at = content->localPosition();
    engine::Tweens::MoveLocal(*content, {-200, at.y, at.z}, 0.3f);
}

void ShowcaseTableView::Reload() {
    if (GridShowcaseTableView* grid = gridShowcaseTableView.get()) {
        grid->BuildData();
        grid->Refresh(false, false);
    }
    if (noCardsObject) noCardsObject->SetActive(UserCards.empty());
}

void ShowcaseTableView::OnAPICall() {
    // One request at a time: the grid may ask again while a page is loading, which would otherwise
    // skip ahead or append twice.
    if (no_more_cards || _pageInFlight) return;
    APIHandler* api = GameServices::Current().api();
    // Leaving before the page number is raised means that a missing API costs no page.
    if (!api) return;
    ++page;
    _pageInFlight = true;
    Spinner::Current().StartOnTop();
    CardsAPI(api).GetAllShowcaseCards(page, "", [self = engine::Ref(this)](bool success, std::vector<Card> cards, bool) {
        Spinner::Current().Stop();
        // The list and paging state change only in the queued step, and the view is checked there
        // because it may be gone by then. The spinner stops either way.
        MainThreadQueue::Enqueue([self, success, cards = std::move(cards)]() mutable {
            if (self) self->OnPage(success, std::move(cards));
        });
    });
}

void ShowcaseTableView::OnPage(bool success, std::vector<Card> cards) {
    _pageInFlight = false;
    if (!success) {
        --page;  // the same page is asked for again next time, not skipped
        return;
    }
    if (cards.empty()) {
        // An empty page marks the end; no more are asked for until SetData clears the flag.
        no_more_cards = true;
        return;
    }
    for (Card& card : cards) UserCards.push_back(std::move(card));
    Reload();
}

void ShowcaseTableView::OnValueChanged() {
    if (!content || !scrollRect || !leftMarker || !rightMarker) return;
    const engine::Vector2 v = scrollRect->velocity();
    // A change without velocity, such as content moved by code, leaves the scales alone.
    if (v.x == 0 && v.y == 0) return;
    const float left = leftMarker->position().x, right = rightMarker->position().x;
    for (const auto& child : content->gameObject().children()) {
        const float x = child->transform().position().x;
        // Both markers are excluded: with markers at 100 and 300, a tile at 200 gets centerValue
        // and one at 300 gets sideValue.
        const bool centre = x > left && x < right;
        const engine::Vector2 s = centre ? centerValue : sideValue;
        child->transform().SetLocalScale({s.x, s.y, 0});
    }
}

void ShowcaseTableView::ShowcaseAction(bool added, const Card& card) {
    if (added) {
        UserCards.push_back(card);
    } else {
        // Removes every entry with this card_id, not just the first.
        std::erase_if(UserCards, [&](const Card& shown) { return shown.card_id == card.card_id; });
    }
    Reload();
}

// Only the flag in the list changes, not its length or order, and the grid is not rebuilt.
void ShowcaseTableView::KeepsafeAction(bool added, const Card& card) {
    for (Card& shown : UserCards)
        if (shown.card_id == card.card_id) shown.keep_safe = added;
}

}  // namespace game
