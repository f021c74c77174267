/*
 * Holds one card for a builder slot and mirrors it in the tile's texts and picture. LoadData fills
 * the tile and has to come before SetCardImage, which does nothing on an empty tile; taps go to
 * the handler, which in turn calls RemoveCard to empty it.
 */
#include "src/contest/builder/ContestCardCell.h"

#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/builder/TeamSlots.h"
#include "src/ui/RemoteImageBehaviour.h"

namespace game {

void ContestCardCell::LoadData(const Card& data, ContestTeamCreation* handler) {
    card = data;
    _handler = engine::Ref<ContestTeamCreation>(handler);
    isCardLoaded = true;
    if (multiplierText) multiplierText->SetText(TeamSlots::MultiplierText(data.multiplier));
    if (nameText) nameText->SetText(data.card_name);
    if (emptyView) emptyView->SetActive(false);
}

void ContestCardCell::SetCardImage(std::function<void()> arrived) {
    if (!isCardLoaded) return;
    if (picture) picture->gameObject().SetActive(!arrived);
    if (!remoteImage || card.thumb_image_url.empty()) return;
    const std::string url = card.thumb_image_url;
    // The tile may hold another card by the time the picture loads, so arrived runs only if the
    // url is still the current one.
    remoteImage->Load(url, true, [self = engine::Ref(this), url, arrived = std::move(arrived)](bool, bool success) {
        if (success && arrived && self && self->card.thumb_image_url == url) arrived();
    });
}

void ContestCardCell::ShowPicture() {
    if (isCardLoaded && picture) picture->gameObject().SetActive(true);
}

void ContestCardCell::TapAction() {
    if (!isCardLoaded || !_handler) return;
    // The handler clears this tile before it finishes using the card, so it gets a copy.
    const Card held = card;
    _handler->RemoveCard(*this, held);
}

void ContestCardCell::RemoveCard() {
    isCardLoaded = false;
    card = Card{};
    if (picture) picture->gameObject().SetActive(false);
    if (multiplierText) multiplierText->SetText("");
    if (nameText) nameText->SetText("");
    if (emptyView) emptyView->SetActive(true);
}

}  // namespace game
