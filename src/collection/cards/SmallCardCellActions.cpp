/*
 * Answers taps on the small cell and its picker buttons. A tap opens the full card when there is
 * exactly one copy; otherwise it opens a copy list, built from the card itself in picker mode and
 * fetched from the server elsewhere. The three picker handlers differ in sound, tutorial step and
 * module number, then meet in PickerButton. Picking a single free copy ends in Toggle, which
 * changes the lock fields of Item and binds the cell again so that the marks follow.
 */
#include "src/collection/cards/SmallCardCell.h"

#include "src/collection/bigcard/BigCardView.h"
#include "src/collection/cards/CardMarks.h"
#include "src/collection/CardPanels.h"
#include "src/collection/duplicates/ConsolidatedCardsView.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/collection/CollectionAPI.h"

namespace game {

// Does nothing until onboarding is finished and a card has been bound.
void SmallCardCell::TapAction() {
    if (!GameServices::Current().OnboardingFinished() || !_bound) return;
    if (Item.CardCount() == 1) {
        const bool locked = Item.lock_status;
        // During the tutorial's card-select step a tap on an unlocked copy is dropped, before any
        // sound; a locked copy still opens.
        if (isInTrade && !locked && TradeTutorial::CanShowTutorial(TradeTutorial::CARD_SELECT) &&
            TradeTutorial::IsShowing())
            return;
        GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
        CardPanels::OpenBigCard(Item, isInTrade, false, false);
        return;
    }
    if (isInTrade) {
        // Opening the list counts as the tutorial's card-select step, just as the trade button
        // does.
        if (TradeTutorial::Exists()) TradeTutorial::CompleteStep(TradeTutorial::CARD_SELECT);
        OpenCopyList(moduleType);
        return;
    }
    OpenCopiesFromServer();
}

void SmallCardCell::OpenCopyList(int module) {
    // The list is handed this cell along with the copies, and the module tells it which picker it
    // serves.
    if (ConsolidatedCardsView* list = CardPanels::OpenDuplicateCards())
        list->SetTradeCardsData(Item.GetSameCards(), this, DUPLICATE_TITLE, module);
}

void SmallCardCell::OpenCopiesFromServer() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // Started only once there is an API to call, because the reply is what stops it; started
    // earlier, it would keep spinning after the return above.
    Spinner::Current().StartOnTop();
    // Taken by value so that the reply needs nothing from the cell, which may hold another card by
    // then.
    const int count = Item.CardCount();
    CollectionAPI(api).GetUserCardsFromMeta(CardPanels::CardMetaBody(Item.card_meta_id), 0, count,
                              [count](bool success, std::vector<Card> copies, bool) {
                                  // The list and spinner are touched on the main thread only, so
                                  // the reply is queued there. The lambda is mutable because it
                                  // writes to the copies it has moved in.
                                  MainThreadQueue::Enqueue([success, count, copies = std::move(copies)]() mutable {
                                      Spinner::Current().Stop();
                                      if (!success) return;
                                      // Each copy is stamped with the total: of three copies, each
                                      // says 3.
                                      for (Card& copy : copies) copy.card_count = count;
                                      if (ConsolidatedCardsView* list = CardPanels::OpenDuplicateCards())
                                          list->SetData(copies, DUPLICATE_TITLE);
                                  });
                              });
}

// Two or more copies go to the list, where one can be chosen. A locked single copy is only
// reported to the controller, with true, and is not toggled here. A free one needs the
// controller's consent; the controller is told before Toggle, so it still sees the copy as
// unlocked. Without a controller a single copy stays as it is.
void SmallCardCell::PickerButton(int module) {
    if (Item.card_count >= 2) return OpenCopyList(module);
    if (Item.lock_status) {
        if (iSelectCell) iSelectCell->OnSelectCell(*this, true);
        return;
    }
    if (iSelectCell && iSelectCell->CanSelectCell(*this)) {
        iSelectCell->OnSelectCell(*this, false);
        Toggle(module);
    }
}

void SmallCardCell::OnTradeButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
    // The step is completed on the press itself, even if the controller then refuses the pick.
    if (TradeTutorial::Exists()) TradeTutorial::CompleteStep(TradeTutorial::CARD_SELECT);
    PickerButton(0);
}

void SmallCardCell::OnAuctionButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    PickerButton(1);
}

void SmallCardCell::OnContestButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    PickerButton(2);
}

// The lock status and its kind change together: a lock gets the module's kind, and an unlock
// clears it.
void SmallCardCell::Toggle(int module) {
    Item.lock_status = !Item.lock_status;
    Item.locked_under = Item.lock_status ? CardMarks::ModuleLockKind(module) : std::string();
    // Both loaders assign to Item while reading their argument, so they are given a separate copy.
    const Card card = Item;
    // Trade cells bind through Load, which keeps the trade button showing. Passing !isFlipped
    // keeps the side that was up.
    if (module == 0) Load(card, index, !isFlipped, true, iSelectCell.get());
    else LoadNew(card, index, !isFlipped, nullptr, iSelectCell.get());
}

void SmallCardCell::ToggleButton() { Toggle(0); }
void SmallCardCell::ToggleAuctionButton() { Toggle(1); }
void SmallCardCell::ToggleContestButton() { Toggle(2); }

void SmallCardCell::ShowStorePopUp() {
    GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
    if (Item.card_desc == "CONTEST") {
        PopUps::Current().ShowPopUp("Contest", "", false, EPackType::ContestPacks, nullptr, CoverType::none, "", false);
    } else {
        PopUps::Current().ShowPopUp("NeedSection", Item.collection_id, true, EPackType::Dynamic, nullptr, CoverType::none,
                       Item.group_id, false);
    }
}

// Drops the cell's selection before it tries to open the view, so the marks go even if no view can
// be made.
void SmallCardCell::ShowBigcard() {
    Item.isCardSelected = false;
    if (selectedInTrade) selectedInTrade->SetActive(false);
    if (tradeActiveImage) tradeActiveImage->SetActive(false);
    BigCardView* view = CardPanels::InstantiateBigCard(engine::GameObject::Find("TopCanvas"));
    if (!view) return;
    view->transform().SetLocalPosition({0, 0, 0});
    // Ownership is set on a copy, so the view treats the card as owned while Item keeps its own
    // flag.
    Card card = Item;
    card.haveIt = true;
    view->SetData(card, true, false, false);
    UIManager* ui = UIManager::Instance();
    // Each link up to the top panel may be absent. When the panel is there, its left button is
    // both disabled and hidden.
    TopPanel* top = ui && ui->UINatigationController() ? ui->UINatigationController()->topPanel.get() : nullptr;
    if (!top) return;
    if (top->leftButton) top->leftButton->SetInteractable(false);
    if (top->leftButtonImage) top->leftButtonImage->gameObject().SetActive(false);
}

}  // namespace game
