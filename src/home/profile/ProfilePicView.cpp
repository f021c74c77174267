/*
 * Draws one avatar cell and turns a tap on it into the picker's choice. OnLoad keeps its own copy
 * of the model and draws from it, so later changes to the highlight go through that copy and
 * OnEnableToggle.
 */
#include "src/home/profile/ProfilePicView.h"

#include "src/core/GameServices.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/core/services/MediaCache.h"
#include "src/home/profile/ProfilePicSelectionControllerPicker.h"

#include <utility>

namespace game {

void ProfilePicView::OnLoad(const AvatarDataModel& item, ProfilePicSelectionPicker& controller) {
    _controller = engine::Ref(&controller);
    dataModel = item;
    SetView();
}

void ProfilePicView::SetView() {
    // The default goes in first, so a file that yields no sprite leaves the plain cell instead of
    // an earlier picture.
    if (avatarPic && defaultImage) avatarPic->SetSprite(defaultImage);
    // The own account's pictures are the avatar folder's files, looked up by file name.
    const std::string name = ProfilePicSelectionPicker::FileNameOf(dataModel.imageUrl);
    if (auto sprite = MediaCache::CreateSprite(HubMediaCache::AvatarPicsPath(), name); sprite && avatarPic)
        avatarPic->SetSprite(std::move(sprite));
    OnEnableToggle();
}

void ProfilePicView::OnEnableToggle() {
    if (highLight) highLight->SetActive(dataModel.isSelected);
}

void ProfilePicView::OnTapAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The cell lights itself before the picker hears of the tap, so it shows as chosen even
    // without a controller.
    dataModel.isSelected = true;
    OnEnableToggle();
    if (_controller) _controller->OnSelectCell(*this, true);
}

}  // namespace game
