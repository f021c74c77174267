/*
 * Routes queued keyboard input: Tab and BackTab move the focus, and the rest goes to the focused
 * field. The list of fields is rebuilt on each move, so it follows the layout and tree as they are
 * then.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/ui/InputField.h"

#include <algorithm>

namespace engine {

void EventSystem::HandleKeyboard(const Pending& p) {
    if (p.kind == Kind::Key && (p.key == EditKey::Tab || p.key == EditKey::BackTab)) {
        MoveFocus(p.key == EditKey::BackTab);
        return;
    }
    InputField* field = InputField::focused();
    // With no field focused, the input is dropped, not kept for later.
    if (!field) return;
    switch (p.kind) {
        case Kind::Type: field->TypeText(p.text); break;
        case Kind::Paste: field->Paste(p.text); break;
        case Kind::Key: field->SendKey(p.key); break;
        default: break;
    }
}

void EventSystem::MoveFocus(bool backwards) {
    InputField* current = InputField::focused();
    if (!current) return;
    struct Stop {
        Vector2 at;
        InputField* field;
    };
    std::vector<Stop> stops;
    for (const auto& scene : World::Current().Scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->GetRootGameObjects())
            for (InputField* field : root->GetComponentsInChildren<InputField>()) {
                const Vector2 centre = field->transform().WorldRect().center();
                // The current field is listed even when a tap could not reach it, since its place
                // is the starting point for the move.
                if (field == current || (field->IsInteractable() && ClickTargetAt(centre) == &field->gameObject()))
                    stops.push_back({centre, field});
            }
    }
    // Reading order: top to bottom (y grows upwards), then left to right.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.at.y != b.at.y ? a.at.y > b.at.y : a.at.x < b.at.x;
    });
    const auto here = std::find_if(stops.begin(), stops.end(), [&](const Stop& s) { return s.field == current; });
    // There is nowhere to go with a single field, and no starting point if the focused one is not
    // in a loaded scene.
    if (stops.size() < 2 || here == stops.end()) return;
    const auto index = static_cast<std::size_t>(here - stops.begin());
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: of
    // three fields, back from 0 gives 2 and forward from 2 gives 0.
    const std::size_t next = backwards ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
    stops[next].field->ActivateInputField();
}

}  // namespace engine
