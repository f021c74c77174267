/*
 * Switches the six tabs of the social screen and restores the right one when sub-screens close.
 * SelectTab is the way in: it refuses chat tabs to a blocked viewer, then hands the content to
 * ShowTab and the selection marker to MoveMarker. ShowTab records currentTab; OnAddSubView copies
 * it to prevTab, and OnRemoveLastSubView selects that tab again once the last sub-screen is gone.
 */
#include "src/core/services/PopUps.h"
#include "src/social/SocialView.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/social/chat/ChatListViewController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Toggle.h"

// The social screen's tabs: switching, the markers and the return from sub-screens.
namespace game {

namespace {

// Indexed by tab number, so the order must follow SocialTab; SelectTab's check for 0 to 5 keeps
// the index in bounds.
constexpr const char* TAB_PAGES[] = {"USERS", "FRIENDS", "FOLLOWERS", "FOLLOWING", "PRIVATE_CHAT", "FORUM"};
constexpr float MARKER_SLIDE = 0.2f;

bool IsChatTab(int type) { return type == 4 || type == 5; }

}  // namespace

void SocialView::SelectTab(int type) {
    if (type < 0 || type > 5) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    const UserDetailsResponseModel* own = GameServices::Current().user();
    // A blocked viewer is sent back to the tab still held in currentTab. On tab 1, a tap on 5
    // turns toggle 1 on again, sets type to 1 and shows that tab anew; if the current tab is
    // itself a chat tab, nothing more happens. Without user details no block applies.
    if (IsChatTab(type) && own && own->is_chat_blocked == 1) {
        if (AlertViewController* alerts = PopUps::Current().Alerts())
            alerts->CreateAlert(
                "Warning",
                "Chat privileges have been deactivated by the administrator. Please contact support for further assistance.",
                AlertType::Information, {"OK"}, {});
        const int current = static_cast<int>(currentTab);
        if (static_cast<std::size_t>(current) < allTabs.size() && allTabs[current])
            allTabs[current]->SetIsOnWithoutNotify(true);
        if (IsChatTab(current)) return;
        type = current;
    }
    if (noData) noData->SetActive(false);
    // A tab whose toggle exists but is off is ignored, so code that selects a tab itself must turn
    // the toggle on first, as OnRemoveLastSubView does.
    if (static_cast<std::size_t>(type) < allTabs.size() && allTabs[type] && !allTabs[type]->isOn()) return;
    ShowTab(static_cast<SocialTab>(type));
    if (type == static_cast<int>(SocialTab::PrivateChat) && chatviewcontroller) chatviewcontroller->LoadRecentChat();
    AnalyticsManager::FirePage(TAB_PAGES[type], "");
    if (type == static_cast<int>(SocialTab::Friends)) AnalyticsManager::FireActivity("Friends");
    MoveMarker(type);
}

// The tab's content alone is active; a user list loads each time it becomes active.
void SocialView::ShowTab(SocialTab type) {
    currentTab = type;
    for (std::size_t i = 0; i < tabViews.size(); ++i)
        if (tabViews[i]) tabViews[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
    const bool counted = type == SocialTab::Friends || type == SocialTab::Followers || type == SocialTab::Following;
    SetBadge(totalFriendsCount, counted);
    if (guidelinesButton) guidelinesButton->SetActive(IsChatTab(static_cast<int>(type)));
}

void SocialView::MoveMarker(int type) {
    // Tabs 0 to 3 share the top marker, 4 and 5 the bottom one. For tab 5 the top marker is hidden
    // and the bottom one slides to toggle 5's x, keeping its own y.
    const bool upper = type < 4;
    engine::Ref<engine::GameObject> shown = upper ? topTabSelectionTrans : bottomTabSelectionTrans;
    engine::Ref<engine::GameObject> hidden = upper ? bottomTabSelectionTrans : topTabSelectionTrans;
    if (hidden) hidden->SetActive(false);
    if (!shown) return;
    shown->SetActive(true);
    if (static_cast<std::size_t>(type) >= allTabs.size() || !allTabs[type]) return;
    const float x = allTabs[type]->transform().anchoredPosition().x;
    engine::RectTransform& marker = shown->transform();
    engine::Tweens::MoveAnchored(marker, {x, marker.anchoredPosition().y}, MARKER_SLIDE);
}

void SocialView::OnAddSubView() {
    prevTab = currentTab;
    if (basePanel) basePanel->SetActive(false);
}

void SocialView::OnRemoveLastSubView() {
    UIManager* ui = UIManager::Instance();
    // With other sub-screens still open the base panel stays hidden; a missing UIManager counts as
    // none open.
    if (ui && ui->GetSubViewCount() > 0) return;
    if (basePanel) basePanel->SetActive(true);
    const int type = static_cast<int>(prevTab);
    // Set without notifying, so that the change does not itself trigger a selection beside the
    // SelectTab call below.
    if (static_cast<std::size_t>(type) < allTabs.size() && allTabs[type]) allTabs[type]->SetIsOnWithoutNotify(true);
    // Re-activated so that a user list reloads from its first page.
    if (static_cast<std::size_t>(type) < tabViews.size() && tabViews[type]) tabViews[type]->SetActive(false);
    SelectTab(type);
}

}  // namespace game
