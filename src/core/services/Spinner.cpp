/*
 * Start is the one way to a shown spinner, and it drops the request while the switch is off; the
 * other two starts only look up a parent and do nothing without one.
 */
#include "src/core/services/Spinner.h"

#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/PopUps.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/PerWorld.h"

namespace game {

Spinner::Spinner(engine::World&) {}

Spinner& Spinner::Current() { return engine::detail::CurrentOf<Spinner>(); }

void Spinner::Start(engine::GameObject& parent) {
    if (_enabled) _spinner.Start(TEMPLATE, parent);
}

void Spinner::StartOnTop() {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    if (scene && scene->topCanvas) Start(*scene->topCanvas);
}

void Spinner::StartOnPopUps() {
    if (engine::GameObject* parent = PopUps::Current().Parent()) Start(*parent);
}

void Spinner::Stop() { _spinner.Stop(); }

void Spinner::StopAfter(float seconds) {
    // Scheduled on the shown object, not on the service, so with none shown there is nothing to
    // delay.
    if (engine::GameObject* shown = Shown()) engine::Invoke(*shown, "RemoveLoader", seconds, [this] { Stop(); });
}

// Switching off only blocks later starts; a spinner already shown stays until Stop.
void Spinner::SetEnabled(bool enabled) { _enabled = enabled; }

}  // namespace game
