#include "src/market/chat/TradeChatCell.h"

#include "src/core/hub/GameManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void TradeChatCell::SetView(const ChatModel& model, const std::string& time, bool isMyAccount) {
    if (nickNameText) nickNameText->SetPlainText(model.friendNickName);
    if (descriptionText) descriptionText->SetPlainText(model.message);
    if (timeText) timeText->SetText(time);
    GameManager* hub = GameManager::GetInstance();
    if (!hub || model.friendProfilePicture.empty()) return;
    hub->GetProfilePic(model.friendProfilePicture, isMyAccount, [image = profileImage](std::shared_ptr<engine::Sprite> sprite) {
        if (!image || !sprite) return;
        image->SetArt(nullptr);
        image->SetSprite(std::move(sprite));
    });
}

}  // namespace game
