/*
 * Builds the launch, content and login scenes in code. Each begins with BuildSceneFrame, which
 * makes the scene handler and its three canvases, and then adds its own objects and connects them
 * by reference. The launch and login scenes carry their screen with them, while the content scene
 * gets only the top bar and leaves its main screen to be loaded separately.
 */
#include "src/core/navigation/SceneFrame.h"

#include "src/core/navigation/LoadingBar.h"
#include "src/core/navigation/LoadingView.h"
#include "src/core/navigation/PlainScreenView.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutIntent.h"

namespace game {

namespace {
// A higher order is drawn on top: alerts cover the top canvas, which covers the main screen.
constexpr int MAIN_SORTING_ORDER = 0;
constexpr int TOP_SORTING_ORDER = 10;
constexpr int ALERT_SORTING_ORDER = 20;
}  // namespace

SceneHandler& BuildSceneFrame(engine::TemplateBuilder& b) {
    auto& handler = b.Object("SceneHandler").AddComponent<SceneHandler>();
    handler.mainCanvas = &b.Canvas("MainCanvas", MAIN_SORTING_ORDER);
    handler.topCanvas = &b.Canvas("TopCanvas", TOP_SORTING_ORDER);
    handler.alertCanvas = &b.Canvas("AlertCanvas", ALERT_SORTING_ORDER);
    // Pop-ups open on the top and alert canvases (the top bar on the top canvas is chrome).
    engine::DeclareLayoutRole(*handler.topCanvas, engine::LayoutIntent::Role::PopUpLayer);
    engine::DeclareLayoutRole(*handler.alertCanvas, engine::LayoutIntent::Role::PopUpLayer);
    return handler;
}

// The references set here are what LoadingView works with in its Start. No top panel is made for
// this scene, so the handler's topPanel isn't set here.
void BuildLaunchScene(engine::Scene&) {
    engine::TemplateBuilder b;
    SceneHandler& handler = BuildSceneFrame(b);
    auto& root = b.Image(*handler.mainCanvas, "LoadingView", Theme::Background, engine::Stretch()).gameObject();
    auto& view = root.AddComponent<LoadingView>();
    view.sceneHandler = &handler;
    b.Text(root, "TitleText", "HUDDLE", engine::Centered(800, 200)).SetColor(Theme::Text);
    // The anchors run from 0.1 to 0.9 of the width with no extra size, so the bar takes 80% of the
    // root: 800 units when the root is 1000 wide.
    auto& barObject = b.Image(root, "LoadingBar", Theme::SurfaceRaised, engine::Anchored({0.1f, 0}, {0.9f, 0}, {0.5f, 0}, {0, 240}, {0, 40})).gameObject();
    auto& bar = barObject.AddComponent<LoadingBar>();
    auto& fill = b.Image(barObject, "Fill", Theme::Primary, engine::Stretch());
    style::ProgressFill(fill);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.barFill = &fill;
    // LoadingView starts the game from the bar's OnComplete, so the launch depends on the bar
    // announcing that it is full.
    bar.triggerOnComplete = true;
    view.loadingBar = &bar;
}

// When the top bar's template is unknown the scene is still built, with topPanel left empty, so
// users of the handler must test it.
void BuildContentScene(engine::Scene&) {
    engine::TemplateBuilder b;
    SceneHandler& handler = BuildSceneFrame(b);
    // The top bar, with the bottom menu in it, over the main screen.
    if (engine::GameObject* bar = engine::Resources::Instantiate(TopPanel::TEMPLATE_PATH, handler.topCanvas.get()))
        handler.topPanel = bar->GetComponent<TopPanel>();
}

void BuildLoginScene(engine::Scene&) {
    engine::TemplateBuilder b;
    SceneHandler& handler = BuildSceneFrame(b);
    auto& root = b.Image(*handler.mainCanvas, "LaunchScreenPanel", engine::Color::FromBytes(236, 238, 242), engine::Stretch()).gameObject();
    auto& view = root.AddComponent<PlainScreenView>();
    // Set by hand because this view is built with the scene and doesn't pass through
    // NavigationController::Place, which does it for loaded screens. Without it
    // PlainScreenView::Start would have no handler to report to.
    view.SceneHandler = &handler;
    b.Text(root, "TitleText", "LOG IN", engine::TopBand(200));
}

}  // namespace game
