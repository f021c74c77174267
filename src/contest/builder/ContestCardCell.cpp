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

void ContestCardCell::SetCardImage() {
    if (!isCardLoaded) return;
    if (picture) picture->gameObject().SetActive(true);
    if (remoteImage && !card.thumb_image_url.empty()) remoteImage->Load(card.thumb_image_url);
}

void ContestCardCell::TapAction() {
    if (!isCardLoaded || !_handler) return;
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
