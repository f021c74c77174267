/*
 * Runs the pack and coin lists from the panel's side: SetData takes over the items, the grid is
 * told to rebuild from them, and the close action destroys the pop-up. The panel owns the vectors
 * its grid points into, so each replacement has to be followed by a grid update.
 */
#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/core/chrome/ChromeQueries.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/store/coins/CoinBundleTexts.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/cells/StoreGrids.h"
#include "src/store/brands/StoreListPanels.h"
#include "src/store/packs/StorePackScrollView.h"

#include "engine/core/World.h"

namespace game {

// Unlike the coin panel's SetData, this leaves the grid alone; call UpdateGrid afterwards if the
// grid is already enabled.
void StorePackScrollView::SetData(std::vector<PackDetail> list, std::string from, SceneHandler* handler) {
    packs = std::move(list);
    drivenFrom = std::move(from);
    sceneHandler = handler;
    if (wipText) {
        wipText->gameObject().SetActive(packs.empty());
        if (packs.empty()) wipText->SetText(ToUpper(NO_DATA_TEXT));
    }
    KeepOnlyNewestPanel(panelRoot ? *panelRoot : gameObject());
    // The close button waits for the end of the onboarding.
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // Only ever hides the button; nothing here brings it back once onboarding ends.
    if (m_CloseButton && user && user->on_boarding_v2 == 0) m_CloseButton->SetActive(false);
}

void StorePackScrollView::UpdateGrid() {
    if (!grid) return;
    grid->updateData();
    grid->Refresh(false, false);
}

void StorePackScrollView::OnCloseButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(panelRoot ? *panelRoot : gameObject());
}

// In the store a brand's pack list stays; elsewhere the back key closes the pop-up.
void StorePackScrollView::OnEnable() {
    SceneController* scenes = NavigationServices::Current().sceneController();
    // Without a scene controller the back key is still registered.
    if (scenes && scenes->CurrentScene == SceneType::StoreScene) return;
    _back = BackKey::Register(BackRow::PackListPopUp, [this] { OnCloseButtonAction(); });
}

// Ends the registration, whose callback holds a bare this.
void StorePackScrollView::OnDisable() { _back.Release(); }

void StoreCoinsScrollView::SetData(std::vector<CoinsBundle> list, std::string from, SceneHandler* handler,
                                   std::function<void()> callback) {
    bundles = std::move(list);
    drivenFrom = std::move(from);
    sceneHandler = handler;
    closeCallback = std::move(callback);
    RefreshGrid();
}

void StoreCoinsScrollView::RefreshGrid() {
    if (!grid) return;
    grid->updateData();
    grid->Refresh(false, false);
}

// Done on disable and not in the close action, so the block is lifted however the panel goes away.
void StoreCoinsScrollView::OnDisable() { ChromeQueries::BlockScreenTouches(false); }

void StoreCoinsScrollView::OnCloseButtonAction() {
    // Runs first, while the panel and its data still exist.
    if (closeCallback) closeCallback();
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::Destroy(popUp ? popUp.get() : &gameObject());
}

}  // namespace game
