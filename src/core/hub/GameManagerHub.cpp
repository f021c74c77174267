/*
 * Holds the hub's setters for the objects it works with and passes calls on to the top bar, sound,
 * analytics and navigation. The top bar is looked up afresh for each call through the UI manager
 * and its navigation controller, so no pointer to an old scene's bar is kept. Where the bar or the
 * sound player is absent, the call does nothing.
 */
#include "src/core/hub/GameManager.h"

#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/DataHandler.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/platform/PlaySoundManager.h"

#include "engine/anim/Animator.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"

namespace game {

APIHandler* GameManager::GetAPIHandler() { return apiHandler.get(); }

void GameManager::SetAPIHandler(APIHandler* api) { apiHandler = api; }

// Takes ownership, and the previous handler is let go. Pointers obtained from HeldUser must not be
// kept across this call.
void GameManager::SetDataHandler(std::unique_ptr<DataHandler> data) { dataHandler = std::move(data); }

void GameManager::SetSoundManager(std::unique_ptr<PlaySoundManager> player) { soundManager = std::move(player); }

void GameManager::SetHttpClientFactory(std::function<std::unique_ptr<engine::HttpClient>()> factory) {
    httpClientFactory = std::move(factory);
}

void GameManager::InvokeUpdateXP(float delay) {
    engine::Invoke(*this, "UpdateXP", delay, [this] { UpdateXP(); });
}

void GameManager::RaiseCounterPercentage() { CollectionCache::Current().OnCounterPercentage.Raise(); }

// The action is queued, so the caller must not count on its having run when this returns.
void GameManager::PostToMainThread(std::function<void()> action) { MainThreadQueue::Enqueue(std::move(action)); }

namespace {

// The top bar of the current scene; null when there is none.
TopPanel* TopBar() {
    // Each link of the chain may be missing, so each is checked before the next is followed.
    UIManager* ui = UIManager::Instance();
    NavigationController* navigation = ui ? ui->UINatigationController() : nullptr;
    return navigation ? navigation->topPanel.get() : nullptr;
}

// An image that is unset or already gone is skipped, so a bar with some of its images still gets
// the others coloured.
void Paint(const engine::Ref<engine::Image>& image, engine::Color colour) {
    if (image) image->SetColor(colour);
}

}  // namespace

void GameManager::StartCoinsAnimation(int coinsToAdd, int coinsTotalCount, bool isCoinsDeduction) {
    TopPanel* bar = TopBar();
    if (!bar) return;
    // The amounts are stored before the trigger is set, so the animation it starts finds the new
    // values. They are stored even when the bar has no animator.
    bar->coinsToAdd = coinsToAdd;
    bar->coinsTotalCount = coinsTotalCount;
    bar->isCoinsDeduction = isCoinsDeduction;
    if (bar->animator) bar->animator->SetTrigger(TopPanel::DAILY_START_TRIGGER);
}

void GameManager::SetXPMove() {
    if (TopPanel* bar = TopBar()) bar->SetXPMove();
}

void GameManager::StartLevelUp(const std::optional<engine::Color>& levelColor) {
    TopPanel* bar = TopBar();
    if (!bar) return;
    // The animation plays with or without a colour; the colour affects just the four images below.
    if (bar->animator) bar->animator->SetTrigger(TopPanel::LEVEL_UP_TRIGGER);
    // Without a colour the images keep the tint they have.
    if (!levelColor) return;
    Paint(bar->level_UpCircle, *levelColor);
    Paint(bar->levelFillGlow, *levelColor);
    Paint(bar->levelMaskImage, *levelColor);
    Paint(bar->levelProgressBar, *levelColor);
}

void GameManager::SetLevelFill() {
    if (TopPanel* bar = TopBar()) bar->SetLevelFill();
}

void GameManager::PlaySound(ESoundEffect effect) {
    // Before a sound manager is set, effects are skipped silently.
    if (soundManager) soundManager->PlaySound(effect);
}

void GameManager::FireAnalyticsEvent(const std::string& eventName, const nlohmann::ordered_json& parameters) {
    AnalyticsManager::FireAnalyticsEvent(eventName, parameters);
}

void GameManager::SendPushPayload(const std::string& json) const { AnalyticsManager::SendPushPayload(json); }

SceneController* GameManager::GetSceneController() const { return NavigationServices::Current().sceneController(); }

SceneHandler* GameManager::GetSceneHandler() const { return NavigationServices::Current().GetSceneHandler(); }

}  // namespace game
