#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Clones an object tree: components are copied, and references that point inside the
// original tree are moved onto the matching clones. The clone keeps its local layout
// under parent (or becomes a root of the active scene); its hooks run once it is placed.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

// Clones the component's object and returns the clone's matching component.
template <typename T>
T& Instantiate(const T& component, GameObject* parent = nullptr) {
    const GameObject& source = component.gameObject();
    size_t index = 0;
    for (; index < source.components().size(); ++index)
        if (source.components()[index].get() == &component) break;
    GameObject& clone = Instantiate(source, parent);
    if (index < clone.components().size())
        if (auto* t = dynamic_cast<T*>(clone.components()[index].get())) return *t;
    return *clone.GetComponent<T>();
}

}  // namespace engine
