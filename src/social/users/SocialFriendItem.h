#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/social/users/SocialTypes.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SocialUserTableView;

// One row of a user list: the user's picture and nick name, the follow button or the badge of
// the relation, a chat button, and the block button behind the row.
class SocialFriendItem : public engine::Behaviour {
public:
    static constexpr const char* PROFILE_VIEW = "Prefabs/User_Profile/FriendsProfileViewPanel";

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
    // The row's record with the relation the list now knows.
    void SetRelation(SocialFriendType type);

    const std::string& UserId() const { return _userId; }
    SocialFriendType Type() const { return _type; }

    // Set by the template.
    engine::Ref<engine::Text> nickText;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Button> followButton;
    engine::Ref<engine::GameObject> friendBadge, followingBadge, blockButton;

private:
    std::optional<UserDetailsResponseModel> _model;
    engine::Ref<SocialUserTableView> _owner;
    std::string _userId;
    SocialFriendType _type = SocialFriendType::None;
};

}  // namespace game
