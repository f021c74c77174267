/*
 * Keeps at most one spinner alive through a Ref, which reads as empty once its object is gone, so
 * a spinner lost with its parent doesn't block the next Start.
 */
#include "src/core/navigation/LoadingSpinner.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace game {

void LoadingSpinner::Start(const std::string& templatePath, engine::GameObject& parent) {
    if (_loader) return;
    engine::GameObject* spinner = engine::Resources::Instantiate(templatePath, &parent);
    if (!spinner) return;
    spinner->SetAsLastSibling();
    _loader = spinner;
}

void LoadingSpinner::Stop() {
    if (_loader) engine::Destroy(_loader.get());
    _loader = nullptr;
}

}  // namespace game
