/*
 * Animates a card picture from one tile to another with a temporary object that is destroyed on
 * arrival.
 */
#include "src/contest/builder/CardFlight.h"

#include "engine/anim/Tweens.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/RawImage.h"

#include <utility>

namespace game::CardFlight {

void MoveCard(engine::GameObject& area, engine::GameObject& from, engine::GameObject& to,
              std::shared_ptr<engine::Texture> picture, std::function<void()> done) {
    engine::GameObject& movable = engine::GameObject::Create("MovableObject", &area);
    auto& image = movable.AddComponent<engine::RawImage>();
    image.SetTexture(std::move(picture));
    image.SetRaycastTarget(false);
    engine::RectTransform& at = movable.transform();
    engine::Vector2 size = from.transform().size();
    if (size.y <= 0) size.y = ZERO_HEIGHT;
    // With both anchors on one point, the size delta is the picture's full size, whatever the size
    // of area.
    at.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    at.SetSizeDelta(size);
    at.SetPosition(from.transform().position());
    // One factor serves both axes, so only the width is matched: from 300 wide to 220 wide gives
    // about 0.73. An origin without width keeps scale 1 instead of dividing by zero.
    const float scale = size.x > 0 ? to.transform().size().x / size.x : 1;
    engine::Tweens::Move(at, to.transform().position(), SECONDS).SetEase(engine::Ease::Linear);
    // Both tweens last equally long, so the completion hangs on this one alone and done runs once.
    engine::Tweens::Scale(at, {scale, scale, 1}, SECONDS).SetEase(engine::Ease::Linear).OnComplete(
        [self = engine::Ref(&movable), done = std::move(done)] {
            if (!self) return;
            engine::Destroy(*self);
            if (done) done();
        });
}

}  // namespace game::CardFlight
