#pragma once

namespace engine {
class GameObject;
class TemplateBuilder;
}  // namespace engine

namespace game {

class PackwarsViewController;

// The landing view (tab view 0), the tab bar, the lobby and the tutorial's cover, built into the
// scene root; the info panel as a template of its own.
engine::GameObject& BuildLandingView(engine::TemplateBuilder& b, engine::GameObject& root, PackwarsViewController& view);
engine::GameObject& BuildTabBar(engine::TemplateBuilder& b, engine::GameObject& root, PackwarsViewController& view);
engine::GameObject& BuildLobby(engine::TemplateBuilder& b, engine::GameObject& root, PackwarsViewController& view);
engine::GameObject& BuildTutorialCover(engine::TemplateBuilder& b, engine::GameObject& root, PackwarsViewController& view);
void RegisterLandingTemplates();

}  // namespace game
