/*
 * Builds the pack-wars main panel and registers it along with the templates of its sub-screens.
 * The panel carries three controllers on one root object. They are linked to each other first, and
 * then the builders add the tabs, the tab bar, the lobby and the tutorial cover beneath that root.
 */
#include "src/packwars/PackwarsTemplates.h"

#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/landing/IntroPanel.h"
#include "src/packwars/landing/LandingTemplates.h"
#include "src/packwars/leaderboard/LeaderboardTemplates.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/running/RunningPanelTemplate.h"
#include "src/packwars/session/MatchSessionController.h"
#include "src/packwars/store/StoreTemplates.h"
#include "src/packwars/summary/SummaryTemplates.h"
#include "src/ui/Theme.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace game {

namespace {

engine::GameObject& BuildPackWarViewPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("PackWarViewPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& controller = root.AddComponent<PackwarGameController>();
    auto& session = root.AddComponent<MatchSessionController>();
    auto& view = root.AddComponent<PackwarsViewController>();
    view.viewName = "PackWarViewPanel";
    // The links run in both directions between game and session controller, so they can be set
    // only once all three components exist.
    view.gameController = &controller;
    controller.sessionController = &session;
    session.gameController = &controller;
    // The order is a contract with PackwarsViewController, which addresses tabs by position: 0 is
    // landing, 1 the running battle, 2 the leaderboard. A tab inserted in front would make it hide
    // the tab bar over the wrong one.
    view.tabViews.push_back(&BuildLandingView(b, root, view));
    view.tabViews.push_back(&BuildRunningViewPanel(b, root, controller));
    view.tabViews.push_back(&BuildLeaderboardView(b, root));
    BuildTabBar(b, root, view);
    BuildLobby(b, root, view);
    // Reads view.lobby, so it has to come after BuildLobby.
    session.lobby = view.lobby;
    BuildTutorialCover(b, root, view);
    return root;
}

}  // namespace

void RegisterPackwarsTemplates() {
    engine::Resources::RegisterTemplate(PackwarsViewController::TEMPLATE_PATH, BuildPackWarViewPanel);
    RegisterLandingTemplates();
    packwars_intro::RegisterTemplate();
    RegisterSummaryTemplates();
    RegisterLeaderboardTemplates();
    RegisterBattlePackStoreTemplates();
}

}  // namespace game
