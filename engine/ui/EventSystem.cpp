/*
 * Public input calls only append to _pending; Process, hooked to EarlyUpdate, takes the whole
 * batch and hands each entry to its handler. Press, move and release share _pointer: the press
 * records the pressed and the draggable object, moves may turn it into a drag, and the release
 * uses both to choose between click and drop, then clears them. Hit tests go through _raycast, and
 * UpdateHover reports what the pointer enters and leaves. Handlers may change the tree at any
 * step, so objects needed after a call are held as Ref.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PerWorld.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace engine {

using detail::Execute;
using detail::ExecuteHierarchy;
using detail::GetEventHandler;

namespace {

// Two presses on one object within this many seconds count as a double click.
constexpr float DOUBLE_CLICK_SECONDS = 0.3f;
// The drag threshold on a 160 dpi screen, in pixels.
constexpr float BASE_DRAG_THRESHOLD = 10;

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* go) {
    return std::any_of(chain.begin(), chain.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
}

// The object a press lands on: its down handler, or else its click handler.
GameObject* PressTarget(GameObject* hit) {
    if (GameObject* down = GetEventHandler<IPointerDownHandler>(hit)) return down;
    return GetEventHandler<IPointerClickHandler>(hit);
}

}  // namespace

// The threshold is computed once, from the screen density at construction. The hook captures this,
// so it must not outlive the object.
EventSystem::EventSystem(World& world)
    : _dragThreshold(DensityScaledThreshold(BASE_DRAG_THRESHOLD, DeviceInfo::ScreenDpi())),
      _hook(world.AddFrameHook(FramePhase::EarlyUpdate, [this] { Process(); })) {}

float EventSystem::DensityScaledThreshold(float pixels, float dpi) {
    // 10 pixels at 420 dpi give 26.25, floored to 26; at 120 dpi they give 7, which the max raises
    // back to 10.
    return std::max(pixels, std::floor(dpi * pixels / 160));
}

EventSystem& EventSystem::current() {
    static detail::PerWorld<EventSystem> systems;
    return systems.Get();
}

void EventSystem::PointerDown(Vector2 screen) { _pending.push_back({Kind::Down, screen, {}, {}}); }
void EventSystem::PointerMove(Vector2 screen) { _pending.push_back({Kind::Move, screen, {}, {}}); }
void EventSystem::PointerUp(Vector2 screen) { _pending.push_back({Kind::Up, screen, {}, {}}); }
void EventSystem::Scroll(Vector2 screen, Vector2 delta) { _pending.push_back({Kind::Scroll, screen, delta, {}}); }
void EventSystem::TypeText(std::string typed) { _pending.push_back({Kind::Type, {}, {}, std::move(typed), {}}); }
void EventSystem::Paste(std::string pasted) { _pending.push_back({Kind::Paste, {}, {}, std::move(pasted), {}}); }
void EventSystem::PressKey(EditKey key) { _pending.push_back({Kind::Key, {}, {}, {}, key}); }

void EventSystem::Tap(Vector2 screen) {
    PointerDown(screen);
    PointerUp(screen);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) { return _raycast.All(screen); }
GameObject* EventSystem::RaycastTop(Vector2 screen) { return _raycast.Top(screen); }

GameObject* EventSystem::ClickTargetAt(Vector2 screen) {
    GameObject* hit = _raycast.Top(screen);
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
    // HandleUp clicks only when the pressed object is also the click handler. A child that takes
    // the press but not the click therefore blocks its parent's click, and the same test is made
    // here.
    if (!click || PressTarget(hit) != click) return nullptr;
    for (auto* s : click->GetComponents<Selectable>())
        if (!s->IsInteractable()) return nullptr;
    return click;
}

void EventSystem::Process() {
    // Input queued by the handlers below waits for the next frame.
    auto batch = std::move(_pending);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared before
    // handlers can queue into it.
    _pending.clear();
    for (const Pending& p : batch) {
        switch (p.kind) {
            case Kind::Down: HandleDown(p.position); break;
            case Kind::Move: HandleMove(p.position); break;
            case Kind::Up: HandleUp(p.position); break;
            case Kind::Scroll: HandleScroll(p.position, p.delta); break;
            case Kind::Type:
            case Kind::Paste:
            case Kind::Key: HandleKeyboard(p); break;
        }
    }
}

GameObject* EventSystem::Hit(Vector2 position) {
    GameObject* hit = _raycast.Top(position);
    // Handlers read the hit from the event data, so it is stored before any of them is called.
    _pointer.pointerCurrentRaycast = {Ref<GameObject>(hit), position};
    return hit;
}

void EventSystem::HandleDown(Vector2 position) {
    // Finishing the old press at the last known position delivers its up and end-drag calls before
    // its state is overwritten.
    if (_down) HandleUp(_pointer.position);  // a second press without a release
    _down = true;
    Input::SetPointer(position, true);
    PointerEventData& d = _pointer;
    d.position = d.pressPosition = position;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    // Held as a Ref because the hover and down handlers run before its last use.
    Ref<GameObject> hit(Hit(position));
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    UpdateHover(hit.get());

    // Chosen before the down handlers run, so that the old field loses focus before a handler can
    // give it to another.
    Ref<GameObject> pressed(PressTarget(hit.get()));
    // A press anywhere but on the focused field ends its edit.
    if (InputField* focused = InputField::focused(); focused && &focused->gameObject() != pressed.get())
        focused->DeactivateInputField();
    ExecuteHierarchy(hit.get(), &IPointerDownHandler::OnPointerDown, d);

    const float now = static_cast<float>(World::Current().clock().unscaledTime);
    // clickTime moves with each press, so a run goes on as long as each gap is short: presses at
    // 1.0, 1.2 and 1.4 seconds count 1, 2, 3. Unscaled time keeps this working while the game is
    // paused.
    const bool repeat = pressed && pressed == _lastPressed && now - d.clickTime < DOUBLE_CLICK_SECONDS;
    d.clickCount = repeat ? d.clickCount + 1 : 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    _lastPressed = pressed;
    // Only a candidate for now: dragging stays false until ProcessDrag sees enough movement.
    d.pointerDrag = GetEventHandler<IDragHandler>(hit.get());
    Execute(d.pointerDrag.get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, d);
}

void EventSystem::HandleMove(Vector2 position) {
    // The delta needs the old position, so it is taken before the position is replaced.
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    Input::SetPointer(position, _down);
    UpdateHover(Hit(position));
    if (_down) ProcessDrag();
}

void EventSystem::ProcessDrag() {
    PointerEventData& d = _pointer;
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        // Measured from the press, not from the last move, so slow movement adds up. With a
        // threshold of 10, moving from (0,0) to (6,0) does nothing, while (6,8) is exactly 10 away
        // and starts the drag.
        if ((d.position - d.pressPosition).Magnitude() < _dragThreshold) return;
        d.dragging = true;
        Execute(d.pointerDrag.get(), &IBeginDragHandler::OnBeginDrag, d);
    }
    // Another object took the drag: the press is over for the pressed one.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        // The field is cleared before the call, so the release will not send a second up. When the
        // pressed object is itself the one dragged, this block is skipped and the release can
        // still click.
        Ref<GameObject> pressed = d.pointerPress;
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        Execute(pressed.get(), &IPointerUpHandler::OnPointerUp, d);
    }
    // The move that begins the drag also gets its first OnDrag.
    Execute(d.pointerDrag.get(), &IDragHandler::OnDrag, d);
}

void EventSystem::HandleUp(Vector2 position) {
    // A release with no press before it is ignored.
    if (!_down) return;
    // A release elsewhere counts as a move first, so hover is current and a drag can still begin
    // or reach its final spot.
    if (!(position == _pointer.position)) HandleMove(position);
    _down = false;
    Input::SetPointer(position, false);
    PointerEventData& d = _pointer;
    Ref<GameObject> hit(Hit(position));
    // Copies, so that the choice between click and drop below does not depend on what the handlers
    // do to the event data.
    Ref<GameObject> pressed = d.pointerPress;
    Ref<GameObject> dragged = d.pointerDrag;
    const bool wasDragging = d.dragging;
    Execute(pressed.get(), &IPointerUpHandler::OnPointerUp, d);
    Ref<GameObject> clickHandler(GetEventHandler<IPointerClickHandler>(hit.get()));
    if (pressed && pressed == clickHandler && d.eligibleForClick)
        Execute(pressed.get(), &IPointerClickHandler::OnPointerClick, d);
    else if (wasDragging && dragged)
        ExecuteHierarchy(hit.get(), &IDropHandler::OnDrop, d);
    // Comes after the drop, so the target has already received it when the dragged object is told
    // the drag is over.
    if (wasDragging && dragged) Execute(dragged.get(), &IEndDragHandler::OnEndDrag, d);
    // Cleared only after the calls above, so those handlers still see the press and drag they
    // belong to.
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    UpdateHover(nullptr);  // a lifted finger is over nothing
}

void EventSystem::HandleScroll(Vector2 position, Vector2 delta) {
    _pointer.position = position;
    _pointer.scrollDelta = delta;
    ExecuteHierarchy(Hit(position), &IScrollHandler::OnScroll, _pointer);
    // Reset so that later pointer events do not carry an old scroll.
    _pointer.scrollDelta = {};
}

void EventSystem::UpdateHover(GameObject* hit) {
    // The same top object means nothing was crossed. A null hit always goes on, so that the old
    // chain gets its exits.
    if (hit && hit == _pointer.pointerEnter.get()) return;
    std::vector<Ref<GameObject>> chain;
    for (GameObject* go = hit; go; go = go->parent()) chain.emplace_back(go);
    const auto old = std::move(_hovered);
    // The new state is stored before any handler runs; the calls below work from the local copies.
    _hovered = chain;
    _pointer.pointerEnter = hit;
    // Only the difference between the chains is reported, exits first. Moving from one child to
    // its sibling exits the first and enters the second, while their shared parent hears nothing.
    for (const auto& go : old)
        if (go && !Contains(chain, go.get())) Execute(go.get(), &IPointerExitHandler::OnPointerExit, _pointer);
    for (const auto& go : chain)
        if (go && !Contains(old, go.get())) Execute(go.get(), &IPointerEnterHandler::OnPointerEnter, _pointer);
}

}  // namespace engine
