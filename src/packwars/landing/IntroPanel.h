#pragma once

namespace engine {
class GameObject;
}

namespace game {

class PackwarsViewController;

// The pack-battle intro: how a battle goes, shown once over the screen to a user who has
// not battled yet. Its button marks it seen and starts the walk-through at its first step.
namespace packwars_intro {

inline constexpr const char* TEMPLATE_PATH = "Prefabs/PackBattleTutorialPanel";
inline constexpr float DELAY_SECONDS = 3.5f;

void RegisterTemplate();
// Opens the intro when the walk-through is due and the intro was not seen; null otherwise.
engine::GameObject* ShowIntro(PackwarsViewController& scene);

}  // namespace packwars_intro

}  // namespace game
