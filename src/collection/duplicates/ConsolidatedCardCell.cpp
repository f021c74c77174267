/*
 * Draws one duplicate copy and handles its taps, picks and flips. Load stores a card with the
 * list's settings and redraws the cell from them. In picker mode the pick button asks the
 * ISelectCell controller first, then Toggle changes the lock and Reload runs Load again with the
 * stored values. The lock lives in the cell's Item, the list's items and the opening tile's
 * sameCards, so Toggle writes them together.
 */
#include "src/collection/duplicates/ConsolidatedCardCell.h"

#include "src/collection/cards/CardAnimations.h"
#include "src/collection/cards/CardFaceView.h"
#include "src/collection/cards/CardMarks.h"
#include "src/collection/CardPanels.h"
#include "src/collection/duplicates/ConsolidatedCardsView.h"
#include "src/collection/cards/SmallCardCell.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/services/Spinner.h"
#include "src/ui/ShownObject.h"
#include "src/ui/art/CardArt.h"

namespace game {

namespace {

bool InAlbumScene() {
    SceneController* scenes = NavigationServices::Current().sceneController();
    return scenes && scenes->CurrentScene == SceneType::AlbumScene;
}

}  // namespace

// Also null in picker mode when the list was opened without a tile, so callers must test the
// result.
Card* ConsolidatedCardCell::PickerRow() const {
    SmallCardCell* tile = parentView && isInTrade ? parentView->smallCardCell.get() : nullptr;
    return tile ? &tile->Item : nullptr;
}

void ConsolidatedCardCell::Load(ConsolidatedCardsView* view, const Card& item, bool isFront, bool isTrade,
                                ISelectCell* controller, int index_, const Card*, int moduleType) {
    _ModuleType = moduleType;
    Item = item;
    index = index_;
    iSelectCell = controller;
    parentView = view;
    isInTrade = isTrade;
    SetShown(shine, true);
    if (shineAnimator) shineAnimator->SetTrigger(CardAnimations::SHINING);
    if (face) {
        face->SetCard(Item);
        face->ShowTexture(nullptr);
        if (!Item.thumb_image_url.empty()) {
            // The download may end after the cell is gone, has failed, or has been loaded with
            // another card; comparing the URL keeps an old picture off the new card. The shine
            // goes off only when a picture arrives.
            CardPanels::DownloadThumbnail(Item.thumb_image_url, [self = engine::Ref(this), url = Item.thumb_image_url](
                                                                    std::shared_ptr<engine::Sprite> sprite) {
                if (!self || !sprite || self->Item.thumb_image_url != url) return;
                if (self->face) self->face->ShowTexture(sprite->texture);
                SetShown(self->shine, false);
            });
        }
    }
    const CardFrame frame = CardMarks::FrameOf(Item);
    SetShown(specialFrame, frame == CardFrame::Special);
    SetShown(unlimitedFrame, frame == CardFrame::Unlimited);
    // IsTurned must be read before the two sides are switched below, as it reports the side left
    // by the previous Load.
    if (IsTurned() && animator) animator->SetTrigger(CardAnimations::FRONT);
    SetShown(frontImage, isFront);
    SetShown(backImage, !isFront);
    isFlipped = !isFront;
    if (powerRankText) powerRankText->SetText(std::to_string(Item.power_rank));
    if (multiplierText) multiplierText->SetText(std::to_string(Item.multiplier) + "x");
    if (nameText) nameText->SetText(Item.Card_Full_Name());
    if (positionText) positionText->SetText(Item.PlayerPosition());
    if (teamLogo) CardPanels::ShowTeamLogo(*teamLogo, Item.team_id);
    // In picker mode the pick button's two images show the lock, so the lock and new badges
    // further down are kept for the plain list.
    SetShown(tradeButton, isInTrade && !InAlbumScene());
    SetShown(tradeActiveImage, Item.lock_status);
    SetShown(tradeInactiveImage, !Item.lock_status);
    if (Item.lock_status && lockIcon) {
        if (Item.locked_under == "trade") lockIcon->SetText(art::glyph::Trade);
        else if (Item.locked_under == "contest") lockIcon->SetText(art::glyph::Contest);
        else if (Item.locked_under == "auction") lockIcon->SetText(art::glyph::Auction);
    }
    SetShown(lockImage, !isInTrade && Item.lock_status);
    SetShown(newImage, !isInTrade && CardMarks::IsNewCopy(Item, CardPanels::Now()));
    if (videoIcon) {
        videoIcon->SetActive(Item.is_video);
        videoIcon->transform().SetAnchoredPosition({0, 0});
    }
    SetShown(vaultPanel, Item.IsKeepSafe());
}

bool ConsolidatedCardCell::IsTurned() const { return backImage && backImage->activeSelf(); }

// While the tutorial is waiting for a copy to be picked, a tap on the card is ignored so that the
// big card does not cover the step.
void ConsolidatedCardCell::TapAction() {
    if (isInTrade && TradeTutorial::CanShowTutorial(TradeTutorial::DUPLICATE_CARD_SELECT) &&
        TradeTutorial::IsShowing())
        return;
    Spinner::Current().StartOnTop();
    GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
    CardPanels::OpenBigCard(Item, isInTrade, false, false, [](Card& card) { card.haveIt = true; });
}

void ConsolidatedCardCell::OnTradeButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
    const bool trade = _ModuleType == 0;
    if (trade && TradeTutorial::Exists()) TradeTutorial::CompleteStep(TradeTutorial::DUPLICATE_CARD_SELECT);
    // A locked copy is handed to the controller with true and redrawn from Item as the controller
    // leaves it; this branch does not flip the lock itself. A free copy needs CanSelectCell first,
    // and a refusal changes nothing.
    if (Item.lock_status) {
        if (iSelectCell) iSelectCell->OnSelectCell(*this, true);
        Reload();
    } else if (iSelectCell && iSelectCell->CanSelectCell(*this)) {
        iSelectCell->OnSelectCell(*this, false);
        Toggle();
    }
    // Comes last because OkButton destroys the pop-up that holds this cell.
    if (trade && TradeTutorial::IsShowing() && TradeTutorial::CanShowTutorial(TradeTutorial::CARD_CONFIRM) &&
        parentView)
        parentView->OkButton();
}

