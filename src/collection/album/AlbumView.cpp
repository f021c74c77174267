/*
 * Opens the album scene in a chain of asynchronous steps and keeps the lists the collections tab
 * shows. Start asks for the albums, their reply asks for the collection tree, and the tree's
 * arrival builds the year bar and later taps its first cell. A choice in that bar runs
 * GetCollection, which fills _listCollection and _listGroup; SetData copies them, adds the
 * counters, sorts and hands them to collectionView. Callbacks test their engine::Ref to the view
 * first, because a reply can arrive after the view is gone.
 */
#include "src/collection/album/AlbumView.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/seams/PackReveal.h"
#include "src/core/services/CollectionCache.h"

#include "src/collection/album/AlbumYearScroll.h"
#include "src/collection/CardPanels.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/services/Spinner.h"
#include "src/model/AlbumOrders.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandler.h"
#include "src/core/mediacache/CollectionTreeAPI.h"
#include "src/core/chrome/TabBarAnimationHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/seams/ScreenOffers.h"

#include "engine/anim/Tweens.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

HubCollectionCache* Tree() {
    return CollectionCache::Current().Held();
}

}  // namespace

MenuLeave AlbumView::LeaveForMenu(int subViews) { return BackToFirstStoreTab(subViews); }

void AlbumView::Awake() {
    MosvalBase::Awake();
    DisableRedNotification();
}

void AlbumView::DisableRedNotification() {
    engine::Preferences::Instance().SetInt(NOTIFICATION_PREFERENCE, 0);
    game::SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    if (scene && scene->topPanel) scene->topPanel->SetNotificationIcon(false);
}

void AlbumView::OnEnable() {
    // The store counts the user's unopened packs; without it the badge waits for a count from outside.
    OwnedPacks* packs = Offered<OwnedPacks>();
    if (!packs) return;
    packs->CountOwnedPacks([self = engine::Ref(this)](bool success, int count) {
        if (self && success) self->SetInventoryPacksCount(count);
    });
}

void AlbumView::SetInventoryPacksCount(int count) {
    mInventorPacksCount = count;
    if (mExclamationMark) mExclamationMark->SetActive(count > 0);
    if (mExclamationText) mExclamationText->SetText(std::to_string(count));
}

void AlbumView::Start() {
    MosvalBase::Start();
    SceneController* scenes = NavigationServices::Current().sceneController();
    if (const int* tab = scenes && scenes->Data ? TableValue<int>(scenes->Data->data, SceneController::LOAD_TAB) : nullptr)
        currentTab = *tab;
    // Makes the first album choice wait for the counters before it is shown; SetData clears it
    // once there is a collection to show.
    delay = true;
    LoadAlbums();
}

void AlbumView::LoadAlbums() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return ShowEmptyAlbum(false);
    CollectionTreeAPI(api).GetAlbums("", "100", 0, [self = engine::Ref(this)](bool success, std::vector<Album> list, bool isTimeout) {
        if (self) self->OnAlbums(success, std::move(list), isTimeout);
    });
}

void AlbumView::OnAlbums(bool success, std::vector<Album> list, bool isTimeout) {
    // No list: the scene still opens, on the empty album. A server's refusal has shown its own
    // alert already; a reply that never came offers RELOAD.
    if (!success) return ShowEmptyAlbum(isTimeout);
    albums = std::move(list);
    AlbumOrders::SortAlbums(albums);
    LoadTree();
}

void AlbumView::LoadTree() {
    CollectionCache::Current().GetCollection(HubCollectionCache::ALL_ALBUMS_ID, [self = engine::Ref(this)] {
        if (self) self->OnTreeLoaded();
    });
}

// The load reports no result, so the held tree itself is the test: a null or empty one counts as a
// failed load and offers a reload.
void AlbumView::OnTreeLoaded() {
    HubCollectionCache* tree = Tree();
    if (!tree || tree->allCollections.empty()) return ShowEmptyAlbum(true);
    BuildYearBar();
    ReportReady();
}

