#pragma once

#include "src/ui/Theme.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
struct Layout;
class TemplateBuilder;
}  // namespace engine

namespace game {

class BattleCardPicture;

// "<name>" with a BattleCardPicture of width by height, and its empty mark "Image" (a card
// glyph on markColour) shown until a card is.
engine::Ref<BattleCardPicture> BuildCardPicture(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                                const engine::Layout& at, float width, float height, engine::Color markColour);

}  // namespace game
