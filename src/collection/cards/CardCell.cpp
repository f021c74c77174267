/*
 * Keeps a trade cell's picture, lock panels, overlay and button in step with an optional card.
 * Load stores the data first and then redraws, because the drawing methods read cardData and
 * cellType instead of taking arguments. A tap runs from OnSelectedCell through OnDoubleTapAction
 * to the screen's ISelectCell; ToggleButton then takes the selected state from lock_status, and
 * LockCard takes the lock from locked_under.
 */
#include "src/collection/cards/CardCell.h"

#include "src/collection/CardPanels.h"
#include "src/core/GameServices.h"

namespace game {

void CardCell::Load(std::optional<Card> cardData_, int index, ISelectCell* selectCell, ECardCellType cellType_,
                    bool canSetImage, bool canShowVideoIcon) {
    cardData = std::move(cardData_);
    iSelectCell = selectCell;
    Index = index;
    cellType = cellType_;
    DrawImage();
    if (cellType == ECardCellType::ServerCardCell && cardData && cardData->lock_status) OnDeSelectedCell();
    if (cardButton) cardButton->SetInteractable(iSelectCell != nullptr);
    LockCard();
    if (canSetImage && cardData) SetCardImage(nullptr);
    if (videoIcon) videoIcon->SetActive(canShowVideoIcon && cardData && cardData->is_video);
}

// The clear tint keeps an active but untextured picture invisible, so this has to run again after
// each texture change.
void CardCell::DrawImage() {
    if (!cardImage) return;
    cardImage->gameObject().SetActive(cardData.has_value());
    const bool hasPicture = cardImage->texture() != nullptr;
    cardImage->SetColor(hasPicture ? engine::Color::White() : engine::Color::Clear());
}

void CardCell::SetCardImage(std::shared_ptr<engine::Sprite>) {
    if (!cardData) return;
    // The download may outlive the cell, so the callback checks its Ref first; a null sprite
    // leaves the picture as it was.
    CardPanels::DownloadThumbnail(cardData->thumb_image_url, [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
        if (self && sprite) self->SetImage(std::move(sprite));
    });
}

void CardCell::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    if (!cardImage) return;
    cardImage->SetTexture(sprite ? sprite->texture : nullptr);
    DrawImage();
}

void CardCell::LockCard() {
    if (cellType != ECardCellType::ServerCardCell || !cardData) return;
    // A "contest" lock shows both panels, a "trade" lock only lockPanel, and any other kind
    // unlocks the cell.
    const std::string& kind = cardData->locked_under;
    isLocked = kind == "trade" || kind == "contest";
    if (lockPanel) lockPanel->SetActive(isLocked);
    if (contestLockPanel) contestLockPanel->SetActive(kind == "contest");
}

void CardCell::OnSelectedCell() {
    if (!isLocked) OnDoubleTapAction();
}

void CardCell::OnDoubleTapAction() {
    if (!iSelectCell || !iSelectCell->CanSelectCell(*this)) return;
    iSelectCell->OnSelectCell(*this, isCellSelected);
    switch (cellType) {
        case ECardCellType::UserCardCell: GameServices::Current().PlaySound(ESoundEffect::trade_card_deSelect); break;
        case ECardCellType::ServerCardCell: GameServices::Current().PlaySound(ESoundEffect::trade_card_select); break;
        // An info cell reports the tap but returns before ToggleButton, so its selection and
        // button stay unchanged.
        case ECardCellType::InfoCell: return;
        case ECardCellType::None: break;
    }
    ToggleButton();
}

void CardCell::ToggleButton() {
    if (cardData) {
        isCellSelected = cardData->lock_status;
        cardData->locked_under = isCellSelected ? "trade" : "";
    }
    if (selectionOverlay) selectionOverlay->SetActive(isCellSelected);
    if (cardButton) cardButton->SetInteractable(!isCellSelected);
    LockCard();
}

void CardCell::OnDeSelectedCell() {
    ToggleButton();
    if (cellType != ECardCellType::UserCardCell) return;
    // The card goes before DrawImage runs, which then hides the picture of the emptied slot.
    cardData.reset();
    if (cardImage) cardImage->SetTexture(nullptr);
    DrawImage();
}

}  // namespace game
