/*
 * Fills a chat cell from a message, fits its height to the text and opens the sender's profile on
 * a tap. SetView stores the ids and the view that TapAction reads later, then starts the sizing
 * coroutine, which works one frame after that. A tap disables the button, and a timed EnableButton
 * call brings it back.
 */
#include "src/social/chat/ChatCellSizeController.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/MediaCache.h"
#include "src/social/SocialView.h"
#include "src/social/profile/OtherUserProfileView.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr float REENABLE_SECONDS = 0.1f;
}  // namespace

// SetView starts no sizing while the cell is inactive in the hierarchy, so this gives such a cell
// another chance at it.
void ChatCellSizeController::Start() { StartSizing(); }

void ChatCellSizeController::SetView(const ChatModel& model, const std::string& timeStr, bool publicChat,
                                     const std::string& message, const std::string& channel, SocialView* view) {
    chat_message = message;
    channel_name = channel;
    user_id = model.otheruserId;
    nickName = model.friendNickName;
    socialView = engine::Ref<SocialView>(view);
    const UserDetailsResponseModel* own = GameServices::Current().user();
    if (!model.friendProfilePicture.empty()) {
        const bool isMyAccount = own && own->user_id == user_id;
        // The callback captures the image's Ref and tests it, because the picture may arrive after
        // the cell is gone.
        MediaCache::Current().GetProfilePic(model.friendProfilePicture, isMyAccount,
                           [image = profileImage](std::shared_ptr<engine::Sprite> sprite) {
                               if (image) ShowFetchedPicture(*image, std::move(sprite));
                           });
    }
    if (nickNameText) nickNameText->SetPlainText(nickName);
    if (descriptionText) descriptionText->SetPlainText(model.message);
    StartSizing();
    if (timeText) timeText->SetText(timeStr);
    if (flagObj) flagObj->SetActive(publicChat);
}

void ChatCellSizeController::DisableButton() {
    if (tapButton) tapButton->SetInteractable(false);
}

void ChatCellSizeController::EnableButton() {
    // Drops a timed call still waiting; otherwise, after a direct call here, it could re-enable a
    // button that was disabled again meanwhile.
    engine::CancelInvoke(*this, "EnableButton");
    if (tapButton) tapButton->SetInteractable(true);
}

void ChatCellSizeController::TapAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (!tapButton || !tapButton->interactable() || user_id.empty()) return;
    if (socialView && socialView->IsBlockedUser(user_id)) return;
    // Disabled before the screen is made, so a quick second tap cannot open a second profile. The
    // timed call below is set even when no screen came up, so the button does not stay dead.
    tapButton->SetInteractable(false);
    UIManager* ui = UIManager::Instance();
    engine::GameObject* screen = ui ? ui->CreateSubScreen(PROFILE_VIEW, 2, true) : nullptr;
    if (auto* profile = screen ? screen->GetComponentInChildren<OtherUserProfileView>() : nullptr)
        profile->SetView(user_id, nullptr);
    engine::Invoke(*this, "EnableButton", REENABLE_SECONDS, [this] { EnableButton(); });
}

void ChatCellSizeController::StartSizing() {
    if (gameObject().activeInHierarchy()) engine::StartCoroutine(*this, Size());
}

// One frame later, so the text has its rectangle: the bubble takes the text's height and the
// row half the bubble's plus 30.
engine::Task ChatCellSizeController::Size() {
    co_await engine::NextFrame{};
    if (!backGround) co_return;
    float bubble = backGround->sizeDelta().y;
    if (descriptionText) {
        // A text 52 high makes a bubble of 52 + 48 = 100 and a row of 0.5 * 100 + 30 = 80. Without
        // a text, the row follows the bubble's present height.
        bubble = descriptionText->preferredHeight() + BUBBLE_PADDING;
        backGround->SetSizeDelta({backGround->sizeDelta().x, bubble});
    }
    if (layoutElement) layoutElement->SetPreferredSize(-1, RowHeightFor(bubble));
}

}  // namespace game
