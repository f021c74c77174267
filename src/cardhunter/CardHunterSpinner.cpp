/*
 * Shows the loading spinner on the current scene's top canvas. Starting is skipped when there is
 * no scene or canvas, while stopping needs neither and always reaches the Spinner service.
 */
#include "src/cardhunter/CardHunterSpinner.h"

#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/Spinner.h"

namespace game {

engine::GameObject* CardHunterTopCanvas() {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene && scene->topCanvas ? scene->topCanvas.get() : nullptr;
}

void StartCardHunterSpinner() {
    engine::GameObject* canvas = CardHunterTopCanvas();
    if (canvas) Spinner::Current().Start(*canvas);
}

void StopCardHunterSpinner() {
    Spinner::Current().Stop();
}

}  // namespace game
