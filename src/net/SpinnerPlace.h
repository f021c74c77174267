#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Where a spinner goes while the network is probed: the alert canvas, else the top canvas. The
// navigation offers it; without it (or without a canvas) no spinner is shown.
class SpinnerPlace {
public:
    virtual engine::GameObject* SpinnerParent() const = 0;

protected:
    ~SpinnerPlace() = default;
};

}  // namespace game
