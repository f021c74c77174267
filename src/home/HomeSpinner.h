#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The home screen's share of the app's one loading spinner: every request that raised it
// lowers it once, and it goes only when the last of them has answered.
class HomeSpinner {
public:
    // Counts the request; the spinner shows under parent when there is one.
    void Start(engine::GameObject* parent);
    // Only a request that started the spinner stops it, once.
    void Stop();
    // Drops every share still held (the screen goes while its requests are out).
    void StopAll();
    int Pending() const { return _pending; }

private:
    int _pending = 0;
};

}  // namespace game
