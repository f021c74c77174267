#pragma once

#include "src/social/users/SocialTypes.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

// A user list with its search field, grid of rows and empty states, under parent.
engine::GameObject& BuildUserList(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, SocialTab tab);

}  // namespace game
