/*
 * Builds the landing view in code and registers it, with its page dot, its banner and the store's
 * confirmation dialog, as templates under resource paths. Registration only stores the builder
 * functions; the objects come into being when a path is instantiated. BuildLaunchScreenScene does
 * that for the top bar and the landing view, then links the two through the scene handler, so the
 * templates have to be registered before the scene is built.
 */
#include "src/signin/launch/LaunchScreen.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/signin/launch/LaunchScreenPageScroll.h"
#include "src/signin/selection/SelectionPanel.h"
#include "src/ui/ThemeStyles.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr char LAUNCH_SCREEN_PATH[] = "Prefabs/Login/LaunchScreen";
constexpr const char* STORE_ALERT_PATH = SignInTemplates::STORE_ALERT;
constexpr const char* TOP_PANEL_PATH = TopPanel::TEMPLATE_PATH;
constexpr float DOT_SIDE = 24;
constexpr float BANNER_HEIGHT = 1100;
// Shrinks a banner page to a canvas width of 1080: for a page 1,536 wide the scale is about 0.70.
constexpr float CAROUSEL_SCALE = 1080 / LaunchScreen::BANNER_DISTANCE;
constexpr float CAROUSEL_TOP = 260;
// The scale does not alter the carousel's own height, so it is applied here: 1100 at 0.70 shows as
// about 773, which puts the dots near 1083, 50 below the carousel.
constexpr float DOTS_TOP = CAROUSEL_TOP + BANNER_HEIGHT * CAROUSEL_SCALE + 50;

// A disc of the colour, smoothed at its rim: the page dots' marks.
std::shared_ptr<engine::Sprite> DotSprite(engine::Color colour, const char* name) {
    constexpr int SIDE = static_cast<int>(DOT_SIDE);
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = SIDE;
    texture->name = name;
    // For a side of 24 the centre is 12 and the radius 11, which leaves a pixel of margin for the
    // smoothed rim.
    const float centre = SIDE / 2.0f, radius = centre - 1;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // Coverage falls from 1 to 0 over one pixel across the rim: with radius 11, a distance
            // of 10.5 gives 1, 11 gives 0.5 and 11.5 gives 0. The half added to x and y above
            // measures from the pixel's middle.
            const float cover = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            // Four bytes a pixel, row by row, in the order red, green, blue, alpha. Only alpha
            // carries the coverage, and the added 0.5 rounds to the nearest byte instead of
            // cutting off.
            for (float channel : {colour.r, colour.g, colour.b, colour.a * cover})
                texture->pixels.push_back(static_cast<std::uint8_t>(channel * 255 + 0.5f));
        }
    return std::make_shared<engine::Sprite>(engine::WholeSprite(std::move(texture), {0.5f, 0.5f}, name));
}

// The dots in a centred row, one a page.
void DotsRow(engine::GameObject& panel) {
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(DOT_SIDE);
    // The row neither sizes nor stretches its children, so each dot keeps the side it was built
    // with and the gap between two dots equals one dot.
    row.SetChildControl(false, false);
    row.SetChildForceExpand(false, false);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
}

engine::GameObject& BuildLaunchScreen(engine::TemplateBuilder& b) {
    auto& root = b.Panel("LaunchScreen", engine::Stretch());
    auto& backdrop = root.AddComponent<engine::Image>();
    backdrop.SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& view = root.AddComponent<LaunchScreen>();

    // The banners are a page of 1,536 x 1,100 each: the carousel is a page wide, shown at the
    // canvas's width.
    auto& carousel = b.Panel(root, "Carousel", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -CAROUSEL_TOP},
                                                                {LaunchScreen::BANNER_DISTANCE, BANNER_HEIGHT}));
    carousel.transform().SetLocalScale({CAROUSEL_SCALE, CAROUSEL_SCALE, 1});
    // Anchored and pivoted at the carousel's left edge, so x = 0 shows the first page and the
    // scroll reaches page n at minus n page widths. A different pivot would shift every page.
    view.contentTransformForCarouselBanners = &b.Panel(carousel, "Banners", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1536, 0}));
    // No dots are handed over here; until pageDots is filled, the scroll's timed steps return
    // without moving anything.
    auto& scroll = carousel.AddComponent<LaunchScreenPageScroll>();
    scroll.panel = view.contentTransformForCarouselBanners;
    scroll.selectedSprite = DotSprite(Theme::Primary, "page-dot-selected");
    scroll.unSelectedSprite = DotSprite(Theme::Line, "page-dot");
    view.launchPageScroll = &scroll;
    view.dotsPanelTransform = &b.Panel(root, "DotsPanel", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -DOTS_TOP}, {600, 40}));
    DotsRow(*view.dotsPanelTransform);

    auto& panel = b.Panel(root, "LaunchScreenPanel", engine::BottomBand(600));
    view.go_LaunchScreenPanel = &panel;
    auto& newUser = b.Button(panel, "NewUserButton", "NEW USER", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -80}, {800, 150}));
    auto& existingUser = b.Button(panel, "ExistingUserButton", "EXISTING USER", engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -300}, {800, 150}));
    style::PrimaryButton(newUser);
    style::SecondaryButton(existingUser);
    // The handlers hold a checked reference, not the bare view, so a tap that arrives after the
    // view is gone does nothing.
    const engine::Ref<LaunchScreen> self(&view);
    // A stored token is kept: a guest that comes back is not given a second account.
    newUser.onClick.Add([self] { if (self) self->NewUserButtonAction(false); });
    existingUser.onClick.Add([self] { if (self) self->ExistingUserButtonAction(); });
    return root;
}

