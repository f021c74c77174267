#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class SocialView;

// The private chat tab under parent: the search field, the partner rows and the empty state.
engine::GameObject& BuildChatList(engine::TemplateBuilder& b, engine::GameObject& parent, SocialView& view);

}  // namespace game
