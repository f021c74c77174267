#pragma once

#include "tests/core/hub/HubFixture.h"

#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/UIManager.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/GameObject.h"

namespace game::testing {

// User u1 ("Ace"), registered by e-mail and past the tour.
inline UserDetailsResponseModel Ace() {
    UserDetailsResponseModel user;
    user.user_id = "u1";
    user.nick_name = "Ace";
    user.source = "Email";
    user.on_boarding_v2 = 1;
    return user;
}

// The hub, its alerts shown under a pop-up parent, with user as the signed-in user.
class SocialHubTest : public HubTest {
protected:
    void StartAs(const UserDetailsResponseModel& user) {
        Initialize();
        UIManager::Instance()->UINatigationController()->alertCanvasTrans = &engine::GameObject::Create("PopUpParent");
        hub->Data()->userDataModel = user;
    }
};

}  // namespace game::testing