// Success, failure and a reload can all end here, yet the scene handler must hear of the loading
// once, so _reported lets only the first call through.
void AlbumView::ReportReady() {
    if (_reported) return;
    _reported = true;
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

void AlbumView::ShowEmptyAlbum(bool showAlert) {
    Spinner::Current().Stop();
    ReportReady();
    if (collectionView && collectionView->noCollectionObject) collectionView->noCollectionObject->SetActive(true);
    if (showAlert)
        ShowTimeoutAlert([self = engine::Ref(this)] {
            if (!self) return;
            Spinner::Current().StartOnTop();
            self->LoadAlbums();
        });
}

void AlbumView::BuildYearBar() {
    if (m_AlbumYearScroll) m_AlbumYearScroll->Build(*this, albums, albumCellItem);
    if (currentTab >= 0 && currentTab < static_cast<int>(allTabs.size()) && allTabs[currentTab]) {
        // SelectTab refuses a tab whose toggle is off, so the toggle goes on first, and silently,
        // so that a listener on it does not select the tab as well.
        allTabs[currentTab]->SetIsOnWithoutNotify(true);
        SelectTab(currentTab);
    }
    if (m_AlbumYearScroll) m_AlbumYearScroll->ShiftContentToStartPosition(albums);
    engine::StartCoroutine(*this, TapFirstCellLater());
}

engine::Task AlbumView::TapFirstCellLater() {
    co_await engine::Seconds{0.7f};
    TapFirstCell();
}

void AlbumView::TapFirstCell() {
    if (m_AlbumYearScroll) m_AlbumYearScroll->TapFirstCell();
    Spinner::Current().Stop();
}

// Takes the id by value because the coroutine is suspended for 0.2 s and must not depend on the
// caller's string.
engine::Task AlbumView::GetCollection(std::string _albumId) {
    Spinner::Current().StartOnTop();
    co_await engine::Seconds{0.2f};
    HubCollectionCache* tree = Tree();
    if (!tree || tree->allCollections.empty()) {
        // With no tree to read, LoadTree starts over and, once it has one, rebuilds the bar and
        // taps its first cell, which leads back here.
        LoadTree();
        co_return;
    }
    _listCollection.clear();
    for (const NewCollection& c : tree->allCollections)
        if (c.album_id == _albumId) _listCollection.push_back(c);
    _listGroup = tree->allgroups;
    // Lets the counter reply go on to SetData; SelectTab turns this off for the other tabs.
    isTabSwitching = true;
    if (delay) GetCounterForCollectionAndSubCollection();
    else SetData();
}

void AlbumView::SetData() {
    collections.clear();
    newGroups.clear();
    if (collectionView) collectionView->DisableCollectionTableView();
    collections = _listCollection;
    newGroups = _listGroup;
    // Must come before the groups are picked below, since they are copied out of newGroups with
    // their counts.
    AddCountersInSubCollection();
    AlbumOrders::SortCollections(collections);
    // A counter reply requested by the first tab can get here before an album was chosen; the
    // empty list then leaves delay set for the real first load.
    if (!collections.empty()) {
        GetSubCollectionForCollectionId(collections.front()._id, delay);
        delay = false;
    }
    if (collectionView) collectionView->SetDataForCollection(collections);
    AnalyticsManager::FirePage("COLLECTIONS", "");
    AnalyticsManager::FireActivity("Collections");
    Spinner::Current().Stop();
}

// Picks the groups of one collection out of newGroups, which holds those of the whole tree. prevId
// remembers the last id, so a second call with it changes nothing: c1, c2, c2 fills the group view
// twice.
void AlbumView::GetSubCollectionForCollectionId(const std::string& _id, bool isDelay) {
    if (_id == prevId) return;
    prevId = _id;
    std::vector<NewGroup> groups;
    for (const NewGroup& g : newGroups)
        if (g.collection_id == _id) groups.push_back(g);
    AlbumOrders::SortGroups(groups);
    if (collectionView) collectionView->SetDataForGroup(groups, isDelay);
}

}  // namespace game
