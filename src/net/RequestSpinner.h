#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The app's loading spinner as the network probe raises it. The hub offers it; without it no
// spinner is shown.
class RequestSpinner {
public:
    virtual bool IsLoaderIsRunning() const = 0;
    virtual void StartLoadingSpinner(engine::GameObject& parent) = 0;
    virtual void StopLoadingSpinner() = 0;

protected:
    ~RequestSpinner() = default;
};

}  // namespace game