engine::GameObject& BuildDot(engine::TemplateBuilder& b) {
    auto& root = b.Panel("DotImage", engine::Centered(DOT_SIDE, DOT_SIDE));
    auto& dot = root.AddComponent<engine::Image>();
    dot.SetColor(engine::Color::White());
    // The same drawing as the scroll's unselected sprite, so a new dot looks right before the
    // first Animate call marks the current page.
    dot.SetSprite(DotSprite(Theme::Line, "page-dot"));
    return root;
}

engine::GameObject& BuildBanner(engine::TemplateBuilder& b) {
    // As wide as one page and anchored at the left, to match the distance the scroll moves for
    // each page.
    auto& root = b.Panel("Banner", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {LaunchScreen::BANNER_DISTANCE, BANNER_HEIGHT}));
    auto& poster = root.AddComponent<engine::Image>();
    poster.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
    return root;
}

// Gives null both when the path finds no child and when the child has no T. The callers test for
// it, so a dialog with other parts is styled as far as it matches.
template <typename T>
T* Part(engine::GameObject& root, std::string_view path) {
    engine::GameObject* part = root.FindChild(path);
    return part ? part->GetComponent<T>() : nullptr;
}

// The dialog on the theme's panel: a heading, a body, the right button (the confirmation) the
// main action.
void StoreAlertLook(engine::GameObject& root) {
    if (auto* panel = Part<engine::Image>(root, "Panel")) style::Panel(*panel);
    if (auto* title = Part<engine::Text>(root, "Panel/TitleText")) style::Label(*title, FontRole::Heading);
    // The body text may sit straight on the panel or inside a scroll view; whichever is present
    // gets the style.
    for (const char* body : {"Panel/DescriptionText", "Panel/DescriptionScroll/Viewport/Content/Text"})
        if (auto* text = Part<engine::Text>(root, body)) style::Label(*text, FontRole::Body);
    if (auto* left = Part<engine::Button>(root, "Panel/LeftButton")) style::SecondaryButton(*left);
    if (auto* right = Part<engine::Button>(root, "Panel/RightButton")) style::PrimaryButton(*right);
}

// The confirmation dialog of the store's look: the standard dialog under its own name.
engine::GameObject& BuildStoreAlert(engine::TemplateBuilder& b) {
    // Looked up when the dialog is built, not when it is registered, so the standard dialog may be
    // registered later than this one. Without it the result is a bare full-size panel under the
    // expected name.
    if (const engine::Template* standard = engine::Resources::Load(AlertViewController::ALERT_VIEW_PATH)) {
        engine::GameObject& root = standard->build(b);
        root.SetName("StoreAlertView");
        StoreAlertLook(root);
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
    // A store dialog that is already registered under this path is kept.
    if (!engine::Resources::Load(STORE_ALERT_PATH)) engine::Resources::RegisterTemplate(STORE_ALERT_PATH, BuildStoreAlert);
}

void BuildLaunchScreenScene(engine::Scene&) {
    engine::TemplateBuilder b;
    SceneHandler& handler = BuildSceneFrame(b);
    // The scene's top bar, where its template is registered; the landing view finds it.
    if (engine::GameObject* bar = engine::Resources::Instantiate(TOP_PANEL_PATH, handler.topCanvas.get()))
        handler.topPanel = bar->GetComponent<TopPanel>();
    // Comes after the top bar, because the view is given handler.topPanel below. That pointer
    // stays unset if no bar could be made.
    engine::GameObject* landing = engine::Resources::Instantiate(LAUNCH_SCREEN_PATH, handler.mainCanvas.get());
    if (auto* view = landing ? landing->GetComponent<LaunchScreen>() : nullptr) {
        // Set once the view exists, so code that runs while it is being instantiated cannot count
        // on these two links.
        view->sceneHandler = &handler;
        view->topPanel = handler.topPanel;
    }
}

}  // namespace game
