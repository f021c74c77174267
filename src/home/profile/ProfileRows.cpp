/*
 * Fills a showcase row from a card, taking the thumbnail if it has an address and the full image
 * otherwise.
 */
#include "src/home/profile/ProfileRows.h"

#include "src/ui/RemoteImageBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void ProfileShowcaseRow::Load(const Card& card) {
    if (nameText) nameText->SetText(card.Card_Full_Name());
    if (picture) picture->Load(card.thumb_image_url.empty() ? card.image_url : card.thumb_image_url, true);
}

}  // namespace game
