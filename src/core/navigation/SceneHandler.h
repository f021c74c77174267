#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class TopPanel;

// The root of every scene with screens: its canvases, its top bar, and the creation of the
// scene's main screen when the scene starts.
class SceneHandler : public engine::Behaviour {
public:
    // Called by every main screen once it is ready to be seen (and by the launch and login
    // scenes' own screens): while a switch is pending, raises OnSceneLoadingFinished.
    void OnSceneLoaded();
    // Creates the main screen of the scene that the pending switch names.
    void SwitchScene();

    // Set by the scene.
    engine::Ref<engine::GameObject> mainCanvas;   // parent of the main screen
    engine::Ref<engine::GameObject> topCanvas;    // top bar, pop-ups, spinner
    engine::Ref<engine::GameObject> alertCanvas;  // alerts; may be absent
    engine::Ref<TopPanel> topPanel;               // may be absent

protected:
    void Start() override;
};

}  // namespace game
