#pragma once

namespace game {

// The quest screen over the plain one of the same resource name, its cell and its pop-up.
void RegisterQuestTemplates();

}  // namespace game
