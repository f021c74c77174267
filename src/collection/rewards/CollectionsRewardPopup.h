/*
 * Declares the reusable pop-up that lists a group's rewards: SetRewardsData fills it, the okay
 * button hides it and hiding drops the rows.
 */
#pragma once

#include "src/model/CollectionCounters.h"
#include "src/model/NewCollection.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace game {

class CollectionView;

// The list of a group's completion rewards, one row per rule.
class CollectionsRewardPopup : public engine::Behaviour {
public:
    // Key shared by the row's template registration and SetRewardsData; both must use this
    // constant.
    static constexpr char ROW_PATH[] = "Prefabs/Album/CollectionRewardItem";
    using RefreshCallback = std::function<void(const GroupCounter&)>;

    // The view, counter and refresh callback are passed on to each row, and the pop-up keeps none
    // of them.
    void SetRewardsData(const NewGroup& group, const std::optional<GroupCounter>& counter, CollectionView* view,
                        RefreshCallback refresh);
    void OnOkayButtonClicked();

    // Set by the template.
    engine::Ref<engine::Text> mButtonText;
    // The scrolled content that parents the rows. While it is null, no rows are made or removed.
    engine::Ref<engine::RectTransform> mRewardsScroll;

protected:
    void OnDisable() override;
};

}  // namespace game
