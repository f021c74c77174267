/*
 * Runs one row of a user list: it shows nick name, picture and relation, and handles follow,
 * unfollow, block, chat and opening the profile. Load copies the user's record into the row, and
 * the actions do nothing for the user until that has happened. Follow, unfollow and block go to
 * the server first; after a success the row, back on the main thread, puts its block button away
 * and reports to the owning table with the relation it holds. The row doesn't change its relation
 * at that point; SetRelation does so when called.
 */
#include "src/social/users/SocialFriendItem.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/ChatService.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/net/APIHandler.h"
#include "src/social/chat/Chathandler.h"
#include "src/social/profile/OtherUserProfileView.h"
#include "src/social/users/SocialUserTableView.h"
#include "src/social/net/SocialAPI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The alert text with {0} replaced by the nick name.
std::string WithNick(std::string text, const std::string& nick) {
    // Only the first marker is replaced, and 3 is its length. A text without the marker comes back
    // unchanged.
    const auto at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, nick);
}

}  // namespace

// Rows are pooled, so a load has to overwrite whatever the former user left behind: relation,
// slide position, block button and picture.
void SocialFriendItem::Load(const UserDetailsResponseModel& model, SocialUserTableView* currentItem) {
    _model = model;
    _owner = currentItem;
    _userId = model.user_id;
    if (nickText) nickText->SetPlainText(model.nick_name);
    SetStatus(static_cast<SocialFriendType>(model.relation));
    DisableBlockButton();
    if (!picture) return;
    picture->SetSprite(nullptr);
    // The id is copied so that the callback can compare the user it was asked for with the one the
    // row shows when the picture arrives.
    const std::string id = _userId;
    MediaCache::Current().GetProfilePic(model.profile_picture, false, [self = engine::Ref(this), id](std::shared_ptr<engine::Sprite> sprite) {
        // A pooled row may show another user by now.
        if (self && self->picture && self->_userId == id) ShowFetchedPicture(*self->picture, std::move(sprite));
    });
}

void SocialFriendItem::SetStatus(SocialFriendType type) {
    const auto show = [](const engine::Ref<engine::GameObject>& part, bool on) {
        if (part) part->SetActive(on);
    };
    engine::Ref<engine::GameObject> follow = followButton ? engine::Ref(&followButton->gameObject()) : nullptr;
    // At most one of the three parts is on after a known relation: a Follower gets the follow
    // button just as None does. A number outside the four cases leaves the parts as they were,
    // though it is still stored as the type.
    switch (type) {
        case SocialFriendType::None:
        case SocialFriendType::Follower: show(follow, true), show(friendBadge, false), show(followingBadge, false); break;
        case SocialFriendType::Friend: show(follow, false), show(friendBadge, true), show(followingBadge, false); break;
        case SocialFriendType::Following: show(follow, false), show(friendBadge, false), show(followingBadge, true); break;
    }
    _type = type;
}

// The stored record is changed along with the display, because TapAction later hands that record
// to the profile, which would otherwise get the old relation.
void SocialFriendItem::SetRelation(SocialFriendType type) {
    if (_model) _model->relation = static_cast<int>(type);
    SetStatus(type);
}

// Jumps straight to the closed position without a slide, which suits a row that is being loaded
// for another user.
void SocialFriendItem::DisableBlockButton() {
    if (slidingPart) slidingPart->transform().SetAnchoredPosition({0, 0});
    if (blockButton) blockButton->SetActive(false);
}

void SocialFriendItem::FollowButtonAction() {
    if (!_model) return;
    // A guest gets the onboarding alert instead, and no request is sent.
    if (Session::Current().IsGuest()) return Session::Current().CreateOnboardingAlert();
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // Blocks a second tap while the request runs. The answer enables the button again whether it
    // succeeded or failed.
    if (followButton) followButton->SetInteractable(false);
    // The nick name is copied at the tap, so the alert names the user who was followed even if the
    // row has been loaded again.
    SocialAPI(api).FollowUser(_userId, true, [self = engine::Ref(this), nick = _model->nick_name](bool ok) {
        MainThreadQueue::Enqueue([self, ok, nick] {
            if (!self) return;
            if (self->followButton) self->followButton->SetInteractable(true);
            if (!ok) return;
            self->DisableBlockButton();
            if (AlertViewController* alerts = PopUps::Current().Alerts())
                alerts->CreateAlert("SOCIAL", WithNick("YOU ARE NOW FOLLOWING <color=#FFC300FF>{0}</color>", nick),
                                    AlertType::Information, {"OK"}, {});
            self->FollowOrUnfollowUser(true);
        });
    });
}

