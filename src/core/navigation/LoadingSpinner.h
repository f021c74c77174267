#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

// The one app-wide loading spinner: a copy of the spinner template over a parent, until
// stopped. A second start while one shows leaves it where it is.
class LoadingSpinner {
public:
    void Start(const std::string& templatePath, engine::GameObject& parent);
    void Stop();
    bool IsRunning() const { return static_cast<bool>(_loader); }
    // The spinner shown now; null when none.
    engine::GameObject* Current() const { return _loader.get(); }

private:
    engine::Ref<engine::GameObject> _loader;
};

}  // namespace game
