/*
 * Runs the default show and hide of a screen and supplies the fallback answers to the navigation
 * hooks. Show activates the object and blocks input, then a coroutine waits a frame and
 * OnShowFinished marks the screen visible, calls back and lets input in. Hide runs the reverse
 * path and ends with the object inactive. A subclass can replace the animation alone, provided it
 * still ends in the matching finish method.
 */
#include "src/core/navigation/BaseView.h"

#include "src/core/navigation/UIManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/chrome/ChromeQueries.h"
#include "src/core/chrome/TabBarAnimationHandler.h"
#include "src/core/seams/ScreenOffers.h"

namespace game {

void BaseView::Show() {
    if (parentObject) parentObject->SetActive(true);
    if (canvasGroup) canvasGroup->SetInteractable(false);
    // The explicit template argument selects the overload that starts ShowAnimation; a plain
    // Show() here would call itself without end.
    Show<BaseView>();
}

void BaseView::Show(ViewCallback onShown) {
    // Stored before the show starts and not cleared afterwards, so a later Show() without
    // arguments calls it again.
    OnShown = std::move(onShown);
    Show();
}

engine::Task BaseView::ShowAnimation() {
    co_await engine::NextFrame{};
    OnShowFinished();
}

void BaseView::OnShowFinished() {
    IsVisible = true;
    // The callback sees IsVisible already true, but input is still blocked until it returns.
    if (OnShown) OnShown(*this);
    if (canvasGroup) canvasGroup->SetInteractable(true);
}

void BaseView::Hide() { Hide<BaseView>(); }

void BaseView::Hide(ViewCallback onHidden) {
    OnHidden = std::move(onHidden);
    Hide();
}

engine::Task BaseView::HideAnimation() {
    co_await engine::NextFrame{};
    OnHideFinished();
}

void BaseView::OnHideFinished() {
    if (parentObject) parentObject->SetActive(false);
    IsVisible = false;
    // Runs with the object already inactive. The canvas group stays non-interactive until the next
    // show finishes.
    if (OnHidden) OnHidden(*this);
}

void BaseView::OnDismissedSubviews(const std::any&) {}
MenuLeave BaseView::LeaveForMenu(int) { return MenuLeave::Switch(); }

MenuLeave BaseView::BackUnlessBusy(int subViews) {
    // Tested before the busy check, so with no sub-screen open the menu switches even while a
    // screen is busy.
    if (subViews == 0) return MenuLeave::Switch();
    if (ChromeQueries::IsScreenBusy()) return MenuLeave::Stay();
    if (UIManager* ui = UIManager::Instance()) ui->BackToPreviousScreen();
    return MenuLeave::Switch();
}

MenuLeave BaseView::BackToFirstStoreTab(int subViews) {
    if (subViews > 0)
        if (UIManager* ui = UIManager::Instance()) ui->BackToPreviousScreen();
    StoreScreen* store = Offered<StoreScreen>();
    // A missing store or tab bar skips only the reset; the menu switches all the same.
    if (TabBarAnimationHandler* bar = store ? store->MainScreenTabBar() : nullptr) bar->ResetToFirstTab();
    return MenuLeave::Switch();
}

TopBarLeft BaseView::BackOrSettingsUnlessBusy(int subViews) {
    return ChromeQueries::IsScreenBusy() ? TopBarLeft::Nothing() : TopBarLeft::BackOrSettings(subViews);
}

void BaseView::OnRemoveLastSubView() {}
void BaseView::OnAddSubView() {}
void BaseView::UpdateTopBar(TopPanel*) {}
void BaseView::OnViewDidReload(const OptionalTable&) {}
OptionalTable BaseView::OnViewDidUnload() { return std::nullopt; }
void BaseView::LoadingAnimationCompleted() {}

NavigationController* BaseView::UINavigationController() const {
    return _navigationOwner ? _navigationOwner->UINatigationController() : nullptr;
}

void BaseView::SetUINavigationController(UIManager* owner) { _navigationOwner = owner; }

void BaseView::Start() {}

// An override has to call this one, since Show and Hide switch the object through parentObject,
// which is set here.
void BaseView::Awake() {
    parentObject = &gameObject();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
}

void BaseView::OnDestroy() {
    // Stops a show or hide still waiting for its frame from finishing on a destroyed view.
    engine::CancelInvoke(*this);
    engine::StopAllCoroutines(*this);
}

}  // namespace game
