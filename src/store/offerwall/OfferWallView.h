#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/model/Score.h"
#include "src/model/UserDetailsResponseModel.h"

#include <optional>

namespace game {

// The store's earn-coins panel: the offer wall, a rewarded video and the claim of what both
// have earned (the balances of the user record) as coins.
class OfferWallView : public MosvalBase {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Store/OfferWallPanel";
    static constexpr float CLAIM_WAIT_SECONDS = 4;  // the services' reports reach the server meanwhile

    void ShowBanner();
    void ShowVideo();
    void ClaimOfferWallCoins();
    // Waits, fetches the user record again and offers its balance, or says there is none.
    void ClaimRewards();

private:
    void OnUserRecord(std::optional<UserDetailsResponseModel> user);
    void Claim(UserDetailsResponseModel user, int amount);
    engine::GameObject* TopCanvas() const;

    bool _claiming = false;
};

// Registers the panel's template over the plain one of its name.
void RegisterOfferWallTemplate();

}  // namespace game
