/*
 * Shows one friend in a table cell and reports a tap to the controller given at the last Load.
 * Texts are set at once, while the logo and avatar arrive through callbacks that may come after
 * the cell has been loaded with another friend. Each Load raises _binding, and a callback applies
 * its sprite only if that number is unchanged.
 */
#include "src/market/create/FriendCell.h"

#include "src/base/TextCase.h"
#include "src/core/services/MediaCache.h"
#include "src/market/MarketScreens.h"
#include "src/market/create/FriendPickerRules.h"
#include "src/market/create/FriendSelectionViewContoller.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The sprite of one binding into image, while the cell still holds that binding.
std::function<void(std::shared_ptr<engine::Sprite>)> Into(engine::Ref<FriendCell> cell, engine::Ref<engine::Image> image, const int* binding) {
    const int bound = *binding;
    return [cell, image, binding, bound](std::shared_ptr<engine::Sprite> sprite) {
        // The cell is tested first because binding points into it. A picture requested at binding
        // 3 is dropped once Load has moved on to 4, and a null sprite leaves the current image
        // alone.
        if (!cell || !image || !sprite || *binding != bound) return;
        image->SetArt(nullptr);
        image->SetSprite(std::move(sprite));
    };
}

}  // namespace

void FriendCell::Load(const UserDetailsResponseModel& user, FriendSelectionViewContoller* controller) {
    ++_binding;
    _bidUser = user;
    _controller = controller;
    if (username) username->SetPlainText(ToUpper(user.nick_name));
    if (playerCards) playerCards->SetText(FriendCardsText(user.score.cards));
    MediaCache::Current().GetTeamLogo(user.team_id, Into(engine::Ref(this), teamLogo, &_binding));
    const UserDetailsResponseModel* viewer = market::Viewer();
    MediaCache::Current().GetProfilePic(user.profile_picture, viewer && viewer->nick_name == user.nick_name,
                       Into(engine::Ref(this), mImagePlayerAvatar, &_binding));
}

void FriendCell::OnSelectCell() {
    market::Play(ESoundEffect::generic_tap);
    auto* cell = gameObject().GetComponent<TableViewCell>();
    if (_controller && cell) _controller->OnSelectCell(*cell, true);
}

}  // namespace game
