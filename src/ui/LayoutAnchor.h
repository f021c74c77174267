#pragma once

#include "src/ui/Tweener.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutTypes.h"

namespace game {

// Places its rectangle so that one of its nine anchor points sits on one of its parent's,
// plus an offset in the parent's units.
class LayoutAnchor : public engine::Behaviour {
public:
    // The anchored position, each axis rounded to a whole unit.
    engine::Vector2 AnchorPosition(engine::TextAnchor myAnchor, engine::TextAnchor parentAnchor, engine::Vector2 offset);
    void SnapToAnchorPosition(engine::TextAnchor myAnchor, engine::TextAnchor parentAnchor, engine::Vector2 offset);
    // Tweens there with the default duration and ease.
    Tweener& MoveToAnchorPosition(engine::TextAnchor myAnchor, engine::TextAnchor parentAnchor, engine::Vector2 offset);
    // The anchor point inside the rectangle, from its lower-left corner.
    static engine::Vector2 GetPosition(const engine::RectTransform* rect, engine::TextAnchor anchor);

    engine::Ref<engine::RectTransform> myRT;
    engine::Ref<engine::RectTransform> parentRT;

protected:
    void Awake() override;

private:
    // The parent's rectangle, fetched again when the object has moved to another parent.
    void RefreshParent();

    engine::Ref<engine::GameObject> _parent;
};

}  // namespace game
