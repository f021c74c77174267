#pragma once

namespace engine {
class GameObject;
class TemplateBuilder;
}  // namespace engine

namespace game {

// The leaderboard tab view (tab view 2), built into the scene root; its row and the player
// pop-up as templates of their own.
engine::GameObject& BuildLeaderboardView(engine::TemplateBuilder& b, engine::GameObject& root);
void RegisterLeaderboardTemplates();

}  // namespace game
