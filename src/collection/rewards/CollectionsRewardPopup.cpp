/*
 * Fills the reward pop-up with one row per rule of a group and empties it again when it is hidden.
 * SetRewardsData adds rows and clears none; OnDisable does the clearing, so the pop-up is meant to
 * be filled once per showing.
 */
#include "src/collection/rewards/CollectionsRewardPopup.h"

#include "src/collection/rewards/CollectionRewardItem.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

namespace game {

void CollectionsRewardPopup::SetRewardsData(const NewGroup& group, const std::optional<GroupCounter>& counter,
                                            CollectionView* view, RefreshCallback refresh) {
    if (mButtonText) mButtonText->SetText("OKAY");
    if (!mRewardsScroll) return;
    for (const CollectionRewardsRules& rule : group.rules) {
        engine::GameObject* row = engine::Resources::Instantiate(ROW_PATH, &mRewardsScroll->gameObject());
        auto* item = row ? row->GetComponent<CollectionRewardItem>() : nullptr;
        // A rule whose row can't be made is skipped, and the rest still get theirs.
        if (!item) continue;
        row->transform().SetLocalScale({1, 1, 1});
        item->popup = this;
        item->LoadCellData(group, rule, view, counter, refresh);
    }
}

// Hiding is enough: it leads to OnDisable, which removes the rows, and the pop-up itself stays for
// the next showing.
void CollectionsRewardPopup::OnOkayButtonClicked() {
    gameObject().SetActive(false);
}

void CollectionsRewardPopup::OnDisable() {
    if (!mRewardsScroll) return;
    for (const auto& row : mRewardsScroll->gameObject().children()) {
        row->SetActive(false);
        engine::Destroy(*row);
    }
}

}  // namespace game
