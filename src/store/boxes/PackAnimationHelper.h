#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/NotCopied.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace game {

// A pack flying out of an opened box; it goes when its clip ends. The back key does nothing
// meanwhile.
class PackAnimationHelper : public BackKeyHold<BackRow::PackAnimation> {
public:
    // The pack's picture, when there is one.
    void SetView(std::shared_ptr<engine::Sprite> packSprite);
    // The clip's last event.
    void EndAnimation();

    engine::Ref<engine::Image> packImageMeshRenderer;  // set by the template
    engine::Ref<engine::Animator> animator;            // set by the template
    int order = 0;  // its place among the packs of one box: later ones leave later

protected:
    void Awake() override;

private:
    void FlyOut();

    engine::detail::NotCopied<engine::Subscription> _end, _fly;
};

}  // namespace game
