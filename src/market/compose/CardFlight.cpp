/*
 * Moves card pictures between cells and scrolls a card strip smoothly. FlyCard makes a temporary
 * picture object whose own EasingControl drives it, and the completion handler destroys that
 * object before telling the caller. StripGlide works frame by frame instead: GlideTo only stores
 * the goal, and Update does the moving until it arrives or finds that something else moved the
 * content.
 */
#include "src/market/compose/CardFlight.h"

#include "src/ui/EasingControl.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float DEFAULT_HEIGHT = 460;

}  // namespace

std::shared_ptr<engine::Texture> CardPicture(engine::GameObject& cell) {
    auto* raw = cell.GetComponentInChildren<engine::RawImage>();
    return raw ? raw->texture() : nullptr;
}

void FlyCard(engine::GameObject* layer, engine::GameObject& from, engine::GameObject& to,
             std::shared_ptr<engine::Texture> picture, std::function<void()> landed) {
    if (!layer) {
        if (landed) landed();
        return;
    }
    engine::GameObject& moving = engine::GameObject::Create("MovableObject", layer);
    moving.AddComponent<engine::RawImage>().SetTexture(std::move(picture));
    engine::Vector2 size = from.transform().sizeDelta();
    if (size.y == 0) size.y = DEFAULT_HEIGHT;
    moving.transform().SetSizeDelta(size);
    const engine::Vector3 start = from.transform().position();
    const engine::Vector3 end = to.transform().position();
    // The ratio of the widths: a cell 300 wide flying to one 104 wide ends near 0.35 and passes
    // 0.67 halfway. A start cell without width keeps its scale.
    const float scale = size.x > 0 ? to.transform().sizeDelta().x / size.x : 1;
    moving.transform().SetPosition(start);
    auto& flight = moving.AddComponent<EasingControl>();
    flight.duration = FLIGHT_SECONDS;
    flight.updateEvent.Add([&moving, start, end, scale](EasingControl& control) {
        const float t = control.currentValue();
        moving.transform().SetPosition(start + (end - start) * t);
        const float s = 1 + (scale - 1) * t;
        moving.transform().SetLocalScale({s, s, 1});
    });
    flight.completedEvent.Add([&moving, landed = std::move(landed)](EasingControl&) {
        engine::Destroy(moving);
        if (landed) landed();
    });
    flight.Play();
}

void StripGlide::GlideTo(float y) {
    _target = y;
    _gliding = true;
    _moved = false;
}

void StripGlide::Update() {
    if (!_gliding) return;
    engine::RectTransform& content = transform();
    engine::Vector2 position = content.anchoredPosition();
    // The first frame has no y of its own to compare with, so the test waits for _moved.
    if (_moved && std::fabs(position.y - _last) > 0.5f) {  // dragged since the last frame
        _gliding = false;
        return;
    }
    // The cap of 1 prevents overshooting: a 0.02 s frame covers a tenth of the way left, one of
    // 0.2 s or more all of it.
    position.y += (_target - position.y) * std::min(engine::Time::deltaTime() * SPEED, 1.0f);
    content.SetAnchoredPosition(position);
    _last = position.y;
    _moved = true;
    if (std::fabs(_target - position.y) < 2) _gliding = false;
}

}  // namespace game
