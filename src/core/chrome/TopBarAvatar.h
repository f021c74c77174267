#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

// The top bar's avatar: the signed-in user's picture in a round frame. It shows the person
// glyph while there is no picture (or only the hub's stand-in for one), and follows a change of
// picture within a second.
class TopBarAvatar : public engine::Behaviour {
public:
    // Asks for the user's picture when it is not the one shown or asked for already.
    void Refresh();

    engine::Ref<engine::Image> picture;               // set by the template: round, hidden until a picture comes
    engine::Ref<engine::GameObject> placeholder;      // set by the template: shown while there is none

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task Follow();
    void Show(std::shared_ptr<engine::Sprite> sprite, const std::string& url);

    std::string _asked;  // the picture's URL last asked for
    bool _waitedForAvatars = false;  // a missing picture is asked once more, when the avatar set is there
    engine::TaskId _follow = 0;
};

}  // namespace game
