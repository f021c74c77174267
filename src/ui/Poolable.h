#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// Marks an instance made by the pool store: which pool it belongs to and whether it waits there.
class Poolable : public engine::Behaviour {
public:
    Poolable() = default;
    // A copy waits nowhere yet and is not torn down.
    Poolable(const Poolable& other) : engine::Behaviour(other), key(other.key) {}

    // True once the instance is being destroyed with its tree; such an instance is never pooled.
    bool IsTornDown() const { return _tornDown; }

    std::string key;
    bool isPooled = false;

protected:
    void OnDisable() override;

private:
    bool _tornDown = false;
};

}  // namespace game
