#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

#include <memory>

namespace game {

class BottomMenuView;

// Registers the top bar's template (with the bottom menu in it).
void RegisterChromeTemplates();

// The top bar's clips: "Start", "Home_Launch", "Idle", "Daily_Start" (its end counts the
// coins), "Daily_End" (its end returns to "Idle") and "Level_Up".
std::shared_ptr<const engine::AnimatorController> TopPanelAnimatorController();

// The notifications-and-news drawer under root, closed; gives the sheet that slides.
engine::GameObject& BuildDrawer(engine::TemplateBuilder& b, engine::GameObject& root);

// The five tabs along the bottom of parent.
BottomMenuView& BuildBottomMenu(engine::TemplateBuilder& b, engine::GameObject& parent);

}  // namespace game
