#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/ImageLook.h"

#include <string>

namespace game {

class CardFaceView;

// What a card view's template keeps of the card face it built.
struct CardFaceParts {
    CardFaceView* view = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* specialFrame = nullptr;    // the glow of a limited insert
    engine::GameObject* unlimitedFrame = nullptr;  // the glow of an insert with an open run
};

// A theme colour at another opacity: the dims and shines laid over a card.
inline engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// The card face under parent, centred, of the given size: "<name>" with "Helmet",
// "Front" (the server's picture: a raw image with its remote loader), "Sheen", "KindPlate/KindText", "SerialText",
// "NamePlate/NameText", "PositionBadge/PositionText", "SpecialFrame" and "UnlimitedFrame".
// Large faces (the full card) take the larger type.
CardFaceParts BuildCardFace(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                            engine::Vector2 size, bool large);

}  // namespace game
