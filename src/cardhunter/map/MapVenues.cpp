#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/VenueMarker.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

namespace {

constexpr float PIXELS_PER_UNIT = 100;
constexpr float MARKER_SIZE = 180;

// A marker: the touch target "Map_Card" with its card "Map_Card/Card" and a countdown below.
engine::GameObject& BuildVenueMarker(engine::GameObject& parent, const CardHunterPoints& venue, std::pair<float, float> at) {
    engine::TemplateBuilder b;
    auto& marker = b.Panel(parent, venue.properties.addr,
                           engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {at.first * PIXELS_PER_UNIT, at.second * PIXELS_PER_UNIT},
                                            {MARKER_SIZE, MARKER_SIZE + Theme::SpaceL * 2}));
    auto& view = marker.AddComponent<VenueMarker>();
    auto& target = b.Button(marker, "Map_Card", "", engine::Centered(MARKER_SIZE, MARKER_SIZE));
    style::SecondaryButton(target);
    auto& card = b.Text(target.gameObject(), "Card", icon::Star, engine::Stretch());
    style::Label(card, FontRole::Icon);
    view.card = target.gameObject().GetComponent<engine::Image>();
    auto& countdown = b.Text(marker, "Countdown", "", engine::BottomBand(Theme::SpaceL * 2));
    style::Label(countdown, FontRole::Caption);
    view.countdown = &countdown;
    view.SetNear(false);
    return marker;
}

}  // namespace

void VenueMarker::SetNear(bool near) {
    _near = near;
    if (card) card->SetColor(near ? Theme::Primary : Theme::Surface);
}

void VenueMarker::Update() {
    auto* controller = CardHunterController::Instance.get();
    Maps* map = controller ? controller->map.get() : nullptr;
    if (!map || !countdown) return;
    for (const auto& [target, venue] : map->currentpoints)
        if (venue.obj.get() == &gameObject() && venue.timer) countdown->SetText(venue.timer->GetFormatedText());
}

void Maps::ClearVenues() {
    for (auto& [target, venue] : currentpoints)
        if (venue.timer) venue.timer->DestroyTime();
    for (auto& marker : venuePoints)
        if (marker) engine::Destroy(*marker);
    venuePoints.clear();
    currentpoints.clear();
}

void Maps::PlaceVenues(std::vector<CardHunterPoints> venues) {
    ClearVenues();
    engine::GameObject& parent = venueParent ? *venueParent : gameObject();
    APIHandler* api = GameServices::Current().api();
    const std::int64_t now = api ? api->GetCurrentTimeStamp() : 0;
    for (auto& venue : venues) {
        const auto where = venue.geometry.location();
        auto& marker = BuildVenueMarker(parent, venue, where ? GetPixelPostionFromLatLng(where->first, where->second)
                                                             : std::pair{0.0f, 0.0f});
        venue.obj = &marker;
        venuePoints.emplace_back(&marker);
        engine::GameObject* target = marker.FindChild("Map_Card");
        const std::int64_t left = venue.evengt_end_time / 1000 - now;
        if (left <= 0) {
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

void Maps::OnVenueTapped(engine::GameObject& touchTarget) {
    auto* controller = CardHunterController::Instance.get();
    const auto found = currentpoints.find(&touchTarget);
    if (!controller || !controller->uimanger || found == currentpoints.end()) return;
    if (controller->uimanger->isStoreOpen || controller->canBlockTouches || controller->venueLoading) return;
    const CardHunterPoints& venue = found->second;
    controller->currentSelctedPoint = venue;
    GameServices::Current().PlaySound(ESoundEffect::cardhunter_tap_tower);
    controller->uimanger->ShowVenueView(venue.properties.img_url, venue.properties.name, venue.properties.addr, false);
}

}  // namespace game
