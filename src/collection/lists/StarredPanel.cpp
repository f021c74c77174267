/*
 * Switches between the wish list and the kept-safe cards and loads the first page of the chosen
 * one. SelectTab starts the request and slides the marker; the request method hides both tabs, and
 * its reply, moved to the main thread, shows the right one and hands it the rows through SetData.
 * From there the tab's own view fetches the later pages.
 */
#include "src/collection/lists/StarredPanel.h"

#include "src/base/MainThreadQueue.h"
#include "src/collection/CardPanels.h"
#include "src/collection/lists/StarredCardsTableView.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"
#include "src/collection/CollectionAPI.h"

#include "engine/anim/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Toggle.h"

#include <utility>

namespace game {

void StarredPanel::Start() {
    if (!allTabs[0]) return;
    // The toggle must be on before SelectTab, which ignores one that is off. It is set without
    // notifying, so its listeners do not start a load beside the direct call below.
    allTabs[0]->SetIsOnWithoutNotify(true);
    SelectTab(StarredCardsTableView::WISH_LIST);
}

void StarredPanel::ShowTab(int type, bool shown) {
    StarredCardsTableView* tab = type == StarredCardsTableView::KEEP_SAFE ? keepsafeCardsTableViewPanel.get()
                                                                          : wishlistCardsTableViewPanel.get();
    if (tab) tab->gameObject().SetActive(shown);
}

void StarredPanel::SelectTab(int type) {
    // The type is checked before it indexes allTabs, and a toggle that has just gone off loads
    // nothing.
    if (type < 0 || type > 1 || !allTabs[type] || !allTabs[type]->isOn()) return;
    if (type == StarredCardsTableView::KEEP_SAFE) KeepsafeAPI();
    else WishListAPI();
    if (tabSelectionTrans) {
        // The marker goes to x 175 for the kept-safe tab and -175 for the wish list, keeping its
        // y.
        const float x = type == StarredCardsTableView::KEEP_SAFE ? TAB_X : -TAB_X;
        engine::Tweens::MoveAnchored(*tabSelectionTrans, {x, tabSelectionTrans->anchoredPosition().y}, 0.2f);
    }
}

void StarredPanel::WishListAPI() {
    APIHandler* api = GameServices::Current().api();
    // Both tabs are hidden before the request, so old rows do not show while it runs; after a
    // failure they stay hidden.
    ShowTab(StarredCardsTableView::WISH_LIST, false);
    ShowTab(StarredCardsTableView::KEEP_SAFE, false);
    if (!api) return;
    Spinner::Current().StartOnTop();
    // Wish pages start at 1; SetData then sets the view's next page to 2.
    CollectionAPI(api).GetAllWishlistCard(1, [self = engine::Ref(this)](bool success, std::vector<Card> rows, bool isTimeout) {
        MainThreadQueue::Enqueue([=]() mutable {
            if (!self) return;
            Spinner::Current().Stop();
            if (!success) {
                if (isTimeout) ShowTimeoutAlert([self] { if (self) self->WishListAPI(); });
                return;
            }
            for (Card& row : rows) row.wishIt = true;
            // Shown before SetData, because the view fills its grid only while it is active in the
            // hierarchy.
            self->ShowTab(StarredCardsTableView::WISH_LIST, true);
            if (self->wishlistCardsTableViewPanel)
                self->wishlistCardsTableViewPanel->SetData(rows, StarredCardsTableView::WISH_LIST);
        });
    });
}

void StarredPanel::KeepsafeAPI() {
    APIHandler* api = GameServices::Current().api();
    ShowTab(StarredCardsTableView::WISH_LIST, false);
    ShowTab(StarredCardsTableView::KEEP_SAFE, false);
    if (!api) return;
    Spinner::Current().StartOnTop();
    // Kept-safe pages start at 0, unlike the wish list's; SetData makes 1 the next page.
    CardsAPI(api).GetAllKeepsafeCards(0, "", [self = engine::Ref(this)](bool success, std::vector<Card> rows, bool isTimeout) {
        MainThreadQueue::Enqueue([=]() mutable {
            if (!self) return;
            Spinner::Current().Stop();
            if (!success) {
                if (isTimeout) ShowTimeoutAlert([self] { if (self) self->KeepsafeAPI(); });
                return;
            }
            for (Card& row : rows) row.haveIt = true;
            self->ShowTab(StarredCardsTableView::KEEP_SAFE, true);
            if (self->keepsafeCardsTableViewPanel)
                self->keepsafeCardsTableViewPanel->SetData(rows, StarredCardsTableView::KEEP_SAFE);
        });
    });
}

void StarredPanel::OnInfoButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Resources::Instantiate(INFO_PANEL_PATH, CardPanels::TopCanvas());
}

}  // namespace game
