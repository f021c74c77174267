/*
 * Registers the templates of the login scene's landing view and puts the scene together from them.
 * BuildLaunchScreenScene makes the frame first, then the top bar, then the landing view, which is
 * given the frame's handler and top bar. Templates are looked up by path, so
 * RegisterLaunchScreenTemplates has to run before it. Where a path gives no object, that part is
 * left out and the rest still stands.
 */
#include "src/signin/LaunchScreen.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/signin/LaunchScreenPageScroll.h"
#include "src/signin/SelectionPanel.h"

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr char LAUNCH_SCREEN_PATH[] = "Prefabs/Login/LaunchScreen";
constexpr char STORE_ALERT_PATH[] = "Prefabs/Alerts/StoreAlertView";
constexpr char TOP_PANEL_PATH[] = "Prefabs/Common/TopPanel";
constexpr engine::Color BUTTON_COLOUR = engine::Color::FromBytes(250, 190, 40);

engine::GameObject& BuildLaunchScreen(engine::TemplateBuilder& b) {
    auto& root = b.Panel("LaunchScreen", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(engine::Color::FromBytes(12, 24, 48));
    auto& view = root.AddComponent<LaunchScreen>();

    auto& carousel = b.Panel(root, "Carousel", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {0, 1100}));
    // Starts one banner wide, 1536, and is as high as the carousel, 1100, which is the size
    // BuildBanner gives a banner.
    view.contentTransformForCarouselBanners = &b.Panel(carousel, "Banners", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1536, 0}));
    auto& scroll = carousel.AddComponent<LaunchScreenPageScroll>();
    scroll.panel = view.contentTransformForCarouselBanners;
    view.launchPageScroll = &scroll;
    // The carousel covers 120 to 1220 from the top, so the dots at 1240 start 20 below it.
    view.dotsPanelTransform = &b.Panel(root, "DotsPanel", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -1240}, {600, 40}));

    auto& panel = b.Panel(root, "LaunchScreenPanel", engine::BottomBand(600));
    view.go_LaunchScreenPanel = &panel;
    // In the 600 high band the buttons take 80 to 230 and 300 to 450 from its top, 70 apart.
    auto& newUser = b.Button(panel, "NewUserButton", "NEW USER", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -80}, {800, 150}));
    auto& existingUser = b.Button(panel, "ExistingUserButton", "EXISTING USER", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -300}, {800, 150}));
    // Counts on each button having its Image on the same object.
    for (auto* button : {&newUser, &existingUser}) button->gameObject().GetComponent<engine::Image>()->SetColor(BUTTON_COLOUR);
    // Goes empty when the view is destroyed, so a late click is ignored.
    const engine::Ref<LaunchScreen> self(&view);
    // A stored token is kept: a guest that comes back is not given a second account.
    newUser.onClick.Add([self] { if (self) self->NewUserButtonAction(false); });
    existingUser.onClick.Add([self] { if (self) self->ExistingUserButtonAction(); });
    return root;
}

engine::GameObject& BuildDot(engine::TemplateBuilder& b) {
    auto& root = b.Panel("DotImage", engine::Centered(24, 24));
    root.AddComponent<engine::Image>().SetColor(engine::Color::White());
    return root;
}

engine::GameObject& BuildBanner(engine::TemplateBuilder& b) {
    auto& root = b.Panel("Banner", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1536, 1100}));
    root.AddComponent<engine::Image>();
    return root;
}

// The confirmation dialog of the store's look: the standard dialog under its own name.
engine::GameObject& BuildStoreAlert(engine::TemplateBuilder& b) {
    // Looked up when the alert is built, so the standard dialog may be registered after this
    // template. Without it the alert is an empty panel that fills its parent.
    if (const engine::Template* standard = engine::Resources::Load(AlertViewController::ALERT_VIEW_PATH)) {
        engine::GameObject& root = standard->build(b);
        root.SetName("StoreAlertView");
        return root;
    }
    return b.Panel("StoreAlertView", engine::Stretch());
}

}  // namespace

void RegisterLaunchScreenTemplates() {
    engine::Resources::RegisterTemplate(LAUNCH_SCREEN_PATH, BuildLaunchScreen);
    engine::Resources::RegisterTemplate(LaunchScreen::DOT_IMAGE_PATH, BuildDot);
    engine::Resources::RegisterTemplate(LaunchScreen::BANNER_PATH, BuildBanner);
    RegisterSelectionPanelTemplate();
    // An alert already registered under this path is kept.
    if (!engine::Resources::Load(STORE_ALERT_PATH)) engine::Resources::RegisterTemplate(STORE_ALERT_PATH, BuildStoreAlert);
}

void BuildLaunchScreenScene(engine::Scene&) {
    engine::TemplateBuilder b;
    SceneHandler& handler = BuildSceneFrame(b);
    // The scene's top bar, where its template is registered; the landing view finds it.
    if (engine::GameObject* bar = engine::Resources::Instantiate(TOP_PANEL_PATH, handler.topCanvas.get()))
        handler.topPanel = bar->GetComponent<TopPanel>();
    // Comes after the top bar, as the view is handed handler.topPanel below, which may still be
    // empty.
    engine::GameObject* landing = engine::Resources::Instantiate(LAUNCH_SCREEN_PATH, handler.mainCanvas.get());
    if (auto* view = landing ? landing->GetComponent<LaunchScreen>() : nullptr) {
        view->sceneHandler = &handler;
        view->topPanel = handler.topPanel;
    }
}

}  // namespace game
