#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FriendSelectionViewContoller;

// One friend in the partner picker: picture, name, team logo and card count; a tap chooses
// the friend.
class FriendCell : public engine::Behaviour {
public:
    void Load(const UserDetailsResponseModel& user, FriendSelectionViewContoller* controller);
    void OnSelectCell();
    const UserDetailsResponseModel& BidUser() const { return _bidUser; }

    engine::Ref<engine::Image> mImagePlayerAvatar;  // set by the template
    engine::Ref<engine::Text> username;
    engine::Ref<engine::Image> teamLogo;
    engine::Ref<engine::Text> playerCards;

private:
    UserDetailsResponseModel _bidUser;
    engine::Ref<FriendSelectionViewContoller> _controller;
    int _binding = 0;  // a picture arriving for an earlier binding is dropped
};

}  // namespace game
