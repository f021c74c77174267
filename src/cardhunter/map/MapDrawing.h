#pragma once

#include "src/cardhunter/map/MapLens.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace game {

class TouchOrbit;

// Draws the map through the map camera, after it moved: the picture lies on the ground in
// perspective over a wide land, and every marker (the layers' children and the user) stands at
// its place facing the camera, smaller when farther, the nearer ones in front; none behind it.
// A marker's child "Heading" points the marker's way as it shows on the ground.
class MapDrawing : public engine::Behaviour {
public:
    static constexpr int PICTURE_CELLS = 20;
    static constexpr int LAND_CELLS = 8;
    static constexpr float LAND_SIDE = 600;        // world units around the picture
    static constexpr float REFERENCE_DEPTH = 10;   // markers show at their own size this far away
    static constexpr float MIN_SCALE = 0.45f, MAX_SCALE = 1;

    // Where the camera is now, over this object's rectangle.
    MapLens Lens() const;
    // A marker's scale at a depth.
    static float MarkerScale(float depth);

    // Set by the template.
    engine::Ref<TouchOrbit> orbit;
    engine::Ref<engine::RawImage> picture, land;
    std::vector<engine::Ref<engine::GameObject>> layers;
    engine::Ref<engine::GameObject> player;

protected:
    void LateUpdate() override;

private:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec2 screen;
        const void* picture;
        bool operator==(const Pose&) const = default;
    };

    void DrawGround(const MapLens& lens);
    void Stand(const MapLens& lens, engine::GameObject& marker) const;

    std::optional<Pose> _drawn;  // the ground's meshes are of this pose
};

}  // namespace game
