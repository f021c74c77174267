#pragma once

#include "src/model/CollectionCounters.h"
#include "src/model/Card.h"
#include "src/model/NewCollection.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AlbumView;
class CollectionView;

// A group (sub-collection) tile: its completion, flipping between percent and fraction, its
// lock and its reward state; a tap opens the group's cards, the reward button its rewards.
class CollectionGroupCell : public TableViewCell {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Album/CollectionGroupCell";
    static constexpr char CARDS_PANEL_PATH[] = "Prefabs/Album/CardsViewPanel";

    void Load(const NewGroup& item);
    // true: the fraction "3/8"; false: the percent.
    void Toggel(bool value);
    void TapAction();
    void AnimationCompleteTrigger();
    void CallAllUserAPI(std::vector<MetaCards> needCards);
    void OnCollectionRewardClicked();
    void UpdateGroupCounter(const GroupCounter& counter);

    // Unlocks: the tile-load decision, and the request for this tile's group.
    void FindGroupsToUnlock();
    void UnlockSubCollection();
    void UpdateLockStatus() { UnlockSubCollection(); }

    // Set by the template.
    engine::Ref<CollectionView> m_CollectionView;
    engine::Ref<engine::GameObject> shineObject;
    engine::Ref<engine::Text> totalPercentageText;
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Text> collectionNameText;
    engine::Ref<engine::GameObject> m_LockPanel;
    engine::Ref<engine::GameObject> mClaimButton;
    engine::Ref<engine::GameObject> mRewardButton;
    engine::Ref<engine::GameObject> mClaimedTick;
    engine::Ref<engine::GameObject> mTimerIcon;
    engine::Ref<engine::Image> mRewardButtonImage;
    engine::Color mRewardButtonDisabled;
    engine::Color mRewardButtonActive;

    std::vector<std::string> toUnlockSubCollectionName;
    std::vector<NewGroup> _unlockSubCollection;
    float percentage = 0;
    NewCollection collection;
    std::optional<NewGroup> Item;
    std::optional<GroupCounter> groupCounter;
    int totalExpiredCount = 0;
    std::string description;
    std::vector<Card> need;  // the group's missing cards, for the card panel

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AlbumView* Album() const;
    bool OnboardingDone() const;
    std::optional<GroupCounter> CounterFromAlbum() const;
    void RewardStatePass();
    void OpenGroup();
    void OpenCardPanel(const std::vector<MetaCards>& needCards, const std::vector<Card>& owned);
    void OnUnlockReply(bool success);

    void JoinToggle();

    engine::Subscription _toggle;
    bool _joined = false;
};

}  // namespace game
