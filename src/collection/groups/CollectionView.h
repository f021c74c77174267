#pragma once

#include "src/collection/groups/GroupUnlockRules.h"
#include "src/model/NewCollection.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class CollectionGroupCell;
class CollectionsRewardPopup;

// The collections tab: two collection grids and two group grids that take turns on screen,
// each new list sliding in over the old one; it flips the group tiles' progress display and
// runs the album screen's unlock checks over the tiles on screen.
class CollectionView : public engine::Behaviour {
public:
    static constexpr char COLLECTION_CELL_PATH[] = "Prefabs/Album/CollectionCell";

    void SetDataForCollection(const std::vector<NewCollection>& list);
    void SetDataForGroup(const std::vector<NewGroup>& list, bool isDelay);
    void DisableCollectionTableView();
    void EnableCollectionTableView();
    void EnableGroupTableView();
    void CheckForUnlockSubCollection(int percent, const std::string& groupId);
    void UnlockFromInventory(int percent, const std::string& groupId);
    void OnSearchEnter(const std::string& value);

    // The collection grid on screen moves faster than a tap allows.
    bool IsCollectionGridMoving() const;
    // The group tiles of the grid on screen, in child order.
    std::vector<CollectionGroupCell*> GroupTilesOnScreen() const;

    // Raised at each flip of the tiles' progress display: 5 s after the view starts, then every 3 s.
    engine::Event<bool> GroupToggleAction;
    UnlockRequestGate unlockGate;  // shared by the tiles and the album screen

    // Set by the template.
    engine::Ref<engine::GameObject> collectiontTabViews, m_HideCollectionTabViews;
    engine::Ref<engine::GameObject> groupTabViews, m_HideGroupTabViews;
    engine::Ref<engine::RectTransform> collectionContent, hideCollectionContent;
    engine::Ref<engine::RectTransform> groupContent, hideGroupContent;
    engine::Ref<engine::GameObject> noCollectionObject;
    engine::Ref<engine::GameObject> noSubCollection;
    engine::Ref<engine::GameObject> noMatchFound;
    engine::Ref<CollectionsRewardPopup> mCollectionsRewardPopup;

    std::vector<NewCollection> items;
    std::vector<NewGroup> groupItems;
    std::optional<std::vector<NewCollection>> searchedItems;
    std::vector<NewCollection> allItems;
    bool viewLoaded = false;
    bool isHideSubCollection = false;
    bool isHideCollection = false;
    float hideValue = 2000;
    float toggletime = 5;
    float _duration = 0.3f;
    bool togglevalue = false;
    bool isLoded = true;
    float delay = 0.3f;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void FillCollections(engine::RectTransform* content, const std::vector<NewCollection>& list);
    void FillGroups(engine::RectTransform* content, const std::vector<NewGroup>& list);
    static void Slide(engine::GameObject* holder, float x, float seconds);
    static void PlaceAt(engine::GameObject* holder, float x, const engine::GameObject* keepYOf);
};

}  // namespace game
