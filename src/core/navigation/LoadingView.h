#pragma once

#include "src/core/navigation/NavigationServices.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace game {

class LoadingBar;
class SceneHandler;

// The launch scene's screen: moves the loading bar by the launch stages (the stored user's
// refresh, the launch downloads) and starts the game once the bar is full.
class LoadingView : public engine::Behaviour {
public:
    engine::Ref<LoadingBar> loadingBar;      // set by the scene
    engine::Ref<SceneHandler> sceneHandler;  // set by the scene
    std::shared_ptr<LaunchDownloadProgress> timestamps;  // the hub's, taken at start

protected:
    void Start() override;

private:
    void OnSingleLaunchAPIFinished(int increment);
    void OnFinishedLaunchDownloading();
    void OnCompleteLoadingBar();
    void OnUserDetailsRefreshed();
    bool IsLaunchDownloadFinished() const;

    engine::Subscription _barComplete;
    engine::Subscription _singleLaunchAPIFinished;
    engine::Subscription _launchDownloadsFinished;
};

}  // namespace game
