/*
 * Builds the touchable markers for venues and instant cards and animates their appearance. Both
 * builders begin with Standing, which stores the ground place in a MapPlace; MapDrawing reads that
 * to position and scale the marker, so the sizes given here are those at full scale. The button
 * child "Map_Card" is the part that callers find by name to attach taps and that PlayPopUp
 * animates.
 */
#include "src/cardhunter/map/MapMarkers.h"
#include "src/cardhunter/map/MapPlace.h"
#include "src/cardhunter/map/VenueMarker.h"

#include "src/cardhunter/records/CardHunterRecords.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float MARKER_SIZE = 150;
constexpr float LABEL_WIDTH = 300;

// Standing on its foot at its place; MapDrawing moves it there.
engine::GameObject& Standing(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                             engine::Vector2 ground, engine::Vector2 size) {
    // The pivot at the bottom middle makes the marker's position its foot, so it shrinks towards
    // its place on the ground.
    auto& marker = b.Panel(parent, name, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, size));
    marker.AddComponent<MapPlace>().ground = ground;
    return marker;
}

}  // namespace

engine::GameObject& BuildVenueMarker(engine::GameObject& parent, const CardHunterPoints& venue, engine::Vector2 ground) {
    engine::TemplateBuilder b;
    // The marker is named by the venue's address. Its height adds the band's SpaceL * 3 to the
    // card's 150, so the card, hung from the top, and the band at the bottom don't overlap.
    auto& marker = Standing(b, parent, venue.properties.addr, ground, {LABEL_WIDTH, MARKER_SIZE + Theme::SpaceL * 3});
    auto& view = marker.AddComponent<VenueMarker>();
    auto& target = b.Button(marker, "Map_Card", "", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {MARKER_SIZE, MARKER_SIZE}));
    style::SecondaryButton(target);
    auto& light = b.Image(target.gameObject(), "Light", Theme::Surface, engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}));
    light.SetCornerRadius(MARKER_SIZE / 2);
    // The light covers the button's middle, so it must let touches through to it.
    light.SetRaycastTarget(false);
    auto& card = b.Text(target.gameObject(), "Card", mapglyph::Place, engine::Stretch());
    style::Label(card, FontRole::Icon);
    card.SetFontSize(100);
    view.card = &light;
    view.glyph = &card;
    auto& band = b.Image(marker, "Band", Theme::Surface, engine::BottomBand(Theme::SpaceL * 3));
    style::Panel(band);
    auto& name = b.Text(band.gameObject(), "NameText", "", engine::TopBand(Theme::SpaceL * 1.5f));
    style::Label(name, FontRole::Caption);
    name.SetPlainText(venue.properties.name);
    auto& countdown = b.Text(band.gameObject(), "Countdown", "", engine::BottomBand(Theme::SpaceL * 1.5f));
    style::Label(countdown, FontRole::Caption);
    view.countdown = &countdown;
    // Comes after card, glyph and countdown are assigned, so the view has its parts when it takes
    // its first look.
    view.SetNear(false);
    return marker;
}

engine::GameObject& BuildInstantMarker(engine::GameObject& parent, const std::string& id, engine::Vector2 ground) {
    engine::TemplateBuilder b;
    // The id as name is what DestroyInstantVenuCard searches for. The height is 150 * 1.3 = 195.
    auto& marker = Standing(b, parent, id, ground, {MARKER_SIZE, MARKER_SIZE * 1.3f});
    auto& target = b.Button(marker, "Map_Card", "", engine::Stretch());
    style::PrimaryButton(target);
    auto& card = b.Text(target.gameObject(), "Card", icon::Cards, engine::Stretch());
    style::Label(card, FontRole::Icon);
    card.SetColor(Theme::OnPrimary);
    card.SetFontSize(100);
    return marker;
}

void PlayPopUp(engine::GameObject& marker) {
    engine::GameObject* card = marker.FindChild("Map_Card");  // the marker's own scale is its distance
    // MapDrawing sets the marker's own scale each frame and would overwrite a tween there; the
    // marker is used only when it has no such child.
    engine::GameObject& popping = card ? *card : marker;
    popping.transform().SetLocalScale({0.2f, 0.2f, 1});
    // OutBack runs a little past full size before it settles at 1, which gives the pop.
    engine::Tweens::Scale(popping.transform(), {1, 1, 1}, 0.4f).SetEase(engine::Ease::OutBack);
}

}  // namespace game
