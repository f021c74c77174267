#pragma once

#include "src/collection/groups/CollectionView.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/model/Album.h"
#include "src/model/CollectionCounters.h"
#include "src/model/NewCollection.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class AlbumYearScroll;

// The album scene's main screen: four tabs (collections, wish list, all cards, unopened packs),
// the year bar of albums, and the user's group counters that it merges into the shown groups.
class AlbumView : public MosvalBase {
public:
    // The bottom menu closes the album's sub-screen and puts the store's first tab back.
    MenuLeave LeaveForMenu(int subViews) override;
    static constexpr char NOTIFICATION_PREFERENCE[] = "ShowCollectionsNotifications";
    static constexpr char STARRED_PANEL_PATH[] = "Prefabs/Album/StarredPanel";
    static constexpr char ALL_CARDS_PANEL_PATH[] = "Prefabs/Album/CardsViewPanel";

    void SelectTab(int type);
    engine::Task GetCollection(std::string _albumId);
    void GetCounterForCollectionAndSubCollection();
    void GetCounterForDynamicCollectionAndSubCollection(const std::vector<UnlockedGroups>& groups,
                                                        const std::string& collID);
    void SubColectionCompletionDone(const std::string& collID, const std::string& groupID);
    void GetSubCollectionForCollectionId(const std::string& _id, bool isDelay);
    void AddCountersInSubCollection();
    void TapFirstCell();
    void DisableRedNotification();
    void ResetData();
    void OnAddSubView() override;
    void OnRemoveLastSubView() override;
    // The inventory badge follows the count: shown above 0.
    void SetInventoryPacksCount(int count);

    // Set by the template.
    engine::Ref<CollectionView> collectionView;
    engine::Ref<engine::RectTransform> tabSelectionTrans;
    std::array<engine::Ref<engine::Toggle>, 4> allTabs;
    engine::Ref<engine::GameObject> m_YearBar;
    engine::Ref<engine::GameObject> m_TabBar;
    engine::Ref<AlbumYearScroll> m_AlbumYearScroll;
    std::string albumCellItem = "Prefabs/Album/AlbumYearCell";
    std::string inventoryViewPanel = StoreTemplates::INVENTORY;
    engine::Ref<engine::GameObject> mExclamationMark;
    engine::Ref<engine::Text> mExclamationText;

    bool isTabSwitching = true;
    bool isTutorial = false;
    std::vector<NewCollection> collections;
    int mInventorPacksCount = 0;
    int percent = 0;
    std::string groupId;
    std::vector<GroupCounter> groupCounter;
    std::vector<Album> albums;
    std::vector<NewGroup> newGroups;
    float initialGlowPosition = -345;
    std::vector<NewCollection> _listCollection;
    std::vector<NewGroup> _listGroup;
    std::string prevId;
    engine::Ref<engine::GameObject> wishListViewPanel, allCardsViewPanel, inventoryPackPanel;
    bool delay = false;
    int currentTab = 0;
    int selectedTab = -1;  // the tab last selected; -1 lets the next selection run for any tab

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void LoadAlbums();
    void OnAlbums(bool success, std::vector<Album> list, bool isTimeout);
    void LoadTree();
    void OnTreeLoaded();
    void ReportReady();
    void ShowEmptyAlbum(bool showAlert);
    void SetData();
    void BuildYearBar();
    void DestroyTabPanels();
    void ShowCollectionsTab(bool show);
    void SlideTabMarker(int type);
    engine::Task TapFirstCellLater();

    bool _reported = false;
};

}  // namespace game
