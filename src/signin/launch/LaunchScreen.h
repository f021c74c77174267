#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/net/TokenModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <optional>

namespace game {

class LaunchScreenPageScroll;
class SceneHandler;
class TopPanel;

// The login scene's landing view: the login banners' carousel and the two entries, a new
// user (a guest account and the favourite-team picker) and an existing user (the log-in
// panel). With a stored login it first refreshes the user's details and routes by them.
class LaunchScreen : public engine::Behaviour {
public:
    static constexpr char DOT_IMAGE_PATH[] = "Prefabs/Login/DotImage";
    static constexpr char BANNER_PATH[] = "Prefabs/Login/Banner";
    static constexpr char LOGIN_PANEL_PATH[] = "Prefabs/Login/LoginPanel";
    static constexpr char SIGN_UP_PANEL_PATH[] = "Prefabs/Login/SignUpMainPanel";
    static constexpr char SELECTION_PANEL_PATH[] = "Prefabs/Login/SelectionPanel";
    static constexpr float BANNER_DISTANCE = 1536;

    // Opens the log-in panel under this view.
    void ExistingUserButtonAction();
    // Starts a guest account, unless a stored token is kept, and opens the team picker.
    // With deleteTokenData the stored token goes first.
    void NewUserButtonAction(bool deleteTokenData);
    // The favourite-team picker beside this view, and the top bar made ready for it.
    void CreateSelectionPanel();
    // The carousel from the cached login banners.
    void LoadLaunchScene();

    // Set by the template.
    engine::Ref<engine::GameObject> go_LaunchScreenPanel;
    engine::Ref<engine::GameObject> contentTransformForCarouselBanners;
    engine::Ref<engine::GameObject> dotsPanelTransform;
    engine::Ref<LaunchScreenPageScroll> launchPageScroll;
    engine::Ref<TopPanel> topPanel;  // found in the scene when empty
    engine::Ref<SceneHandler> sceneHandler;  // found in the scene when empty

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnUserDetails(const std::optional<UserDetailsResponseModel>& user, const TokenModel& token);
    void LoginAsGuest();
    void ReportSceneLoaded();
    void StartSpinner();
    void StopSpinner();
    void SetTopBarActive(bool active);
    // The top bar's child at path from its parent ("TopPanel/TopPanelinfo/Level_group").
    void HideTopBarChild(const char* path);

    engine::Subscription _back;
};

// Registers the landing view, its banner and dot, the team picker and its row.
void RegisterLaunchScreenTemplates();
// The login scene: the scene frame and the landing view under its main canvas.
void BuildLaunchScreenScene(engine::Scene& scene);

}  // namespace game
