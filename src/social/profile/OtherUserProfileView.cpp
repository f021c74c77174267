/*
 * Opens another user's profile, fills in its details and handles following. Both SetView overloads
 * store the user's id, request the full record and open the showcase tab; the one given a record
 * shows it first and lets the answer replace it. Awake connects the card grid to the paging list
 * that the tab code fills. _model, _type and the button's text describe the same relation and
 * change together through UpdateUserDetails and CallBackStatus. Callbacks hold Refs and test them,
 * since answers can come after the profile has closed.
 */
#include "src/social/profile/OtherUserProfileView.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/net/APIHandler.h"
#include "src/social/profile/CardTile.h"
#include "src/ui/TableViewCell.h"
#include "src/social/net/SocialAPI.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace game {

namespace {

void SetNumber(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

void OtherUserProfileView::Awake() {
    if (teamLogo) teamLogo->gameObject().SetActive(false);
    // The button is offered only if the panel it opens can be loaded.
    if (infoButton) infoButton->SetActive(engine::Resources::Load(INFO_TEMPLATE) != nullptr);
    GridFriendCardsTable* grid = tableView.get();
    if (!grid) return;
    grid->adataObject = this;
    // Hands the grid a pointer to the paging's own list, not a copy, so added pages are there as
    // soon as LoadData rebuilds the grid. Without a view it gets null.
    grid->ownerList = [self = engine::Ref(this)]() -> std::vector<Card>* { return self ? &self->_paging.cards : nullptr; };
    grid->K = 12;
    grid->velocityRequired = true;
    grid->shortListRule = true;
    grid->imageCheck = GridFriendCardsTable::ImageCheck::StillValid;
    grid->imageUrl = [](const Card& card) { return card.thumb_image_url; };
    // Passes false because the grid loads thumbnails itself, using imageUrl above.
    grid->bindItem = [](TableViewCell& cell, Card& card, int) { LoadCardTile(cell.gameObject(), card, false); };
    // The grid may ask repeatedly while scrolling; NextRequest lets one page through at a time and
    // none after the last.
    grid->fetchNextPage = [self = engine::Ref(this)] {
        if (self) self->OnAPICall();
    };
}

// With only an id, a new view has no _model until the record arrives, so chat, trade and follow
// taps do nothing until then. The id must be set before the two requests at the end, which both
// read it.
void OtherUserProfileView::SetView(const std::string& id, FollowCallback buttonAction) {
    Open();
    user_id = id;
    followButtonAction = std::move(buttonAction);
    RequestDetails();
    ShowcaseButtonAction();
}

void OtherUserProfileView::SetView(const UserDetailsResponseModel& userDetails, FollowCallback buttonAction) {
    Open();
    user_id = userDetails.user_id;
    _model = userDetails;
    UpdateUserDetails(userDetails);
    followButtonAction = std::move(buttonAction);
    RequestDetails();
    ShowcaseButtonAction();
}

void OtherUserProfileView::Open() {
    if (teamLogo) teamLogo->gameObject().SetActive(false);
    AnalyticsManager::FirePage("OTHER_USERPROFILE", "");
}

void OtherUserProfileView::RequestDetails() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    SocialAPI(api).GetUserForId(user_id, [self = engine::Ref(this)](std::optional<UserDetailsResponseModel> record) {
        MainThreadQueue::Enqueue([self, record = std::move(record)] {
            // A failed lookup keeps whatever the view already shows, including a record passed to
            // SetView.
            if (!self || !record) return;
            self->_model = *record;
            self->UpdateUserDetails(*record);
        });
    });
}

// Fills the header from a record; text fields the template left unset are skipped. Names and teams
// go in as plain text, so markup in a nickname is not applied.
void OtherUserProfileView::UpdateUserDetails(const UserDetailsResponseModel& record) {
    SetStatus(static_cast<SocialFriendType>(record.relation));
    if (playerNameText) playerNameText->SetPlainText(record.nick_name);
    SetNumber(levelNumber, record.score.level);
    SetNumber(cardsCountText, record.score.cards);
    if (teamNameText) teamNameText->SetPlainText(record.fav_team);
    SetNumber(tradeCountText, record.score.trades);
    SetNumber(achievementCountText, record.badge_count);
    // Kept for the trade button, which passes it on as the counterpart.
    directTradeUserInfo = BidUserDetails(record.user_id, record.nick_name, record.profile_picture);
    engine::Ref<engine::Image> logo = teamLogo;
    MediaCache::Current().GetTeamLogo(record.team_id, [logo](std::shared_ptr<engine::Sprite> sprite) {
        // The logo starts hidden and appears only with a sprite. The profile picture below
        // differs: its result is passed on even when the sprite is null.
        if (!logo || !sprite) return;
        logo->SetSprite(std::move(sprite));
        logo->gameObject().SetActive(true);
    });
    engine::Ref<engine::Image> picture = profilePic;
    MediaCache::Current().GetProfilePic(record.profile_picture, false, [picture](std::shared_ptr<engine::Sprite> sprite) {
        if (picture) ShowFetchedPicture(*picture, std::move(sprite));
    });
}

// The text tells whether this player follows the user: None and Follower both read "FOLLOW", as in
// neither case does she. A value outside the four leaves the text unchanged but is still stored in
// _type.
void OtherUserProfileView::SetStatus(SocialFriendType type) {
    if (followButtonText) {
        switch (type) {
            case SocialFriendType::Friend: followButtonText->SetText("FRIEND"); break;
            case SocialFriendType::Following: followButtonText->SetText("FOLLOWING"); break;
            case SocialFriendType::None:
            case SocialFriendType::Follower: followButtonText->SetText("FOLLOW"); break;
        }
    }
    _type = type;
}

// Ignores taps until the record is known and while an earlier change is unanswered. _type then
// decides the direction, so it must match what the button shows.
void OtherUserProfileView::FollowButtonAction() {
    if (!_model || _followInFlight) return;
    if (_type == SocialFriendType::None || _type == SocialFriendType::Follower) {
        FollowAction();
    } else {
        UnFollowAction();
    }
}

void OtherUserProfileView::FollowAction() {
    if (Session::Current().IsGuest()) return Session::Current().CreateOnboardingAlert();
    APIHandler* api = GameServices::Current().api();
    // Tested before the flag below is set; otherwise no answer would ever clear it.
    if (!api) return;
    // One request a relation change: a second tap before the answer sends nothing.
    _followInFlight = true;
    SocialAPI(api).FollowUser(user_id, true, [self = engine::Ref(this)](bool ok) {
        MainThreadQueue::Enqueue([self, ok] {
            if (!self) return;
            // Cleared before the result is looked at, so a failed request can be tried again.
            self->_followInFlight = false;
            if (!ok) return;
            // Updates the relation first, so followButtonAction runs when the profile already
            // shows the new state.
            self->CallBackStatus();
            const std::string nick = self->_model ? self->_model->nick_name : std::string();
            if (AlertViewController* alerts = PopUps::Current().Alerts())
                alerts->CreateAlert("FOLLOW", "You Have Successfully Followed <color=#FFC300FF>" + nick + "</color>",
                                    AlertType::Information, {"OK"}, {});
            if (self->followButtonAction) self->followButtonAction(true);
        });
    });
}

// Asks before sending anything. It uses _model untested and relies on FollowButtonAction having
// checked it.
void OtherUserProfileView::UnFollowAction() {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("UNFOLLOW", "Would you like to Unfollow <color=#FFC300FF>" + _model->nick_name + "</color>",
                        AlertType::Confirmation, {"CANCEL", "OK"}, [self = engine::Ref(this)](bool confirmed) {
                            APIHandler* api = GameServices::Current().api();
                            // Everything is checked again when the player answers, as the alert
                            // may have stayed open for a while. The flag isn't set until she
                            // confirms, so cancelling leaves nothing to undo.
                            if (!confirmed || !self || !api || self->_followInFlight) return;
                            self->_followInFlight = true;
                            SocialAPI(api).UnfollowUser(self->user_id, true, [self](bool ok) {
                                MainThreadQueue::Enqueue([self, ok] {
                                    if (!self) return;
                                    self->_followInFlight = false;
                                    if (!ok) return;
                                    self->CallBackStatus();
                                    if (self->followButtonAction) self->followButtonAction(false);
                                });
                            });
                        });
}

// The relation after a follow or unfollow made here; a friend made here reads "FRIENDS".
void OtherUserProfileView::CallBackStatus() {
    // Serves both directions, since the old relation tells which request was made. None and
    // Follower can only have been followed, Friend and Following only unfollowed: unfollowing a
    // Friend leaves a Follower, who still follows back.
    switch (_type) {
        case SocialFriendType::None: SetStatus(SocialFriendType::Following); break;
        case SocialFriendType::Friend: SetStatus(SocialFriendType::Follower); break;
        case SocialFriendType::Follower:
            SetStatus(SocialFriendType::Friend);
            // Must come after SetStatus, which has just written "FRIEND".
            if (followButtonText) followButtonText->SetText("FRIENDS");
            break;
        case SocialFriendType::Following: SetStatus(SocialFriendType::None); break;
    }
    // Keeps the stored record in step with the new relation without another request.
    if (_model) _model->relation = static_cast<int>(_type);
}

}  // namespace game
