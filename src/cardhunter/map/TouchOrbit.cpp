/*
 * Turns pointer input and the device compass into calls on the orbit camera. The pointer handlers
 * and Update ask Frozen first, so while something holds the map neither gestures nor camera steps
 * go through; ShowVenuetarget and the settling in Start skip that check. IsPlayerMoving on the
 * shared controller links the two sides: a press clears it and Update hands it to the camera's
 * step.
 */
#include "src/cardhunter/map/TouchOrbit.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/map/MapPlace.h"
#include "src/cardhunter/map/Maps.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/services/PopUps.h"

#include "engine/core/GameObject.h"
#include "engine/device/Sensors.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float PINCH_PIXELS = 40;  // finger movement a wheel notch stands for

bool NotificationsShowing() {
    const SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene && scene->topPanel && scene->topPanel->isNotificationShowing;
}

}  // namespace

// Without a controller only notifications and alerts can freeze the map.
bool TouchOrbit::Frozen() {
    if (NotificationsShowing()) return true;
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (alerts && (alerts->GetAlertQueueCount() > 0 || alerts->CurrentAlertView())) return true;
    auto* controller = CardHunterController::Instance.get();
    if (!controller) return false;
    if (controller->canBlockTouches || controller->tutorial) return true;
    return controller->uimanger && controller->uimanger->isStoreOpen;
}

void TouchOrbit::ShowVenuetarget(engine::GameObject& marker, std::function<void()> venueReached) {
    camera.ShowVenuetarget(WorldPlaceOf(marker), std::move(venueReached));
}

void TouchOrbit::OnPointerDown(engine::PointerEventData&) {
    if (Frozen()) return;
    if (map) map->CachePlayerPos();
    if (auto* controller = CardHunterController::Instance.get()) controller->IsPlayerMoving = false;
    camera.TouchStarted();
}

void TouchOrbit::OnDrag(engine::PointerEventData& eventData) {
    if (!Frozen()) camera.Drag({eventData.delta.x, eventData.delta.y});
}

void TouchOrbit::OnScroll(engine::PointerEventData& eventData) {
    // A zero delta must stop here, as the sign test below would take it for a negative notch.
    if (Frozen() || eventData.scrollDelta.y == 0) return;
    const float movement = std::abs(eventData.scrollDelta.y) * PINCH_PIXELS;
    // The wheel is passed on as a change of finger distance: a delta of 2 gives lastDist + 80 with
    // movement 80, a delta of -1 gives lastDist - 40 with movement 40.
    camera.Pinch(camera.lastDist + (eventData.scrollDelta.y > 0 ? movement : -movement), movement);
}

glm::vec3 TouchOrbit::TargetPosition() const { return target ? WorldPlaceOf(*target) : glm::vec3(0); }

void TouchOrbit::Start() { camera.Settle(TargetPosition()); }

void TouchOrbit::Update() {
    if (Frozen()) return;
    const float heading = glm::radians(engine::Compass::Instance().magneticHeading);
    const auto* controller = CardHunterController::Instance.get();
    // The heading becomes a flat direction: 0 degrees gives (0, 0, 1), 90 degrees gives (1, 0, 0).
    camera.Step(engine::Time::deltaTime(), TargetPosition(), {std::sin(heading), 0, std::cos(heading)},
                controller && controller->IsPlayerMoving);
}

}  // namespace game
