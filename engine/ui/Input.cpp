/*
 * Keeps injected key presses and the pointer for the current world. PressKey stamps a press with a
 * frame number, and GetKeyDown compares that stamp with the world's frame count.
 */
#include "engine/ui/Input.h"

#include "engine/core/World.h"

#include <vector>

namespace engine {

namespace {

struct KeyPress {
    KeyCode key;
    long long frame;
};

// Input of the current world; a new world starts with none.
struct InputState {
    unsigned long long worldId = 0;
    std::vector<KeyPress> presses;
    Vector2 pointer;
    bool pointerDown = false;
};

InputState& State() {
    static InputState state;
    const World& world = World::Current();
    // The check runs on each access, so presses and pointer state left by an earlier world are
    // dropped before anything reads them.
    if (state.worldId != world.Id()) state = InputState{world.Id(), {}, {}, false};
    return state;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    const long long frame = World::Current().clock().frameCount;
    for (const KeyPress& p : State().presses)
        if (p.key == key && p.frame == frame) return true;
    return false;
}

// A press and its release fall in the same frame.
bool Input::GetKey(KeyCode key) { return GetKeyDown(key); }

void Input::PressKey(KeyCode key) {
    auto& state = State();
    const long long frame = World::Current().clock().frameCount;
    std::erase_if(state.presses, [frame](const KeyPress& p) { return p.frame <= frame; });
    // A press made during frame 10 is stored for frame 11. The match is by equality, so an unread
    // press lapses in frame 12 and is erased by a later PressKey.
    state.presses.push_back({key, frame + 1});
}

Vector2 Input::mousePosition() { return State().pointer; }
int Input::touchCount() { return State().pointerDown ? 1 : 0; }

void Input::SetPointer(Vector2 position, bool down) {
    auto& state = State();
    state.pointer = position;
    state.pointerDown = down;
}

}  // namespace engine
