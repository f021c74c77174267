/*
 * Places a pointing hand and its caption next to a target. PointAt converts the target's world
 * corners into the area's local space, takes the sizes of hand and caption (zero when absent), and
 * lets PlacePointer work out the positions without touching an object. It then applies them to the
 * group and its children.
 */
#include "src/ui/PointerPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

#include <algorithm>

namespace game {

PointerPlace PlacePointer(const engine::Rect& area, const engine::Rect& target, float handHeight, engine::Vector2 boxSize) {
    PointerPlace place;
    place.above = target.yMax() + handHeight + boxSize.y <= area.yMax();
    const float x = target.x + target.width / 2;
    place.group = {x, place.above ? target.yMax() : target.y};
    place.handY = place.above ? handHeight : 0;
    // The caption keeps inside the area sideways too, unless it is wider than the area.
    const float half = boxSize.x / 2;
    // The low bound puts the caption's left edge on the area's, the high bound does so on the
    // right. In an area from 0 to 400, a caption 200 wide over x 50 has bounds 50 and 250, so it
    // shifts by 50 and spans 0 to 200. The width test also keeps low from exceeding high, which
    // std::clamp requires.
    const float boxX = boxSize.x >= area.width ? 0 : std::clamp(0.0f, area.x + half - x, area.xMax() - half - x);
    place.box = {boxX, place.above ? handHeight : -handHeight - boxSize.y};
    return place;
}

void PointAt(const engine::RectTransform& area, const engine::GameObject& target, engine::GameObject& group,
             engine::GameObject* hand, engine::GameObject* box) {
    const engine::Rect world = target.transform().WorldRect();
    const engine::Vector2 low = area.ScreenToLocal({world.x, world.y});
    const engine::Vector2 high = area.ScreenToLocal({world.xMax(), world.yMax()});
    const engine::Rect local{low.x, low.y, high.x - low.x, high.y - low.y};
    const float handHeight = hand ? hand->transform().sizeDelta().y : 0;
    const engine::Vector2 boxSize = box ? box->transform().sizeDelta() : engine::Vector2{};
    const PointerPlace place = PlacePointer(area.rect(), local, handHeight, boxSize);
    group.transform().SetAnchoredPosition(place.group);
    if (hand) {
        hand->transform().SetAnchoredPosition({0, place.handY});
        if (engine::GameObject* glyph = hand->FindChild("Glyph")) glyph->transform().SetLocalRotationZ(place.above ? 180 : 0);
    }
    if (box) box->transform().SetAnchoredPosition(place.box);
}

}  // namespace game
