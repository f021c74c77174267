#pragma once

#include "engine/core/GameObject.h"
#include "engine/media/Texture.h"

#include <functional>
#include <memory>

// A card's picture flying between a grid tile and a slot tile of the team builder.
namespace game::CardFlight {

constexpr float SECONDS = 0.4f;
constexpr float ZERO_HEIGHT = 460;  // the size of an origin laid out with no height yet

// A "MovableObject" showing picture starts on from, sized like it, inside area, and moves to
// to's place in SECONDS (linear) while scaling to to's width; then it goes and done runs. When
// area goes first, nothing more happens.
void MoveCard(engine::GameObject& area, engine::GameObject& from, engine::GameObject& to,
              std::shared_ptr<engine::Texture> picture, std::function<void()> done);

}  // namespace game::CardFlight
