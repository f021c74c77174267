#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <memory>

namespace engine {
class Texture;
}

namespace game {

// A card picture flying from one cell to another in layer: 0.5 s, linear, scaled to the target's
// width; it goes when it lands, then landed runs. Without a layer landed runs at once.
void FlyCard(engine::GameObject* layer, engine::GameObject& from, engine::GameObject& to,
             std::shared_ptr<engine::Texture> picture, std::function<void()> landed);

// The picture a card cell shows, else null.
std::shared_ptr<engine::Texture> CardPicture(engine::GameObject& cell);

// Glides a vertical strip's content towards a y, a fifth of the way each frame per 1/5 s, until
// it is within 2 units; a new glide replaces the running one, a drag stops it.
class StripGlide : public engine::Behaviour {
public:
    static constexpr float SPEED = 5;
    void GlideTo(float y);
    void Stop() { _gliding = false; }
    bool IsGliding() const { return _gliding; }

protected:
    void Update() override;

private:
    float _target = 0;
    bool _gliding = false;
    bool _moved = false;
    float _last = 0;  // the y this glide set last
};

}  // namespace game