void ConsolidatedCardCell::Toggle() {
    Item.lock_status = !Item.lock_status;
    const std::string kind = Item.lock_status ? CardMarks::ModuleLockKind(_ModuleType) : std::string();
    Item.locked_under = kind;
    // The same index addresses sameCards and the list's items, so both must keep the same order.
    // Each is checked against its own size.
    if (Card* row = PickerRow(); row && index >= 0 && index < static_cast<int>(row->sameCards.size())) {
        SameCardInfo& entry = row->sameCards[static_cast<std::size_t>(index)];
        entry.locked_under = kind;
        entry.lock_status = Item.lock_status;
    }
    if (parentView && index >= 0 && index < static_cast<int>(parentView->items.size()))
        parentView->items[static_cast<std::size_t>(index)] = Item;
    Reload();
}

void ConsolidatedCardCell::Reload() {
    // Load assigns its argument to Item, so it gets a copy instead of a reference to the member it
    // overwrites.
    const Card copy = Item;
    // Load sets isFlipped to the opposite of isFront, so passing !isFlipped keeps the side now
    // showing.
    Load(parentView.get(), copy, !isFlipped, isInTrade, iSelectCell.get(), index, PickerRow(), _ModuleType);
}

// Changes the flag at once but leaves the images alone; ChangeView sets them from the flag and so
// has to run after this.
void ConsolidatedCardCell::ShowFlipAnimation() {
    if (animator) animator->SetTrigger(isFlipped ? CardAnimations::FRONT : CardAnimations::BACK);
    isFlipped = !isFlipped;
}

void ConsolidatedCardCell::ChangeView() {
    SetShown(backImage, isFlipped);
    SetShown(frontImage, !isFlipped);
}

}  // namespace game
