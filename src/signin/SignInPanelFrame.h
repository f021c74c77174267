#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>

namespace game {

class LaunchScreen;
class TopPanel;

// What the log-in and sign-up panels share of the login scene's frame: its top bar, where the
// spinner goes, and the hand-over of the bar to the navigation.
namespace SignInPanelFrame {

// The landing view's bar, else the scene handler's.
TopPanel* TopBar(const LaunchScreen* launchScreen);
// The bar's parent, else the scene's top canvas, else the panel's own parent.
engine::GameObject* SpinnerParent(const LaunchScreen* launchScreen, const engine::GameObject& panel);
// Makes the bar (and its canvas, kept in canvasUI) the navigation's top bar.
void HandTopBarToNavigation(const LaunchScreen* launchScreen, engine::Ref<engine::GameObject>& canvasUI);
// The spinner under SpinnerParent.
void StartSpinner(const LaunchScreen* launchScreen, const engine::GameObject& panel);
// Opens the avatar picker under panel at the held user's picture. While panel lives, each choice
// goes to onChosen, then its picture into image.
void OpenAvatarPicker(engine::Behaviour& panel, engine::Ref<engine::Image> image,
                      std::function<void(const std::string&)> onChosen);

}  // namespace SignInPanelFrame

}  // namespace game
