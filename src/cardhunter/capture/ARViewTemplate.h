#pragma once

namespace engine {
class GameObject;
class TemplateBuilder;
}  // namespace engine

namespace game {

// The camera view: the feed, the spinning card in its facing ring, the cover count and
// countdown, the banners, the attribute panel and the covers, capture and cards controls.
engine::GameObject& BuildARView(engine::TemplateBuilder& b);

}  // namespace game
