#pragma once

#include "src/collection/rewards/CollectionRewardRules.h"
#include "src/collection/rewards/CollectionsRewardPopup.h"
#include "src/model/CollectionCounters.h"
#include "src/model/NewCollection.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Button;
class Sprite;
class Image;
class Text;
}  // namespace engine

namespace game {

// One rule of the reward pop-up: the reward, its two lines and its state (claimed, claimable,
// or waiting with a countdown), with the claim.
class CollectionRewardItem : public engine::Behaviour {
public:
    void LoadCellData(const NewGroup& item, const CollectionRewardsRules& rules, CollectionView* view,
                      const std::optional<GroupCounter>& counter, CollectionsRewardPopup::RefreshCallback refresh);
    void OnClaimButtonClicked();
    void SetTimer();
    void GetUpdatedCounters();
    void ShowInventoryIcon();

    // Set by the template.
    engine::Ref<engine::Image> mRewardIcon;
    engine::Ref<engine::Text> mRewardTitle, mRewardDescription, mRewardDescription2, mRewardTimer, mClaimButtonText;
    engine::Ref<engine::Button> mRewardIconButton, mClaimButton;
    engine::Ref<engine::GameObject> mClaimFrame, mTickMark, mTimer;
    engine::Ref<CollectionsRewardPopup> popup;

    NewGroup mItem;
    CollectionRewardsRules mRewardRules;
    engine::Ref<CollectionView> mCollectionView;
    std::optional<GroupCounter> mGroupCounter;
    CollectionsRewardPopup::RefreshCallback mUpdateGroupCounter;
    bool isClicked = false;
    bool Is_claimed = false;
    bool Can_claim = false;
    std::optional<RewardCountdown> countdown;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Back from the background the countdown starts again from the server clock: no ticks ran meanwhile.
    void RestartCountdown();
    void CountDown();
    void ShowCountdown();
    void OnClaimReply(bool success, int status);
    void RevealInBox(const CollectionRewards& reward);
    static void PlaceBox(CommonRewardType kind, std::shared_ptr<engine::Sprite> art, std::function<void()> done);

    engine::Subscription _resume;
};

}  // namespace game
