#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/media/VideoPlayer.h"

namespace game {

class SoundSource;

// The first scene's controller: sets up the navigation frame, shows the intro video while the
// storage permission is settled, then runs the hub's start-up and loads the launch scene.
class Videolaunch : public engine::Behaviour {
public:
    // GameManager::Initialize, then EndReached.
    void StartGame();
    // Loads the launch scene, once the hub's start-up has run; also the video's end.
    void EndReached(engine::VideoPlayer& source);
    // The intro's sound and video together; bound by the scene.
    void PlayVideo();

    // Set by the scene.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<SoundSource> audioSource;
    engine::Ref<engine::GameObject> canvas;

protected:
    void Awake() override;
    void Start() override;
    // Pauses the intro while a dialog is on screen.
    void Update() override;

private:
    bool _isStarted = false;  // the hub's start-up has run
    bool _isLoading = false;
    engine::Subscription _endReached;
};

// The first scene: the hub with its permission panels, the intro canvas with its video, the
// social sign-in dispatcher and the intro controller.
void BuildVideolaunchScene(engine::Scene& scene);

}  // namespace game
