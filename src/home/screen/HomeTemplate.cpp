/*
 * Builds the home panel and the module tile in code and registers the builders under the paths by
 * which they are instantiated. Each builder creates the objects, adds the view component and hands
 * it references to the parts it will need later. Click handlers hold a Ref to the component and
 * test it before calling. The tile's width and spacing are shared constants, because both the
 * layout and the components that load the tiles take them.
 */
#include "src/home/screen/HomeTemplate.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/ui/CountingNumber.h"

#include "src/home/middle/HomeMiddleSectionTemplate.h"
#include "src/home/screen/HomeModuleCell.h"
#include "src/home/screen/HomeModulesController.h"
#include "src/home/screen/HomeView.h"
#include "src/home/streak/StreakTemplates.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/art/Art.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float TITLE_TOP = 230;   // below the top bar
constexpr float HOME_HEADER_TOP = 300;
constexpr float CELL_WIDTH = 300;
// The row's layout group and the controller both take this value; different numbers would give the
// tiles a spacing the row does not have.
constexpr float CELL_SPACING = 24;

// A count with its caption below, in a third of the stats row.
engine::Text& Stat(engine::TemplateBuilder& b, engine::GameObject& row, const char* name, const char* caption, float x) {
    // x is the left edge as a fraction of the row: 0, 1/3 or 2/3. The size of -16 takes 16 units
    // off the third, leaving 8 free on each side.
    auto& box = b.Panel(row, name, engine::Anchored({x, 0}, {x + 1.0f / 3, 1}, {0.5f, 0.5f}, {0, 0}, {-16, 0}));
    // The value band of 80 and the caption band of 44 together fill the stats row's height of 124.
    auto& value = b.Text(box, "Value", "0", engine::TopBand(80));
    style::Label(value, FontRole::Number);
    value.gameObject().AddComponent<CountingNumber>().text = &value;  // a change counts up
    style::Label(b.Text(box, "Caption", caption, engine::BottomBand(44)), FontRole::Caption);
    return value;
}

engine::GameObject& BuildHomePanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("HomePanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
    auto& view = root.AddComponent<HomeView>();
    view.viewName = "HomePanel";
    const engine::Ref<HomeView> self(&view);

    style::Label(b.Text(root, "TitleText", "HOME", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -TITLE_TOP}, {0, 60})), FontRole::Heading);
    auto& header = b.Image(root, "Header", Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -HOME_HEADER_TOP}, {-60, 380}));
    style::Panel(header);
    auto& card = header.gameObject();
    auto& profile = b.Button(card, "ProfileButton", "", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {30, -30}, {180, 180}));
    profile.onClick.Add([self] { if (self) self->OpenProfileView(); });
    auto* frame = profile.gameObject().GetComponent<engine::Image>();
    frame->SetArt(art::AvatarFrame(), {Theme::Primary});
    view.profilePic = &b.Image(profile.gameObject(), "ProfilePic", Theme::SurfaceRaised, engine::Centered(150, 150));
    MakeAvatarSlot(b, *view.profilePic, 150);
    // Starts 240 from the left and is 480 narrower than the card, so it also ends 240 from the
    // right. That clears the avatar frame, which reaches to 30 + 180 = 210, and the team box,
    // which takes 200 + 30 = 230 on the other side.
    view.playerNameText = &b.Text(card, "PlayerNameText", "PLAYER", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {240, -40}, {-480, 90}));
    style::Label(*view.playerNameText, FontRole::Title);
    view.playerNameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    view.CounterYearText = &b.Text(card, "CounterYearText", "COLLECTION", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {240, -130}, {-480, 50}));
    style::Label(*view.CounterYearText, FontRole::Caption);
    view.CounterYearText->SetAlignment(engine::TextAnchor::MiddleLeft);
    view.CounterPercentageText = &b.Text(card, "CounterPercentageText", "0%", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {240, -180}, {-480, 70}));
    style::Label(*view.CounterPercentageText, FontRole::Number);
    view.CounterPercentageText->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& team = b.Panel(card, "Team", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-30, -30}, {200, 200}));
    view.helmetImage = &b.Image(team, "HelmetImage", engine::Color::White(), engine::Stretch());
    view.helmetImage->SetArt(art::Shield(), {Theme::Secondary, Theme::Primary});
    view.animTeamLogo = &b.Image(team, "AnimTeamLogo", engine::Color::White(), engine::Centered(120, 120));
    view.animTeamLogo->SetArt(art::Shield(), {Theme::Primary, Theme::Line});
    view.teamLogo = &b.Image(team, "TeamLogo", engine::Color::White(), engine::Centered(120, 120));
    view.teamLogo->SetArt(art::Shield(), {Theme::Primary, Theme::Line});
    view.bottomShadow = &b.Image(team, "BottomShadow", Theme::ShadowColour, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, -10}, {0, 16})).gameObject();
    auto& stats = b.Panel(card, "Stats", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {-40, 124}));
    view.cardsCountText = &Stat(b, stats, "Cards", "CARDS", 0);
    view.xpCountText = &Stat(b, stats, "XP", "XP", 1.0f / 3);
    view.badgesCount = &Stat(b, stats, "Badges", "BADGES", 2.0f / 3);

    // The header ends at 300 + 380 = 680 and this panel starts at 300 + 400 = 700, a gap of 20. A
    // change to the header's height needs the 400 here adjusted as well.
    auto& modules = b.Panel(root, "ModulesPanel", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -HOME_HEADER_TOP - 400}, {0, 460}));
    auto& title = b.Text(modules, "TitleText", "ACTIVITIES", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {40, 0}, {-80, 70}));
    style::Label(title, FontRole::Heading);
    title.SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& spin = b.Button(modules, "SpinWheelButton", "SPIN WHEEL", engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-30, 0}, {340, 70}));
    spin.onClick.Add([self] { if (self) self->LoadSpinWheel(); });
    style::PrimaryButton(spin);
    // The list is 80 shorter than the panel and its centre sits 40 lower, so it starts 80 below
    // the panel's top, clear of the 70 high title, and ends at its bottom edge. The remaining 460
    // - 80 = 380 holds a tile of 360.
    auto& scroll = b.ScrollList(modules, "ModulesScroll", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-40, -80}), false);
    auto& controller = modules.AddComponent<HomeModulesController>();
    // The controller slides the whole list and not its content, so the scroll position inside is
    // left alone; x rests at 0, where its tweens end.
    controller.scrollTrans = &scroll.gameObject().transform();
    auto& content = scroll.content->gameObject();
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(CELL_SPACING);
    // The row only places the tiles: without control or expansion they keep the 300 by 360 set in
    // BuildModuleCell.
    row.SetChildControl(false, false);
    row.SetChildForceExpand(false, false);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The content grows in width with the tiles so that the list can scroll: three of them need 3
    // * 300 + 2 * 24 = 948.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::PreferredSize,
                                                           engine::ContentSizeFitter::FitMode::Unconstrained);
    controller.content = &content;
    controller.layoutSpacing = CELL_SPACING;
    view.homeModulesControllerObj = &controller;
    BuildHomeMiddleSection(b, root, view, modules);

    return root;
}

