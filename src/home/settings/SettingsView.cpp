/*
 * Fits the settings list to the current user when the screen starts, and hides the list while a
 * sub-screen covers it. The row references it uses are filled by the template, and a missing one
 * is skipped.
 */
#include "src/home/settings/SettingsView.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/home/settings/SettingsTableView.h"

#include "engine/core/GameObject.h"

namespace game {

void SettingsView::Start() {
    MosvalBase::Start();
    AnalyticsManager::FirePage("SETTINGS", "");
    AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", "Settings"}});
    if (const UserDetailsResponseModel* user = GameServices::Current().user()) userdetails = *user;
    // Without a user record the source is empty, which counts as not a guest: the log-out row
    // shows and the promo code row is hidden.
    const std::string source = userdetails ? userdetails->source : "";
    if (SettingsTableView* list = settingsTableView.get()) {
        if (list->guestUser) list->guestUser->SetActive(source == "Guest");
        if (list->accountObject) list->accountObject->SetActive(source != "Guest");
        // This only ever hides the row. Guests keep it, and a tap gives them the onboarding alert.
        if (list->changePasswordObject && source == "Social") list->changePasswordObject->SetActive(false);
        if (list->referFriendObject) list->referFriendObject->SetActive(false);
        if (list->redeemPromoCodeObject) list->redeemPromoCodeObject->SetActive(userdetails && userdetails->enable_promocode);
    }
    if (SceneHandler) SceneHandler->OnSceneLoaded();
    AnalyticsManager::FireActivity("Settings");
}

void SettingsView::OnAddSubView() {
    MosvalBase::OnAddSubView();
    if (settingsTableView) settingsTableView->gameObject().SetActive(false);
}

void SettingsView::OnRemoveLastSubView() {
    MosvalBase::OnRemoveLastSubView();
    if (settingsTableView) settingsTableView->gameObject().SetActive(true);
}

}  // namespace game
