#pragma once

namespace game {

// The pack-wars main screen, over the plain one.
void RegisterPackwarsTemplates();

}  // namespace game
