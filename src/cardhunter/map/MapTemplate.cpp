#include "src/cardhunter/map/MapTemplate.h"
#include "src/cardhunter/map/DayNightCycle.h"
#include "src/cardhunter/map/MapMarkers.h"
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/TouchOrbit.h"

#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float GROUND_SIDE = 12000;  // the shade covers the picture at every zoom
constexpr float PLAYER_SIDE = 150;
// The default style: the service's own, no extra parameters.
constexpr char DEFAULT_STYLE[] = "style=feature:poi%7Cvisibility:simplified";

}  // namespace

engine::GameObject& BuildMap(engine::TemplateBuilder& b) {
    auto& root = b.Panel("Map", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor({0.91f, 0.9f, 0.86f, 1});
    auto& world = b.Panel(root, "World", engine::Centered(0, 0));
    auto& picture = b.Image(world, "MapImage", engine::Color::White(), engine::Centered(2560, 2560));
    picture.SetRaycastTarget(false);
    picture.gameObject().SetActive(false);
    auto& shade = b.Image(world, "Shade", {0, 0, 0, 0}, engine::Centered(GROUND_SIDE, GROUND_SIDE));
    shade.SetRaycastTarget(false);
    auto& venues = b.Panel(world, "Venues", engine::Centered(0, 0));
    auto& instants = b.Panel(world, "Instants", engine::Centered(0, 0));
    auto& player = b.Panel(world, "Player", engine::Centered(PLAYER_SIDE, PLAYER_SIDE));
    auto& heading = b.Text(player, "Heading", mapglyph::Navigation, engine::Centered(PLAYER_SIDE * 2, PLAYER_SIDE * 2));
    style::Label(heading, FontRole::Icon);
    heading.SetFontSize(PLAYER_SIDE * 1.6f);
    heading.SetColor(Theme::Accent);
    auto& ring = b.Image(player, "Ring", Theme::Accent, engine::Centered(PLAYER_SIDE, PLAYER_SIDE));
    ring.SetCornerRadius(PLAYER_SIDE / 2);
    auto& face = b.Image(ring.gameObject(), "Picture", Theme::Surface, engine::Centered(PLAYER_SIDE - 16, PLAYER_SIDE - 16));
    face.SetCornerRadius((PLAYER_SIDE - 16) / 2);
    auto& glyph = b.Text(face.gameObject(), "Glyph", icon::Person, engine::Stretch());
    style::Label(glyph, FontRole::Icon);

    auto& map = root.AddComponent<Maps>();
    map.mapstyle = DEFAULT_STYLE;
    map.venueParent = &venues;
    map.instantParent = &instants;
    map.player = &player;
    map.userPicture = &face;
    map.mapsImages = {&picture};
    map.mPointsPositions = {{-1.8f, -0.4f}, {1.8f, 0.5f}, {-0.9f, -2.8f}, {1.0f, 2.9f}};
    auto& orbit = root.AddComponent<TouchOrbit>();
    orbit.world = &world;
    orbit.target = &player;
    orbit.map = &map;
    map.touchOrbit = &orbit;
    auto& daylight = root.AddComponent<DayNightCycle>();
    daylight.shade = &shade;
    return root;
}

}  // namespace game
