/*
 * Gives the log-in and sign-up panels their access to the top bar, the spinner and the avatar
 * picker. No state is kept: the bar is looked up afresh on each call, and both the spinner's place
 * and the hand-over to navigation start from that lookup. The picker works later, through
 * callbacks that hold references to the panel and image and test them before use.
 */
#include "src/signin/SignInPanelFrame.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/core/DataHandler.h"
#include "src/base/SpriteReturn.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/seams/AvatarPicker.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"
#include "src/signin/launch/LaunchScreen.h"
#include "src/signin/signup/SignUpScreen.h"

#include "engine/resources/Resources.h"

#include <utility>

namespace game::SignInPanelFrame {

TopPanel* TopBar(const LaunchScreen* launchScreen) {
    // Both a null landing view and one whose bar is empty fall through to the scene handler.
    if (launchScreen && launchScreen->topPanel) return launchScreen->topPanel.get();
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene ? scene->topPanel.get() : nullptr;
}

engine::GameObject* SpinnerParent(const LaunchScreen* launchScreen, const engine::GameObject& panel) {
    // A bar without a parent does not count, and the search goes on to the canvas.
    if (TopPanel* topPanel = TopBar(launchScreen); topPanel && topPanel->gameObject().parent())
        return topPanel->gameObject().parent();
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    if (scene && scene->topCanvas) return scene->topCanvas.get();
    return panel.parent();
}

void HandTopBarToNavigation(const LaunchScreen* launchScreen, engine::Ref<engine::GameObject>& canvasUI) {
    TopPanel* topPanel = TopBar(launchScreen);
    // Written before the manager is checked, so the caller gets the canvas even when there is no
    // UIManager. Without a bar, canvasUI keeps its former value.
    if (topPanel) canvasUI = topPanel->gameObject().parent();
    UIManager* ui = UIManager::Instance();
    if (!ui || !topPanel) return;
    ui->SetNavigationalTopPanel(topPanel);
    if (canvasUI) ui->SetNavigationalTopCanvas(canvasUI.get());
}

void StartSpinner(const LaunchScreen* launchScreen, const engine::GameObject& panel) {
    engine::GameObject* parent = SpinnerParent(launchScreen, panel);
    // With no parent at all, no spinner starts. Stopping it is left to the caller.
    if (parent) Spinner::Current().Start(*parent);
}

void OpenAvatarPicker(engine::Behaviour& panel, engine::Ref<engine::Image> image,
                      std::function<void(const std::string&)> onChosen) {
    engine::GameObject* picker = engine::Resources::Instantiate(AvatarPicker::TEMPLATE_PATH, &panel.gameObject());
    auto* controller = picker ? picker->GetComponent<AvatarPicker>() : nullptr;
    if (!controller) return;
    const GameServices& services = GameServices::Current();
    // Stays empty when no user is held, and the picker is then opened with an empty name.
    std::string current;
    if (services.user())
        current = SpriteReturn::getOnlyProfilePicFileName(services.user()->profile_picture);
    // The picker may answer long after this function has returned, so the callback owns its
    // copies. The last argument is a question the picker can ask later: whether a SignUpScreen
    // exists at that moment.
    controller->SetDefaultProfilePic(
        current, [owner = engine::Ref<engine::Behaviour>(&panel), image, onChosen = std::move(onChosen)](std::string name) {
            if (!owner) return;
            if (onChosen) onChosen(name);
            // An empty name has already reached onChosen; it only skips the fetch.
            if (name.empty()) return;
            MediaCache::Current().GetProfilePic(name, true, [owner, image](std::shared_ptr<engine::Sprite> sprite) {
                // Tested again because the panel or the image may have gone while the picture was
                // being fetched.
                if (owner && image) ShowFetchedPicture(*image, std::move(sprite));
            });
        },
        [] { return engine::GameObject::FindObjectOfType<SignUpScreen>() != nullptr; });
}

}  // namespace game::SignInPanelFrame
