/*
 * Shows the thumbnail of one card and opens the full card on a tap. SetData and ResetData change
 * the bound card and raise _binding; a download remembers the number it started with and compares
 * it when it ends. A tap is carried out one frame later, with isTapped blocking further taps until
 * then.
 */
#include "src/market/trade/TCCardCell.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/seams/BigCardOpener.h"
#include "src/market/MarketScreens.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/RawImage.h"

namespace game {

void TCCardCell::SetData(Card& card) {
    if (needTagObject) needTagObject->SetActive(false);
    // Set before the copy, so that cardItem carries it as well as the caller's record.
    card.haveIt = true;
    cardItem = card;
    // Raised before DownloadSprite captures it. If a load starts under 1 and ResetData then makes
    // it 2, the load finds 1 and 2 different when it ends and sets defaultTexture.
    ++_binding;
    if (needTagObject) needTagObject->SetActive(card.card_status == 2);
    DownloadSprite();
}

void TCCardCell::ResetData() {
    if (needTagObject) needTagObject->SetActive(false);
    cardItem.reset();
    ++_binding;
    ShowTexture(defaultTexture);
}

void TCCardCell::DownloadSprite() {
    ShowTexture(placeHolderTexture);
    if (!image || !cardItem) return;
    image->Load(cardItem->thumb_image_url, true, [self = engine::Ref(this), binding = _binding](bool, bool) {
        // Cleared or bound to another card while the picture came.
        if (self && (!self->cardItem || binding != self->_binding)) self->ShowTexture(self->defaultTexture);
    });
}

void TCCardCell::TapAction() {
    if (!cardItem || isTapped || TradeTutorial::IsShowing()) return;  // the tutorial holds other taps
    engine::GameObject* canvas = market::TopCanvas();
    BigCardOpener* opener = FeatureRegistry::Current().Find<BigCardOpener>();
    if (!canvas || !opener) return;
    // Set after the checks, so a tap that opens nothing does not lock the cell.
    isTapped = true;
    market::StartSpinner();
    market::Play(ESoundEffect::trade_card_select);
    // The full view opens on the next frame, as a loaded template would; a second tap waits.
    engine::Invoke(*this, "OpenBigCard", 0, [this] {
        isTapped = false;
        // Canvas and opener are looked up again, since either may have gone in the frame between.
        // The tests run left to right, so cardItem is known to be set before it is dereferenced.
        // On success the spinner is left running here.
        engine::GameObject* parent = market::TopCanvas();
        BigCardOpener* open = FeatureRegistry::Current().Find<BigCardOpener>();
        if (!parent || !open || !cardItem || !open->OpenBigCard(*parent, *cardItem)) market::StopSpinner();
    });
}

void TCCardCell::ShowTexture(const std::shared_ptr<engine::Texture>& texture) {
    if (image && image->_RawImage) image->_RawImage->SetTexture(texture);
}

}  // namespace game