// Nothing is sent until the alert is confirmed. Without an alert controller the tap has no effect,
// as there is no way to ask.
void SocialFriendItem::UnFollowButtonAction() {
    if (!_model) return;
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("SOCIAL", WithNick("YOU ARE ABOUT TO UNFOLLOW <color=#FFC300FF>{0}</color>", _model->nick_name),
                        AlertType::Confirmation, {"CANCEL", "CONFIRM"}, [self = engine::Ref(this)](bool confirmed) {
                            // The service is fetched when the alert is answered, not when it
                            // opens, because it may have gone in between. The row is tested for
                            // the same reason.
                            APIHandler* api = GameServices::Current().api();
                            if (!confirmed || !self || !api) return;
                            SocialAPI(api).UnfollowUser(self->_userId, true, [self](bool ok) {
                                MainThreadQueue::Enqueue([self, ok] {
                                    if (!self || !ok) return;
                                    self->DisableBlockButton();
                                    self->FollowOrUnfollowUser(false);
                                });
                            });
                        });
}

void SocialFriendItem::BlockButtonAction() {
    if (!_model) return;
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("SOCIAL", WithNick("Would you like to Block <color=#FFC300FF>{0}</color>?", _model->nick_name),
                        AlertType::Confirmation, {"CANCEL", "OK"}, [self = engine::Ref(this)](bool confirmed) {
                            APIHandler* api = GameServices::Current().api();
                            if (!confirmed || !self || !api) return;
                            SocialAPI(api).BlockUser(self->_userId, true, [self](bool ok) {
                                MainThreadQueue::Enqueue([self, ok] {
                                    if (!self || !ok) return;
                                    // Copied before the owner is told: that call receives this row
                                    // and could load another user into it, and the chat history to
                                    // delete is that of the blocked user.
                                    const std::string id = self->_userId;
                                    self->DisableBlockButton();
                                    if (self->_owner) self->_owner->ItemBlockButton(false, self->_type, *self);
                                    ChatService::Current().DeleteChatHistory(id);
                                });
                            });
                        });
}

// Shared by the row's own follow and unfollow and by the profile opened from it, so the table
// hears of a change the same way from both. Without an owner nothing happens.
void SocialFriendItem::FollowOrUnfollowUser(bool follow) {
    if (_owner) _owner->ItemButtonTap(follow, _type, *this);
}

void SocialFriendItem::TapAction() {
    if (!_model) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    UIManager* ui = UIManager::Instance();
    // Each step passes null on, so a missing manager, screen or view ends in the return below.
    engine::GameObject* screen = ui ? ui->CreateSubScreen(PROFILE_VIEW, 2, true) : nullptr;
    auto* profile = screen ? screen->GetComponentInChildren<OtherUserProfileView>() : nullptr;
    if (!profile) return;
    // The profile can outlive the row, so its callback tests the Ref before it reports the follow
    // or unfollow.
    profile->SetView(*_model, [self = engine::Ref(this)](bool follow) {
        if (self) self->FollowOrUnfollowUser(follow);
    });
}

void SocialFriendItem::chatButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (!_model) return;
    const UserDetailsResponseModel* own = GameServices::Current().user();
    // This checks the viewer's own record, not that of the row's user. A blocked viewer gets the
    // warning and no chat screen is created; if there is no own record, the chat opens.
    if (own && own->is_chat_blocked == 1) {
        if (AlertViewController* alerts = PopUps::Current().Alerts())
            alerts->CreateAlert("Warning", "Your chat was blocked by administrator", AlertType::Information, {"OK"}, {});
        return;
    }
    UIManager* ui = UIManager::Instance();
    engine::GameObject* chat = ui ? ui->CreateSubScreen(Chathandler::PRIVATE_TEMPLATE, 0, false) : nullptr;
    // The handler gets the row's record only after the screen exists; if either is missing,
    // nothing more is done.
    if (auto* handler = chat ? chat->GetComponentInChildren<Chathandler>() : nullptr) handler->SetDetals(*_model);
}

}  // namespace game
