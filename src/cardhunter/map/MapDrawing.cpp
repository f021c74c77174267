/*
 * Puts the ground and the markers on the screen each frame from the orbit camera's pose.
 * LateUpdate builds one MapLens, redraws the ground meshes only when the camera, the screen size
 * or the picture's texture differs from the last frame, then stands and reorders each layer's
 * markers and last stands the player.
 */
#include "src/cardhunter/map/MapDrawing.h"
#include "src/cardhunter/map/MapGround.h"
#include "src/cardhunter/map/MapPlace.h"
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/TouchOrbit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

glm::vec3 WorldPlaceOf(const engine::GameObject& marker) {
    const auto* place = marker.GetComponent<MapPlace>();
    return place ? place->World() : glm::vec3(0);
}

float MapDrawing::MarkerScale(float depth) {
    // With the reference at 10, depth 20 gives 0.5, depth 30 gives 0.33 raised to 0.45, and depth
    // 5 gives 2 cut to 1.
    return depth > 0 ? std::clamp(REFERENCE_DEPTH / depth, MIN_SCALE, MAX_SCALE) : MAX_SCALE;
}

MapLens MapDrawing::Lens() const {
    const engine::Rect area = transform().rect();
    const glm::vec2 screen(area.width, area.height);
    // Without an orbit the camera hangs 10 units above the origin; the quarter turn about x makes
    // it look straight down with north at the top.
    if (!orbit) return MapLens(glm::vec3(0, 10, 0), glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)), screen);
    return MapLens(orbit->camera.position, orbit->camera.rotation, screen);
}

void MapDrawing::LateUpdate() {
    const MapLens lens = Lens();
    const engine::Rect area = transform().rect();
    const Pose pose{orbit ? orbit->camera.position : glm::vec3(0), orbit ? orbit->camera.rotation : glm::quat(1, 0, 0, 0),
                    {area.width, area.height}, picture ? picture->texture().get() : nullptr};
    // _drawn starts empty, which differs from any pose, so the first frame draws the ground.
    if (pose != _drawn) DrawGround(lens);
    _drawn = pose;
    for (auto& layer : layers) {
        if (!layer) continue;
        std::vector<std::pair<float, engine::GameObject*>> byDepth;
        for (const auto& child : layer->children()) {
            Stand(lens, *child);
            byDepth.emplace_back(lens.Depth(WorldPlaceOf(*child)), child.get());
        }
        // Deepest first, so that the nearer markers come later among the siblings and show in
        // front. The stable sort keeps markers of equal depth in their present order, so they
        // don't swap from frame to frame.
        std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // Filling the places from 0 upwards leaves the settled ones alone, and a child already in
        // place is not moved.
        for (std::size_t i = 0; i < byDepth.size(); ++i)
            if (&layer->GetChild(static_cast<int>(i)) != byDepth[i].second) byDepth[i].second->SetSiblingIndex(static_cast<int>(i));
    }
    if (player) Stand(lens, *player);
}

// The picture's side is its pixels at the map's pixels per unit; the land lies around it.
void MapDrawing::DrawGround(const MapLens& lens) {
    if (picture && picture->texture()) {
        const float pixels = static_cast<float>(picture->texture()->width) * picture->uvRect().width;
        const float side = pixels / Maps::PIXELS_PER_UNIT * MapPlace::WORLD_PER_UNIT;
        picture->SetMesh(GroundMesh(lens, glm::vec2(0), side, PICTURE_CELLS));
    }
    if (land) land->SetMesh(GroundMesh(lens, glm::vec2(0), LAND_SIDE, LAND_CELLS));
}

void MapDrawing::Stand(const MapLens& lens, engine::GameObject& marker) const {
    const auto* place = marker.GetComponent<MapPlace>();
    const std::optional<glm::vec3> at = lens.Project(place ? place->World() : glm::vec3(0));
    if (!at || !place) {
        marker.transform().SetLocalScale({0, 0, 1});  // behind the camera: nothing drawn or hit
        return;
    }
    marker.transform().SetAnchoredPosition({at->x, at->y});
    const float scale = MarkerScale(at->z);
    marker.transform().SetLocalScale({scale, scale, 1});
    engine::GameObject* heading = marker.FindChild("Heading");
    if (!heading) return;
    const float turn = glm::radians(place->heading);
    // Perspective changes how a ground direction looks, so a point one unit ahead is projected too
    // and the arrow follows the line between the two. Heading 0 is north (+z), 90 is east (+x).
    const glm::vec3 ahead = place->World() + glm::vec3(std::sin(turn), 0, std::cos(turn));
    const std::optional<glm::vec3> towards = lens.Project(ahead);
    if (!towards) return;
    const glm::vec2 way = glm::vec2(*towards) - glm::vec2(*at);
    // atan2 measures from the screen's right, hence the 90 taken off: a way straight up gives 90 -
    // 90 = 0. A way too short to have a direction leaves the last turn.
    if (glm::length(way) > 1e-4f) heading->transform().SetLocalRotationZ(glm::degrees(std::atan2(way.y, way.x)) - 90);
}

}  // namespace game
