#pragma once

#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class HomeMiddleSectionView;

// The video tile of the Rewards tab: opens the offer wall, and turns the coins earned by
// rewarded videos and the offer wall into the user's coins.
class HomeWatchVideoHandler : public engine::Behaviour {
public:
    static constexpr const char* OFFER_WALL_TEXT = "<size=170>OFFER\nWALL</size>";
    static constexpr const char* FREE_COINS_TEXT = "<size=150>\n\nFREE COINS</size>";
    static constexpr const char* NO_REWARDS_TEXT =
        "No rewards to claim yet, try again later. \nWatch a video or visit offer wall to earn rewards. ";
    static constexpr float CLAIM_WAIT = 4;

    // Opens the offer wall.
    void ShowBanner();
    // The same, once the tour is over.
    void ShowVideo();
    // The claim button: after a wait, the user record again and, with a balance, its claim.
    void ClaimOfferWallCoins();
    // Starts hearing the adverts' two events; the section calls it when it starts, as the tile
    // may stay hidden until the Rewards tab shows.
    void Listen();
    // What the tile answers to the adverts' two events.
    void OnVideoWatched();
    void OnOfferWallClosed();

    // Set by the template.
    engine::Ref<engine::Button> claimObject;
    engine::Ref<engine::Text> watchVideoText;
    engine::Ref<engine::Image> watchVideoImage;
    engine::Ref<HomeMiddleSectionView> middleSectionView;
    float textScale = 1;  // the tile draws the texts' size tags at this scale
    bool canClaim = false;

protected:
    void OnDestroy() override;

private:
    void ShowOfferWallLook();
    void ClaimRewards();
    void OnUserRecord(std::optional<UserDetailsResponseModel> user);
    void SetCanClaim(bool value);
    void SetTileText(const std::string& text);

    engine::Subscription _videoWatched;
    engine::Subscription _offerWallClosed;
};

}  // namespace game
