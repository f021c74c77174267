/*
 * Shows one position with its points in a small cell and opens it as a full card on a tap. Load
 * keeps the position in _item, and TapAction builds the card from it. isTapped is the gate between
 * them: an empty position leaves it set, so there is nothing to open.
 */
#include "src/collection/cards/SmallCardCellView.h"

#include "src/collection/CardPanels.h"
#include "src/core/GameServices.h"
#include "src/core/services/Spinner.h"
#include "src/model/CardPositions.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

// Rounds to two decimals and formats the size apart from the sign: -1234.5 gives "1,234" and 50,
// joined as "-1,234.50".
std::string SmallCardCellView::PointsText(double points) {
    const double rounded = std::round(points * 100) / 100;
    std::string whole = fmt::format("{:.0f}", std::trunc(std::fabs(rounded)));
    // Goes from the right, so an added comma doesn't shift the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    const int cents = static_cast<int>(std::llround(std::fabs(rounded) * 100) % 100);
    // The sign comes from the rounded value, so -0.001 reads "0.00" without a minus.
    return fmt::format("{}{}.{:02d}", rounded < 0 ? "-" : "", whole, cents);
}

void SmallCardCellView::Load(const Position& item, double points) {
    _item = item;
    if (item.card_id.empty()) {
        for (auto* text : {&pointsText, &multiplierText, &nameText})
            if (*text) (*text)->SetText("-");
        if (captainMark) captainMark->SetActive(false);
        isTapped = true;
        return;
    }
    isTapped = false;
    if (captainMark) captainMark->SetActive(item.captain);
    if (pointsText) pointsText->SetText(PointsText(points));
    if (multiplierText) multiplierText->SetText(fmt::format("{}x", item.multiplier));
    if (nameText) nameText->SetText(item.player_name);
    if (item.thumb_image_url.empty()) return;
    // The picture may arrive after the cell is gone, hence the checked reference.
    CardPanels::DownloadThumbnail(item.thumb_image_url, [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
        if (self && sprite && self->frontImage) self->frontImage->SetTexture(sprite->texture);
    });
}

void SmallCardCellView::TapAction() {
    if (isTapped || _item.card_id.empty()) return;
    isTapped = true;
    Spinner::Current().StartOnTop();
    GameServices::Current().PlaySound(ESoundEffect::trade_card_select);
    Card card;
    CardPositions::ConvertPositionToCard(card, _item);
    card.haveIt = true;
    // A converted card with a count of zero is raised to one, to agree with being marked as owned.
    if (card.card_count == 0) card.card_count = 1;
    cardItem = card;
    isTapped = false;
    CardPanels::OpenBigCard(card, true, false, false);
}

}  // namespace game
