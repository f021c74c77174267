#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/social/users/RowSwipe.h"
#include "src/social/users/SocialTypes.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class SocialUserTableView;

// One row of a user list: the user's picture and nick name, the follow button or the badge of
// the relation, a chat button, and the block button behind the row, revealed by a swipe left.
class SocialFriendItem : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    static constexpr const char* PROFILE_VIEW = "Prefabs/User_Profile/FriendsProfileViewPanel";
    static constexpr float dragLimit = RowSwipe::dragLimit;
    static constexpr float SLIDE = RowSwipe::SLIDE;

    void Load(const UserDetailsResponseModel& model, SocialUserTableView* currentItem);
    void SetStatus(SocialFriendType type);
    void FollowButtonAction();
    void UnFollowButtonAction();
    void BlockButtonAction();
    void TapAction();
    void chatButtonAction();
    // After a follow (true) or unfollow (false) that the server took.
    void FollowOrUnfollowUser(bool follow);
    // Closes the row: the block button hidden.
    void DisableBlockButton();
    // Slides the row open by the screen closed.
    void MoveOtherCell();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // The row's record with the relation the list now knows.
    void SetRelation(SocialFriendType type);

    const std::string& UserId() const { return _userId; }
    SocialFriendType Type() const { return _type; }

    // Set by the template.
    engine::Ref<engine::Text> nickText;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Button> followButton;
    engine::Ref<engine::GameObject> friendBadge, followingBadge, blockButton;
    engine::Ref<engine::GameObject> slidingPart;

protected:
    void Start() override;

private:
    std::optional<UserDetailsResponseModel> _model;
    engine::Ref<SocialUserTableView> _owner;
    std::string _userId;
    SocialFriendType _type = SocialFriendType::None;
    engine::Ref<engine::ScrollRect> _scroll;
    RowSwipe _swipe;
};

}  // namespace game
