#pragma once

namespace engine {
class GameObject;
class TemplateBuilder;
}  // namespace engine

namespace game {

class MysteryBoxView;

// The mystery-box lobby's page, built into the screen's root, and its tile and intro templates.
void BuildLanding(engine::TemplateBuilder& b, engine::GameObject& root, MysteryBoxView& view);
void RegisterMysteryLobbyTemplates();

}  // namespace game
