/*
 * Places the venue markers, counts them down, lights those near the user and handles taps on them.
 * A server reply enters through OnVenues, and PlaceVenues turns it into markers and into
 * currentpoints, the table the other methods work from. That table is keyed by the marker's touch
 * target, so a tap finds its venue directly. Callbacks that run later hold weak references or look
 * the venue up again, because a new reply replaces the whole set.
 */
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/MapMarkers.h"
#include "src/cardhunter/map/TouchOrbit.h"
#include "src/cardhunter/map/VenueMarker.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"

#include "src/base/Utils.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterUiManager.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/ui/Theme.h"
#include "src/ui/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"

namespace game {

// TestNear calls this again and again as the user moves, so it has to set both colours for either
// state.
void VenueMarker::SetNear(bool near) {
    _near = near;
    if (card) card->SetColor(near ? Theme::Primary : Theme::Surface);
    if (glyph) glyph->SetColor(near ? Theme::OnPrimary : Theme::Text);
}

// The timer belongs to the venue's record and not to the marker, so the marker searches the table
// for the record whose object it is. Until LoadMap has registered the map with the controller, the
// text stays as built.
void VenueMarker::Update() {
    auto* controller = CardHunterController::Instance.get();
    Maps* map = controller ? controller->map.get() : nullptr;
    if (!map || !countdown) return;
    for (const auto& [target, venue] : map->currentpoints)
        if (venue.obj.get() == &gameObject() && venue.timer) countdown->SetText(venue.timer->GetFormatedText());
}

// Timers go first: their callbacks refer to the markers, and the records that point to the timers
// are dropped at the end.
void Maps::ClearVenues() {
    for (auto& [target, venue] : currentpoints)
        if (venue.timer) venue.timer->DestroyTime();
    for (auto& marker : venuePoints)
        if (marker) engine::Destroy(*marker);
    venuePoints.clear();
    currentpoints.clear();
}

// A failed reply leaves the present markers alone, while a successful one without a list counts as
// empty and clears them.
void Maps::OnVenues(bool ok, std::optional<std::vector<CardHunterPoints>> venues) {
    if (ok) {
        std::vector<CardHunterPoints> list = venues ? std::move(*venues) : std::vector<CardHunterPoints>{};
        // Has to be read before the list is moved away on the next line.
        const bool empty = list.empty();
        PlaceVenues(std::move(list));
        if (empty)
            engine::Invoke(*this, "EmptyVenues", 15.0f, [] {
                // Fifteen seconds on, the user may have left the map, so the state is tested when
                // the message is due.
                auto* controller = CardHunterController::Instance.get();
                if (controller && controller->uimanger && controller->uimanger->currentstate == CardHunterState::Map)
                    controller->uimanger->ShowToastMessage("Explore your location for cards around you", "", "");
            });
    }
    // Set after a failure too: Update does nothing until this is true, so the player would
    // otherwise stand still.
    maploaded = true;
    Spinner::Current().Stop();
}

void Maps::PlaceVenues(std::vector<CardHunterPoints> venues) {
    ClearVenues();
    engine::GameObject& parent = venueParent ? *venueParent : gameObject();
    const std::int64_t now = GameServices::Current().ServerNow();
    for (auto& venue : venues) {
        const auto where = venue.geometry.location();
        // A venue without a location stands at the picture's centre; TestNear skips it.
        const auto [x, y] = where ? GetPixelPostionFromLatLng(where->first, where->second) : std::pair{0.0f, 0.0f};
        auto& marker = BuildVenueMarker(parent, venue, {x, y});
        // Set before the timer's callback copies the reference and before the record moves into
        // the table.
        venue.obj = &marker;
        venuePoints.emplace_back(&marker);
        engine::GameObject* target = marker.FindChild("Map_Card");
        // The end time is in milliseconds and the server clock in seconds: an end of 90500 at 60
        // leaves 90 - 60 = 30, the half second dropped.
        const std::int64_t left = venue.evengt_end_time / 1000 - now;
        if (left <= 0) {
            // An expired venue is hidden and gets no timer, yet keeps its entry in the table.
            marker.SetActive(false);
        } else {
            venue.timer = &Timer::Createtimer(static_cast<float>(left), [ref = venue.obj] {
                if (ref) ref->SetActive(false);
            }, "cardhunterpoints");
        }
        if (auto* button = target->GetComponent<engine::Button>())
            button->onClick.Add([self = engine::Ref(this), t = engine::Ref(target)] {
                if (self && t) self->OnVenueTapped(*t);
            });
        currentpoints.emplace(target, std::move(venue));
    }
}

void Maps::TestNear() {
    for (auto& [target, venue] : currentpoints) {
        const auto where = venue.geometry.location();
        if (!where || !venue.obj) continue;
        const float metres = Utils::getDistanceFromLatLonInMetres(currentlat, currentlan, where->first, where->second);
        if (auto* marker = venue.obj->GetComponent<VenueMarker>()) marker->SetNear(IsNear(metres, venue.radius));
    }
}

// A missing controller or UI manager counts as not allowed.
bool Maps::MapTouchAllowed() const {
    auto* controller = CardHunterController::Instance.get();
    if (!controller || !controller->uimanger || controller->uimanger->currentstate != CardHunterState::Map) return false;
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (alerts && (alerts->GetAlertQueueCount() > 0 || alerts->CurrentAlertView())) return false;
    return !controller->uimanger->isStoreOpen && !controller->canBlockTouches && !controller->venueLoading;
}

void Maps::FlyToMarker(engine::GameObject& marker, std::function<void()> reached) {
    GameServices::Current().PlaySound(ESoundEffect::cardhunter_tap_tower);
    // The callback now belongs to the camera and runs on arrival, not before this returns.
    if (touchOrbit && touchOrbit->enabled()) return touchOrbit->ShowVenuetarget(marker, std::move(reached));
    if (reached) reached();
}

void Maps::OnVenueTapped(engine::GameObject& touchTarget) {
    auto* controller = CardHunterController::Instance.get();
    const auto found = currentpoints.find(&touchTarget);
    if (!controller || found == currentpoints.end() || !MapTouchAllowed() || !found->second.obj) return;
    // Asked after the cheaper tests, and before the flight so that a refusal leaves the camera
    // where it is.
    if (!controller->CanProcedToAR()) return;
    FlyToMarker(*found->second.obj, [self = engine::Ref(this), target = &touchTarget] {
        auto* c = CardHunterController::Instance.get();
        if (!self || !c || !c->uimanger) return;
        // The venues may have been replaced during the flight. The old target serves purely as a
        // key here and is not dereferenced, so a marker destroyed meanwhile ends the tap quietly.
        const auto venue = self->currentpoints.find(target);
        if (venue == self->currentpoints.end()) return;
        c->currentSelctedPoint = venue->second;
        c->uimanger->ShowVenueView(venue->second.properties.img_url, venue->second.properties.name,
                                   venue->second.properties.addr, false);
    });
}

}  // namespace game
