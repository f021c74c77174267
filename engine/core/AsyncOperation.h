#pragma once

#include "engine/core/Event.h"

namespace engine {

// A load that completes over frames. Scene loads stop at 0.9 while activation is held.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

    void Complete() {
        if (isDone) return;
        progress = 1;
        isDone = true;
        completed.Raise(*this);
    }
};

}  // namespace engine
