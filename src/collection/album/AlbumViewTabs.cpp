// The album screen's tabs and its answers to the sub-screens above it.
#include "src/collection/album/AlbumView.h"
#include "src/core/services/Spinner.h"
#include "src/ui/ShownObject.h"

#include "src/collection/album/AlbumYearScroll.h"
#include "src/collection/lists/BookmarkView.h"
#include "src/collection/CardPanels.h"
#include "src/collection/lists/CardViewPanel.h"
#include "src/core/GameServices.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Toggle.h"

namespace game {

// SelectTab calls this before it makes the next panel, so at most one tab panel is kept; the
// references are cleared so that none points to a destroyed panel.
void AlbumView::DestroyTabPanels() {
    for (engine::Ref<engine::GameObject>* panel : {&wishListViewPanel, &allCardsViewPanel, &inventoryPackPanel}) {
        if (*panel) engine::Destroy(**panel);
        *panel = nullptr;
    }
}

void AlbumView::ShowCollectionsTab(bool show) {
    if (collectionView) collectionView->gameObject().SetActive(show);
    SetShown(m_YearBar, show);
}

// Needs a type within allTabs, which SelectTab has checked. Only x follows the toggle; the marker
// keeps its own height.
void AlbumView::SlideTabMarker(int type) {
    if (!tabSelectionTrans || !allTabs[type]) return;
    const float x = allTabs[type]->transform().localPosition().x;
    engine::Tweens::MoveAnchored(*tabSelectionTrans, {x, tabSelectionTrans->anchoredPosition().y}, 0.4f);
}

// Switches tabs in a fixed order: refuse, clear the old panel, record the choice, show the new
// content, move the marker. Nothing happens without a user, while on_boarding_v2 is 0, for an
// index outside 0 to 3, or for the tab already selected, whose panel is thus not rebuilt.
void AlbumView::SelectTab(int type) {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!user || user->on_boarding_v2 == 0) return;
    if (type < 0 || type >= static_cast<int>(allTabs.size())) return;
    if (type == selectedTab) return;
    Spinner::Current().StartOnTop();
    DestroyTabPanels();
    if (!allTabs[type] || !allTabs[type]->isOn()) return Spinner::Current().Stop();
    selectedTab = type;
    // Keeps a counter reply that is still on its way from running SetData behind another tab's
    // panel.
    if (type != 0) isTabSwitching = false;
    switch (type) {
        case 0:
            GetCounterForCollectionAndSubCollection();
            ShowCollectionsTab(true);
            Spinner::Current().Stop();
            // The reply to the request above may still be out, so the counters already held are
            // merged meanwhile.
            AddCountersInSubCollection();
            if (collectionView) collectionView->UnlockFromInventory(percent, groupId);
            DisableRedNotification();
            break;
        case 1:
            Spinner::Current().Stop();
            wishListViewPanel = engine::Resources::Instantiate(STARRED_PANEL_PATH, &gameObject());
            ShowCollectionsTab(false);
            break;
        case 2:
            ShowCollectionsTab(false);
            allCardsViewPanel = engine::Resources::Instantiate(ALL_CARDS_PANEL_PATH, &gameObject());
            if (auto* cards = allCardsViewPanel ? allCardsViewPanel->GetComponent<CardViewPanel>() : nullptr) {
                // The panel stops the spinner once its year bar has chosen the first album.
                cards->SetData(std::nullopt, {}, true, "", "", BookmarkView::ALL_CARDS, "");
                cards->SetAlbum(albums);
            } else {
                // Without a CardViewPanel nothing else here would stop the spinner started above.
                Spinner::Current().Stop();
            }
            break;
        // The range check leaves only tab 3 for this branch.
        default:
            ShowCollectionsTab(false);
            Spinner::Current().Stop();
            inventoryPackPanel = engine::Resources::Instantiate(inventoryViewPanel, &gameObject());
            SetShown(inventoryPackPanel, true);
            break;
    }
    SlideTabMarker(type);
}

void AlbumView::OnAddSubView() {
    ShowCollectionsTab(false);
    SetShown(m_TabBar, false);
}

void AlbumView::OnRemoveLastSubView() {
    ResetData();
    GetCounterForCollectionAndSubCollection();
    AddCountersInSubCollection();
    SetShown(m_YearBar, true);
}

// Returns to the first tab without SelectTab: the toggle is set silently and the marker jumps
// without a tween. selectedTab becomes -1 so that the next selection runs even for the tab chosen
// before.
void AlbumView::ResetData() {
    if (tabSelectionTrans) tabSelectionTrans->SetAnchoredPosition({initialGlowPosition, tabSelectionTrans->anchoredPosition().y});
    ShowCollectionsTab(true);
    SetShown(m_TabBar, true);
    selectedTab = -1;
    if (allTabs[0]) allTabs[0]->SetIsOnWithoutNotify(true);
    DisableRedNotification();
    if (collectionView) collectionView->CheckForUnlockSubCollection(percent, groupId);
}

}  // namespace game
