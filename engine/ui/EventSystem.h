#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputFieldKeys.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastCache.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

// Turns pointer input into handler calls on the UI (see EventInterfaces.h) and keyboard input
// into edits of the focused input field. One per world, made on first use. Injected input is
// queued and processed, in order, at the start of the next frame; hit tests answer at once.
// One pointer: a touch or the mouse.
class EventSystem {
public:
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& current();

    // Input, in screen pixels.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    // A press and release at one spot, processed in the same frame: the click is delivered then.
    void Tap(Vector2 screen);
    void Scroll(Vector2 screen, Vector2 delta);
    // Keyboard input, for the focused field: characters typed (UTF-8), a pasted text, and the
    // editing keys; Tab and BackTab move the focus to the next or the previous field.
    void TypeText(std::string typed);
    void Paste(std::string pasted);
    void PressKey(EditKey key);

    // Hit tests: every hittable object under the point, top-most first.
    std::vector<GameObject*> RaycastAll(Vector2 screen);
    GameObject* RaycastTop(Vector2 screen);
    // The object whose click a tap there would trigger; null when none would act.
    GameObject* ClickTargetAt(Vector2 screen);

    bool isPointerDown() const { return _down; }
    const PointerEventData& pointer() const { return _pointer; }
    // How far a pressed pointer moves before a drag begins, in pixels.
    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }
    // A threshold made for a 160 dpi screen, on one of dpi: never below the given pixels.
    static float DensityScaledThreshold(float pixels, float dpi);

private:
    enum class Kind { Down, Move, Up, Scroll, Type, Paste, Key };
    struct Pending {
        Kind kind;
        Vector2 position;
        Vector2 delta;
        std::string text;
        EditKey key = EditKey::Return;
    };
    void Process();
    void HandleDown(Vector2 position);
    void HandleMove(Vector2 position);
    void HandleUp(Vector2 position);
    void HandleScroll(Vector2 position, Vector2 delta);
    void ProcessDrag();
    void HandleKeyboard(const Pending& p);
    // Focuses the field after (or before) the focused one in reading order, among those a tap
    // would reach; round at the ends.
    void MoveFocus(bool backwards);
    GameObject* Hit(Vector2 position);
    void UpdateHover(GameObject* hit);

    std::vector<Pending> _pending;
    PointerEventData _pointer;
    bool _down = false;
    float _dragThreshold;
    Ref<GameObject> _lastPressed;
    std::vector<Ref<GameObject>> _hovered;
    detail::RaycastCache _raycast;
    Subscription _hook;
};

}  // namespace engine
