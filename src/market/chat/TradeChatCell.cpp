/*
 * Fills one message cell: the texts at once, the picture when the media cache delivers it.
 */
#include "src/market/chat/TradeChatCell.h"

#include "src/core/services/MediaCache.h"


#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void TradeChatCell::SetView(const ChatModel& model, const std::string& time, bool isMyAccount) {
    if (nickNameText) nickNameText->SetPlainText(model.friendNickName);
    if (descriptionText) descriptionText->SetPlainText(model.message);
    if (timeText) timeText->SetText(time);
    // Without a picture the cell keeps the template's placeholder.
    if (model.friendProfilePicture.empty()) return;
    // Captures only the image's Ref, as the cell may be removed before the picture arrives.
    MediaCache::Current().GetProfilePic(model.friendProfilePicture, isMyAccount, [image = profileImage](std::shared_ptr<engine::Sprite> sprite) {
        if (!image || !sprite) return;
        image->SetArt(nullptr);
        image->SetSprite(std::move(sprite));
    });
}

}  // namespace game
