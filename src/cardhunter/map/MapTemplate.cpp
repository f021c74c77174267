/*
 * Builds the map's object tree in code and wires its components to one another. Maps fills the
 * venue and instant panels with markers and moves the player, TouchOrbit holds the camera, and
 * MapDrawing gets the orbit together with the objects it has to stand on the ground. The objects
 * are made before the components, because the components are handed references to them. The tree
 * starts without a picture or markers; both come at run time, once Maps has a location.
 */
#include "src/cardhunter/map/MapTemplate.h"
#include "src/cardhunter/map/DayNightCycle.h"
#include "src/cardhunter/map/MapDrawing.h"
#include "src/cardhunter/map/MapMarkers.h"
#include "src/cardhunter/map/MapPlace.h"
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/TouchOrbit.h"

#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace game {

namespace {

// Side of the player's ring. The heading glyph, the inner picture and the corner radii derive from
// it, so the marker scales as one.
constexpr float PLAYER_SIDE = 150;
constexpr float START_TILT = 55;  // degrees from looking along the ground
constexpr engine::Color LAND = {0.91f, 0.9f, 0.86f, 1};

// A raw image over the whole map, drawn by its mesh: the land around the picture, the picture.
engine::RawImage& Ground(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                         std::shared_ptr<engine::Texture> texture, engine::Color tint) {
    auto& object = b.Panel(parent, name, engine::Stretch());
    auto& image = object.AddComponent<engine::RawImage>();
    image.SetTexture(std::move(texture));
    image.SetColor(tint);
    // The image stretches over the whole map, so as a raycast target it could take touches meant
    // for the markers.
    image.SetRaycastTarget(false);
    return image;
}

// One opaque white texel, so the tint passed to Ground becomes the land's colour unchanged.
std::shared_ptr<engine::Texture> WhitePixel() {
    return std::make_shared<engine::Texture>(engine::Texture{1, 1, {255, 255, 255, 255}, "land"});
}
// The default style: the service's own, no extra parameters.
constexpr char DEFAULT_STYLE[] = "style=feature:poi%7Cvisibility:simplified";

}  // namespace

engine::GameObject& BuildMap(engine::TemplateBuilder& b) {
    auto& root = b.Panel("Map", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical({0.55f, 0.74f, 0.93f, 1}, {0.86f, 0.92f, 0.97f, 1}));
    auto& world = b.Panel(root, "World", engine::Stretch());
    auto& land = Ground(b, world, "Land", WhitePixel(), LAND);
    auto& picture = Ground(b, world, "MapImage", nullptr, engine::Color::White());
    // There is no texture yet; Maps::ShowPicture sets one and then activates the object.
    picture.gameObject().SetActive(false);
    auto& shade = b.Image(world, "Shade", {0, 0, 0, 0}, engine::Stretch());
    shade.SetRaycastTarget(false);
    // Zero-sized, since the panel only serves as the parent under which PlaceVenues builds its
    // markers.
    auto& venues = b.Panel(world, "Venues", engine::Centered(0, 0));
    auto& instants = b.Panel(world, "Instants", engine::Centered(0, 0));
    auto& player = b.Panel(world, "Player", engine::Centered(PLAYER_SIDE, PLAYER_SIDE));
    player.AddComponent<MapPlace>();
    // A box of 300 with a font size of 240 against a ring of 150, so the glyph can reach out
    // beyond the ring.
    auto& heading = b.Text(player, "Heading", mapglyph::Navigation, engine::Centered(PLAYER_SIDE * 2, PLAYER_SIDE * 2));
    style::Label(heading, FontRole::Icon);
    heading.SetFontSize(PLAYER_SIDE * 1.6f);
    heading.SetColor(Theme::Accent);
    auto& ring = b.Image(player, "Ring", Theme::Accent, engine::Centered(PLAYER_SIDE, PLAYER_SIDE));
    // A radius of half the side makes a circle. The face inside is 134 wide with radius 67, which
    // leaves a rim of 8 around it.
    ring.SetCornerRadius(PLAYER_SIDE / 2);
    auto& face = b.Image(ring.gameObject(), "Picture", Theme::Surface, engine::Centered(PLAYER_SIDE - 16, PLAYER_SIDE - 16));
    face.SetCornerRadius((PLAYER_SIDE - 16) / 2);
    auto& glyph = b.Text(face.gameObject(), "Glyph", icon::Person, engine::Stretch());
    style::Label(glyph, FontRole::Icon);

    auto& map = root.AddComponent<Maps>();
    // Maps::Start replaces this when the preferences hold a style of their own.
    map.mapstyle = DEFAULT_STYLE;
    map.venueParent = &venues;
    map.instantParent = &instants;
    map.player = &player;
    map.userPicture = &face;
    map.mapsImages = {&picture};
    map.mPointsPositions = {{-1.1f, -0.5f}, {1.1f, 0.4f}, {-0.5f, 1.3f}, {0.6f, -1.2f}};
    auto& orbit = root.AddComponent<TouchOrbit>();
    orbit.target = &player;
    orbit.map = &map;
    orbit.camera.y = START_TILT;
    // Map and orbit refer to each other, so this half of the link has to wait until the orbit
    // exists.
    map.touchOrbit = &orbit;
    auto& drawing = root.AddComponent<MapDrawing>();
    drawing.orbit = &orbit;
    drawing.picture = &picture;
    drawing.land = &land;
    drawing.layers = {&venues, &instants};
    drawing.player = &player;
    auto& daylight = root.AddComponent<DayNightCycle>();
    daylight.shade = &shade;
    return root;
}

}  // namespace game
