#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The create tab's help panel on one kind of trade: 0 direct, 1 trade match, 2 open. Shown and
// hidden, never made or destroyed here; it keeps its last texts while hidden.
class TradematchHelpInfo : public engine::Behaviour {
public:
    void SetData(int id);
    void OnClickOk();

    engine::Ref<engine::Text> mTitle;  // set by the template
    engine::Ref<engine::Text> mMessage;
    engine::Ref<engine::Text> mSteps;
};

}  // namespace game
