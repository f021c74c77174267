/*
 * Shows a trade match for approval and reports the answer through the callback given to SetData.
 * OnDone and OnBack, which the back key also triggers while the screen is enabled, both end in
 * Answer, which calls back and destroys the screen. Each TCPlayerCell fills one user slot, its
 * picture arriving later from the media cache.
 */
#include "src/market/TradeMatchConfirmation.h"

#include "src/core/services/MediaCache.h"
#include "src/market/MarketScreens.h"
#include "src/market/trade/TCCardCell.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

void TCPlayerCell::SetData(const TradeMatchData& user) {
    if (playerName) playerName->SetPlainText(user.user_full_name);
    if (user.user_profile_img.empty()) return;  // the template's picture stays
    // Captures the image's Ref rather than the cell, and tests it on arrival because the slot may
    // be gone by then; a null sprite leaves the picture unchanged.
    MediaCache::Current().GetProfilePic(user.user_profile_img, false, [image = playerImage](std::shared_ptr<engine::Sprite> sprite) {
        if (image && sprite) image->SetSprite(std::move(sprite));
    });
}

TradeMatchConfirmation* TradeMatchConfirmation::Open() {
    engine::GameObject* popup = market::OpenOnTopCanvas(TEMPLATE_PATH);
    return popup ? popup->GetComponentInChildren<TradeMatchConfirmation>(true) : nullptr;
}

void TradeMatchConfirmation::SetData(const std::vector<TradeMatchData>& selectedUsersData,
                                     const TradeMatchCardsDetail& cardsDetail, bool commentNeeded,
                                     std::function<void(bool, const std::string&)> action) {
    if (commentBox) commentBox->SetActive(commentNeeded);
    // With a comment the template's own layout stands; only the version without one is resized and
    // shifted.
    if (!commentNeeded) {
        if (bgTransform) bgTransform->transform().SetSizeDelta({920, 1200});
        if (matchesTransform) matchesTransform->transform().SetAnchoredPosition({0, -230});
    }
    callback = std::move(action);
    mCardsDetail = cardsDetail;
    for (std::size_t i = 0; i < users.size(); ++i) {
        if (!users[i]) continue;
        users[i]->gameObject().SetActive(i < selectedUsersData.size());
        if (i < selectedUsersData.size()) users[i]->SetData(selectedUsersData[i]);
    }
    auto fill = [](std::vector<Card>& cards, std::vector<engine::Ref<TCCardCell>>& cells) {
        // Stops at the shortest of the three limits: 12 cards with 9 cells fill 9. Unlike the user
        // slots above, cells without a card are not hidden.
        for (std::size_t k = 0; k < cards.size() && k < cells.size() && k < MAX_CARDS; ++k) {
            if (cells[k]) cells[k]->SetData(cards[k]);
        }
    };
    fill(mCardsDetail.cardsCreatorWant, mCardsWant);
    fill(mCardsDetail.cardsCreatorGive, mCardsGive);
}

void TradeMatchConfirmation::OnDone() { Answer(true, mComments ? mComments->text() : std::string()); }

void TradeMatchConfirmation::OnBack() { Answer(false, ""); }

void TradeMatchConfirmation::Answer(bool done, const std::string& comment) {
    if (_answered) return;
    // Set before the callback runs, so a callback that leads back here finds the answer already
    // given.
    _answered = true;
    if (callback) callback(done, comment);
    engine::Destroy(gameObject());
}

void TradeMatchConfirmation::OnEnable() { _back = BackKey::Register(BackRow::TradeMatchConfirmation, [this] { OnBack(); }); }

void TradeMatchConfirmation::OnDisable() { _back.Release(); }

}  // namespace game
