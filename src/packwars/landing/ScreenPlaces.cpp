/*
 * Picks the object a pop-up hangs under and creates pop-ups from templates. Callers take
 * TopCanvas's result as the parent for Open.
 */
#include "src/packwars/landing/ScreenPlaces.h"

#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

namespace game::packwars_places {

engine::GameObject* TopCanvas(engine::GameObject& from) {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    if (scene && scene->topCanvas) return scene->topCanvas.get();
    // The climb ends at the first object with a Canvas, from itself included, or at the root, so
    // the result is not null.
    engine::GameObject* at = &from;
    while (at->parent() && !at->GetComponent<engine::Canvas>()) at = at->parent();
    return at;
}

engine::GameObject* Open(const std::string& path, engine::GameObject& parent) {
    engine::GameObject* opened = engine::Resources::Instantiate(path, &parent);
    if (opened) opened->SetAsLastSibling();
    return opened;
}

}  // namespace game::packwars_places
