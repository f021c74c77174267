/*
 * Carries the launch from the first bar stage to the start of the game. Start listens to the bar
 * and to the download events, then either waits for the stored user's refresh or, without a token
 * file, checks at once whether the downloads are done. Both paths end in
 * OnFinishedLaunchDownloading, which fills the bar, and the bar's OnComplete then starts the game.
 */
#include "src/core/navigation/LoadingView.h"

#include "src/base/AppConfig.h"
#include "src/core/navigation/LoadingBar.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/TokenStore.h"

#include <filesystem>

namespace game {

void LoadingView::Start() {
    auto& services = NavigationServices::Current();
    if (UIManager* ui = UIManager::Instance(); ui && sceneHandler) {
        ui->SetNavigationalTopPanel(sceneHandler->topPanel.get());
        ui->SetNavigationalTopCanvas(sceneHandler->topCanvas.get());
    }
    if (!loadingBar) return;
    loadingBar->UpdateProgressBar(GameLoadingBarType::LaunchStarted);
    _barComplete = loadingBar->OnComplete.Subscribe([this] { OnCompleteLoadingBar(); });
    timestamps = services.timestamps;
    if (timestamps) {
        _singleLaunchAPIFinished =
            timestamps->OnSingleLaunchAPIFinished.Subscribe([this](int increment) { OnSingleLaunchAPIFinished(increment); });
        _launchDownloadsFinished = timestamps->OnLaunchDownloadsFinished.Subscribe([this] { OnFinishedLaunchDownloading(); });
    }
    // The finished flag is checked as well as the event, because downloads that ended before the
    // subscription above would raise nothing more. With a stored token the check waits until the
    // refresh has answered.
    if (TokenStore::TokenFileExists() && services.GetUpdatedUserDetails) {
        services.GetUpdatedUserDetails([self = engine::Ref(this)] {
            if (!self) return;  // the launch scene has gone
            self->OnUserDetailsRefreshed();
        });
    } else if (IsLaunchDownloadFinished()) {
        OnFinishedLaunchDownloading();
    }
}

void LoadingView::OnUserDetailsRefreshed() {
    if (loadingBar) loadingBar->UpdateProgressBar(GameLoadingBarType::UserDetailsRefreshed);
    if (IsLaunchDownloadFinished()) OnFinishedLaunchDownloading();
}

void LoadingView::OnSingleLaunchAPIFinished(int increment) {
    if (loadingBar) loadingBar->UpdateProgressBar(increment);
}

void LoadingView::OnFinishedLaunchDownloading() {
    // Dropped before the bar is set to 100, so that a late download step can't add to a full bar.
    _singleLaunchAPIFinished.Release();
    _launchDownloadsFinished.Release();
    if (!loadingBar) return;
    loadingBar->SetValue(100);
    loadingBar->progressSpeed = loadingBar->defaultProgressSpeed;
    loadingBar->loadingBarType = GameLoadingBarType::FirstLaunchAPICalls;
}

void LoadingView::OnCompleteLoadingBar() {
    // Released first, so that a second completion of the bar can't start the game twice.
    _barComplete.Release();
    if (sceneHandler) sceneHandler->OnSceneLoaded();
    if (const auto& startGame = NavigationServices::Current().StartGame) startGame();
}

bool LoadingView::IsLaunchDownloadFinished() const { return timestamps && timestamps->IsLaunchDownloadFinished; }

}  // namespace game