engine::GameObject& BuildModuleCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ModuleCell", engine::Centered(CELL_WIDTH, 360));
    auto& cell = root.AddComponent<HomeModuleCell>();
    const engine::Ref<HomeModuleCell> self(&cell);
    cell.cellTrans = &root.transform();
    cell.cellWidth = CELL_WIDTH;
    auto& button = b.Button(root, "ModuleButton", "", engine::Stretch());
    style::Panel(*button.gameObject().GetComponent<engine::Image>());
    button.onClick.Add([self] { if (self) self->OnSelectCell(); });
    cell.moduleButton = &button;
    auto& tile = button.gameObject();
    cell.moduleIcon = &b.Image(tile, "ModuleIcon", Theme::SurfaceRaised, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {150, 150}));
    cell.moduleIcon->SetArt(art::Emblem(), {});
    cell.moduleIcon->gameObject().SetActive(false);
    cell.moduleNameText = &b.Text(tile, "ModuleNameText", "MODULE", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 110}, {-20, 70}));
    style::Label(*cell.moduleNameText, FontRole::Heading);
    cell.playNowBG = &b.Image(tile, "PlayNowBG", Theme::Accent, engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 76}));
    cell.playNowBG->SetCornerRadius(Theme::RadiusSmall);
    cell.lockedBGColor = Theme::Overlay;  // the lock's caption on a rounded shade of the tile, not a black box
    cell.playNowText = &b.Text(cell.playNowBG->gameObject(), "PlayNowText", "PLAY NOW", engine::Stretch());
    style::Label(*cell.playNowText, FontRole::Caption);
    cell.playNowText->SetColor(Theme::Text);
    // Over the icon while the module is locked; Load shows it.
    auto& lock = b.Button(root, "LockImage", icon::Lock, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {150, 150}));
    style::IconButton(lock, icon::Lock, Theme::SurfaceRaised);
    // The lock is a button of its own at the icon's place, so a tap there goes to
    // OnLockedButtonAction and not to OnSelectCell.
    lock.onClick.Add([self] { if (self) self->OnLockedButtonAction(); });
    cell.lockImage = &lock.gameObject();
    cell.lockImage->SetActive(false);
    return root;
}

}  // namespace

// Has to run before anything is instantiated by these paths: HomeModulesController::CreateCells
// asks for MODULE_CELL_PATH and stops at the first tile it does not get.
void RegisterHomeTemplates() {
    engine::Resources::RegisterTemplate(HomeView::TEMPLATE_PATH, BuildHomePanel);
    engine::Resources::RegisterTemplate(HomeModulesController::MODULE_CELL_PATH, BuildModuleCell);
    RegisterHomeWidgetTemplates();
    RegisterOnBoardingTemplates();
    RegisterStreakTemplates();
}

}  // namespace game
