// After a claim: the box reveal of a physical reward, the inventory badge and the counters.
#include "src/collection/album/AlbumView.h"
#include "src/collection/CardPanels.h"
#include "src/collection/rewards/CollectionRewardItem.h"
#include "src/collection/groups/CollectionView.h"
#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"

#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

AlbumView* AlbumOf(CollectionView* view) {
    engine::GameObject* parent = view ? view->gameObject().parent() : nullptr;
    return parent ? parent->GetComponentInParent<AlbumView>() : nullptr;
}

// A pack or box reward waits among the unopened packs: the album's inventory tab says so.
void ShowBadgeFor(CommonRewardType kind, CollectionView* view) {
    if (kind != CommonRewardType::Pack && kind != CommonRewardType::Box) return;
    AlbumView* album = AlbumOf(view);
    if (album && album->mExclamationMark) album->mExclamationMark->SetActive(true);
}

// The box opening, once its art is there.
void PlaceBox(CommonRewardType kind, engine::Ref<CollectionView> view) {
    CardPanels::StopSpinner();
    // The box is the store's; its close cannot be heard from here, so the badge shows with it.
    engine::Resources::Instantiate(CollectionRewardItem::BOX_PATH, CardPanels::TopCanvas());
    ShowBadgeFor(kind, view.get());
}

}  // namespace

void CollectionRewardItem::RevealInBox(const CollectionRewards& reward) {
    const CommonRewardType kind = reward.RewardType();
    GameManager* hub = GameManager::GetInstance();
    if (reward.image_url.empty() || !hub) return PlaceBox(kind, mCollectionView);
    hub->DownloadFile(reward.image_url, engine::DeviceFolders::TemporaryCache() + "/_subColPackReward",
                      mRewardRules.rule_id + "_subColPackReward", nullptr,
                      [kind, view = mCollectionView](std::shared_ptr<engine::Sprite>) { PlaceBox(kind, view); });
}

void CollectionRewardItem::ShowInventoryIcon() {
    if (!mRewardRules.rewards.empty()) ShowBadgeFor(mRewardRules.rewards.front().RewardType(), mCollectionView.get());
}

void CollectionRewardItem::GetUpdatedCounters() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    const std::string counterId = mGroupCounter ? mGroupCounter->_id : "";
    CardsAPI(api).GetCollectionAndSubCollectionCounter(
        [view = mCollectionView, refresh = mUpdateGroupCounter, counterId](bool success, std::vector<CollectionCounter>,
                                                                          std::vector<GroupCounter> groups) {
            if (!success || !view) return;
            if (AlbumView* album = AlbumOf(view.get())) album->groupCounter = groups;
            for (const GroupCounter& counter : groups)
                if (!counterId.empty() && counter._id == counterId && refresh) return refresh(counter);
        });
}

}  // namespace game
