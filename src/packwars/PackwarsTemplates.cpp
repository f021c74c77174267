#include "src/packwars/PackwarsTemplates.h"

#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/running/RunningPanelTemplate.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

engine::GameObject& BuildLandingView(engine::TemplateBuilder& b, engine::GameObject& parent, PackwarsViewController& view) {
    auto& landing = b.Panel(parent, "LandingView", engine::Stretch());
    auto& badge = b.Image(landing, "Badge", Theme::Secondary, engine::Centered(260, 260));
    badge.SetCornerRadius(Theme::RadiusPill);
    style::Label(b.Text(badge.gameObject(), "Glyph", icon::Cards, engine::Stretch()), FontRole::Icon);
    style::Label(b.Text(landing, "TitleText", "PACK WARS", engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 300}, {0, 140})), FontRole::Title);
    style::Label(b.Text(landing, "InfoText", "FIVE ROUNDS. TWO PARAMETERS A ROUND. THE HIGHER TOTAL WINS.",
                        engine::Anchored({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -220}, {-120, 140})),
                 FontRole::Body);
    auto& start = b.Button(landing, "StartButton", "BATTLE NOW", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -420}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(start);
    const engine::Ref<PackwarsViewController> self(&view);
    start.onClick.Add([self] { if (self) self->OnStartBattle(); });
    return landing;
}

engine::GameObject& BuildPackWarViewPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("PackWarViewPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& controller = root.AddComponent<PackwarGameController>();
    auto& view = root.AddComponent<PackwarsViewController>();
    view.viewName = "PackWarViewPanel";
    view.gameController = &controller;
    // No tutorial yet: a pending one would hold the back key and the menus with nothing on screen.
    view.tabViews.push_back(&BuildLandingView(b, root, view));
    view.tabViews.push_back(&BuildRunningViewPanel(b, root, controller));
    return root;
}

}  // namespace

void RegisterPackwarsTemplates() {
    engine::Resources::RegisterTemplate(PackwarsViewController::TEMPLATE_PATH, BuildPackWarViewPanel);
}

}  // namespace game
