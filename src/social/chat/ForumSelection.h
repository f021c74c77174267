#pragma once

#include "engine/core/Component.h"

namespace game {

// The forum buttons of the social screen: a tap records the forum and opens its chat.
class ForumSelection : public engine::Behaviour {
public:
    // type: a ForumType value.
    void TapAction(int type);
};

}  // namespace game
