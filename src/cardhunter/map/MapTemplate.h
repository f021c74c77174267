#pragma once

namespace engine {
class GameObject;
class TemplateBuilder;
}  // namespace engine

namespace game {

// The map: the ground with its picture, the day-night shade, the venue and instant markers and
// the user's marker "Player", with the map, its camera and its light.
engine::GameObject& BuildMap(engine::TemplateBuilder& b);

}  // namespace game
