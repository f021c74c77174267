// After a claim: the box reveal of a physical reward, the inventory badge and the counters.
#include "src/collection/album/AlbumView.h"
#include "src/collection/CardPanels.h"
#include "src/collection/rewards/CollectionRewardItem.h"
#include "src/collection/groups/CollectionView.h"
#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/PackReveal.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/core/cards/CardsAPI.h"

#include "engine/device/DeviceFolders.h"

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

}  // namespace

// The store's reward box, once its art is there; done marks the inventory tab when the box closes.
void CollectionRewardItem::PlaceBox(CommonRewardType kind, std::shared_ptr<engine::Sprite> art, std::function<void()> done) {
    Spinner::Current().Stop();
    PackReveal* reveal = Offered<PackReveal>();
    engine::GameObject* canvas = CardPanels::TopCanvas();
    if (!reveal || !canvas) return;
    reveal->ShowRewardBox(*canvas, kind, std::move(art), std::move(done));
}

void CollectionRewardItem::RevealInBox(const CollectionRewards& reward) {
    const CommonRewardType kind = reward.RewardType();
    // Without a picture the box opens at once with its own art, and nothing waits for it.
    if (reward.image_url.empty()) return PlaceBox(kind, nullptr, nullptr);
    MediaCache::Current().DownloadFile(reward.image_url, engine::DeviceFolders::TemporaryCache() + "/_subColPackReward",
                      mRewardRules.rule_id + "_subColPackReward", nullptr,
                      [kind, view = mCollectionView](std::shared_ptr<engine::Sprite> art) {
                          PlaceBox(kind, std::move(art), [kind, view] { ShowBadgeFor(kind, view.get()); });
                      });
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
