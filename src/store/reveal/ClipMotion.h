#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/NotCopied.h"

#include <functional>
#include <map>
#include <string>

namespace game {

// What an animation clip shows on screen: the clip's "Motion" events name a motion (their text
// parameter) that the template defined as a tween on its objects. The clip's other events stay
// with the components that own them.
class ClipMotion : public engine::Behaviour {
public:
    static constexpr const char* EVENT = "Motion";

    // An event naming motion, at time seconds into a clip.
    static engine::AnimationEvent At(float time, const char* motion) { return {time, EVENT, motion}; }

    std::map<std::string, std::function<void()>, std::less<>> motions;  // set by the template
    engine::Ref<engine::Animator> animator;                              // set by the template

protected:
    void Awake() override;

private:
    engine::detail::NotCopied<engine::Subscription> _event;
};

}  // namespace game
