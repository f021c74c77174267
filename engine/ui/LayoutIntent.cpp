/*
 * Records layout declarations in one component per object, added at the first declaration and
 * reused by later ones. A role is read from the object alone, a leeway from its ancestors too.
 */
#include "engine/ui/LayoutIntent.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
LayoutIntent& IntentOf(GameObject& go) {
    if (auto* intent = go.GetComponent<LayoutIntent>()) return *intent;
    return go.AddComponent<LayoutIntent>();
}
}  // namespace

LayoutIntent::Role LayoutIntent::RoleOf(const GameObject& go) {
    const auto* intent = go.GetComponent<LayoutIntent>();
    return intent ? intent->role : Role::None;
}

bool LayoutIntent::Allows(const GameObject& go, Leeway what) {
    // A nearer intent without the flag does not end the search; an ancestor can still grant it.
    for (const GameObject* node = &go; node; node = node->parent())
        if (const auto* intent = node->GetComponent<LayoutIntent>(); intent && (intent->leeway & what)) return true;
    return false;
}

LayoutIntent& DeclareLayoutRole(GameObject& go, LayoutIntent::Role role) {
    LayoutIntent& intent = IntentOf(go);
    intent.role = role;
    return intent;
}

LayoutIntent& DeclareLayoutLeeway(GameObject& go, unsigned leeway) {
    LayoutIntent& intent = IntentOf(go);
    // Leeways add up, 1 and then 4 giving 5, whereas a new role replaces the old one.
    intent.leeway |= leeway;
    return intent;
}

}  // namespace engine
