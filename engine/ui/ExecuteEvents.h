#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine::detail {

// A component takes events while it is an enabled behaviour of an active object
// (a plain component whenever its object is active).
inline bool TakesEvents(Component& c) {
    if (!c.IsAlive() || !c.gameObject().activeInHierarchy()) return false;
    auto* behaviour = dynamic_cast<Behaviour*>(&c);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <typename Handler>
bool HasHandler(const GameObject& go) {
    for (const auto& c : go.components())
        if (dynamic_cast<Handler*>(c.get()) && TakesEvents(*c)) return true;
    return false;
}

// The first object from go upwards with a handler; null when none.
template <typename Handler>
GameObject* GetEventHandler(GameObject* go) {
    for (; go; go = go->parent())
        if (HasHandler<Handler>(*go)) return go;
    return nullptr;
}

// Calls every handler on go. Handlers may change the tree, so each is looked up again
// before its call.
template <typename Handler>
bool Execute(GameObject* go, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (const auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !TakesEvents(*c)) continue;
        (dynamic_cast<Handler*>(c)->*method)(data);
        any = true;
    }
    return any;
}

// Executes on the first object from go upwards with a handler and returns it (null if gone since).
template <typename Handler>
GameObject* ExecuteHierarchy(GameObject* go, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
    Ref<GameObject> target(GetEventHandler<Handler>(go));
    Execute(target.get(), method, data);
    return target.get();
}

}  // namespace engine::detail
