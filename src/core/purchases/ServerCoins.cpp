/*
 * Requests a fresh user record and, when the reply arrives, passes its coins first to the top
 * panel, if there is one, and then to the OnScoreUpdate listeners.
 */
#include "src/core/purchases/ServerCoins.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"

namespace game {

void ShowServerCoins() {
    DataHandler* data = GameServices::Current().data();
    if (!data) return;
    data->GetUpdatedUserDetails(true, [](std::optional<UserDetailsResponseModel> user) {
        // Looked up again rather than captured, because the handler may have gone before the
        // reply.
        DataHandler* held = GameServices::Current().data();
        if (!user || !held) return;
        if (SceneHandler* scene = NavigationServices::Current().GetSceneHandler(); scene && scene->topPanel)
            scene->topPanel->UpdateCoinsDisplay(user->score.coins);
        held->OnScoreUpdate.Raise(CommonRewardType::Coins, user->score.coins);
    });
}

}  // namespace game
