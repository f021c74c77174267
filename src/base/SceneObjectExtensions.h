#pragma once

#include "engine/core/GameObject.h"

namespace game {

class SceneObjectExtensions {
public:
    // The object's component of kind T, added when it has none.
    template <typename T>
    static T& GetOrAddComponent(engine::GameObject& gameObject) {
        if (T* existing = gameObject.GetComponent<T>()) return *existing;
        return gameObject.AddComponent<T>();
    }
};

}  // namespace game
