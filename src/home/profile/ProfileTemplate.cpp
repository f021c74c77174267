/*
 * Builds the profile screen in code and registers it together with the profile's overlay
 * templates. The screen is a fixed header with the picture, names and counters, then a row of two
 * tabs, then two list panels that share one area. The builder hands the view references to the
 * parts it fills later, and each button calls the view through a Ref tested at the tap. The
 * vertical constants form a chain, so each section starts where the one above it ends.
 */
#include "src/home/profile/ProfileRows.h"
#include "src/core/chrome/AvatarPicture.h"
#include "src/home/profile/ProfileView.h"
#include "src/ui/Icons.h"
#include "src/ui/art/Art.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Offsets are measured down from the top of the screen and negated where they are used. TABS_TOP
// and LISTS_TOP are derived, so a taller header moves the tabs and lists with it.
constexpr float HEADER_TOP = Theme::TopBarHeight + 60;
constexpr float HEADER_HEIGHT = 560;
constexpr float TABS_TOP = HEADER_TOP + HEADER_HEIGHT;
constexpr float TAB_HEIGHT = 120;
constexpr float LISTS_TOP = TABS_TOP + TAB_HEIGHT + Theme::SpaceS;
constexpr float PICTURE = 260;
constexpr float COUNTER_WIDTH = 196;

// A counter pill: its number over its caption.
engine::Text& Counter(engine::TemplateBuilder& b, engine::GameObject& row, const std::string& name, const std::string& caption,
                      int slot) {
    // Slots count from 0 to 4 and slot 2 is the centre: slot 0 lies two steps to the left, slot 4
    // two to the right. A step is the pill's width of 196 plus the gap, so a sixth counter would
    // put the row off centre.
    const float x = (static_cast<float>(slot) - 2) * (COUNTER_WIDTH + Theme::SpaceS);
    auto& pill = b.Image(row, name, Theme::SurfaceRaised, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {COUNTER_WIDTH, 170}));
    style::Panel(pill);
    auto& number = b.Text(pill.gameObject(), "Value", "0", engine::Anchored({0, 0.4f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    style::Label(number, FontRole::Number);
    style::Label(b.Text(pill.gameObject(), "Caption", caption, engine::Anchored({0, 0}, {1, 0.4f}, {0.5f, 0.5f}, {0, 0}, {0, 0})),
                 FontRole::Caption);
    return number;
}

void BuildHeader(engine::TemplateBuilder& b, engine::GameObject& root, ProfileView& view) {
    const engine::Ref<ProfileView> self(&view);
    auto& header = b.Panel(root, "UserProfile", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -HEADER_TOP}, {0, HEADER_HEIGHT}));
    view.userProfile = &header;
    auto& frame = b.Image(header, "PictureFrame", Theme::Line,
                          engine::Anchored({0, 1}, {0, 1}, {0, 1}, {Theme::SpaceL, -Theme::SpaceM}, {PICTURE, PICTURE}));
    style::Panel(frame);
    // 16 smaller than the frame, 244 against 260, which leaves a border of 8 on each side.
    view.profilePic = &b.Image(frame.gameObject(), "ProfilePic", engine::Color::White(), engine::Centered(PICTURE - 16, PICTURE - 16));
    MakeAvatarSlot(b, *view.profilePic, PICTURE - 16);
    auto& edit = b.Button(frame.gameObject(), "EditButton", icon::Edit,
                          engine::Anchored({1, 0}, {1, 0}, {0.5f, 0.5f}, {-20, 20}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(edit, icon::Edit, Theme::Primary);
    if (auto* glyph = edit.GetComponentInChildren<engine::Text>(true)) glyph->SetColor(Theme::OnPrimary);
    edit.onClick.Add([self] { if (self) self->OnEditAction(); });
    // The texts begin right of the picture, with the same space before and after it. The widths
    // below subtract textLeft again because they stretch with the header.
    const float textLeft = Theme::SpaceL + PICTURE + Theme::SpaceL;
    auto& nick = b.Text(header, "NickNameText", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {textLeft, -Theme::SpaceM}, {-textLeft - Theme::SpaceL, 110}));
    style::Label(nick, FontRole::Title);
    nick.SetAlignment(engine::TextAnchor::MiddleLeft);
    view.nickNameText = &nick;
    view.teamLogo = &b.Image(header, "TeamLogo", Theme::SurfaceRaised,
                             engine::Anchored({0, 1}, {0, 1}, {0, 1}, {textLeft, -150}, {110, 110}));
    // The shield is the slot's art before the view asks for the user's team logo.
    view.teamLogo->SetArt(art::Shield(), {Theme::Surface, Theme::Line});
    // Starts 130 after textLeft, which is the logo's 110 and a gap of 20, and stops 160 short of
    // the right edge to leave room for the edit button.
    auto& team = b.Text(header, "TeamNameText", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {textLeft + 130, -150}, {-textLeft - 130 - 160, 110}));
    style::Label(team, FontRole::Body);
    team.SetAlignment(engine::TextAnchor::MiddleLeft);
    view.teamNameText = &team;
    auto& teamEdit = b.Button(header, "TeamEditButton", icon::Football,
                              engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceL, -150}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(teamEdit, icon::Football);
    teamEdit.onClick.Add([self] { if (self) self->OnTeamEditAction(); });
    auto& counters = b.Panel(header, "Counters", engine::Anchored({0, 0}, {1, 0}, {0.5f, 0}, {0, Theme::SpaceM}, {0, 180}));
    view.coinsText = &Counter(b, counters, "Coins", "COINS", 0);
    view.cardsText = &Counter(b, counters, "Cards", "CARDS", 1);
    view.xpText = &Counter(b, counters, "XP", "XP", 2);
    view.tradesText = &Counter(b, counters, "Trades", "TRADES", 3);
    view.achievementsText = &Counter(b, counters, "Achievements", "BADGES", 4);
}

engine::Button& Tab(engine::TemplateBuilder& b, engine::GameObject& row, const std::string& name, const std::string& label, float x) {
    // x is the tab's left edge as a fraction of the row, and each tab is half the row wide: 0
    // gives the left half, 0.5 the right. The negative width opens a gap of SpaceS between the
    // two.
    auto& tab = b.Button(row, name, label, engine::Anchored({x, 0}, {x + 0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-Theme::SpaceS, 0}));
    style::SecondaryButton(tab);
    return tab;
}

// A scrolling list below the tabs; returns its content.
engine::GameObject& ListPanel(engine::TemplateBuilder& b, engine::GameObject& root, const std::string& name,
                              engine::Ref<engine::GameObject>& panel) {
    // Hangs from LISTS_TOP and gives up that height and the bottom bar's, so the list ends where
    // the bar begins.
    auto& holder = b.Panel(root, name, engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -LISTS_TOP}, {-2 * Theme::SpaceM, -LISTS_TOP - Theme::BottomBarHeight}));
    // The caller gets two things: the panel, which the tabs show and hide, and the scroll's
    // content, which receives the rows.
    panel = &holder;
    auto& scroll = b.ScrollList(holder, "List", engine::Stretch());
    return scroll.content->gameObject();
}

engine::GameObject& BuildProfilePanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ProfilePanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // The root is inactive while the tree is put together and becomes active at the end, when the
    // view's references are filled.
    root.SetActive(false);
    auto& view = root.AddComponent<ProfileView>();
    view.viewName = "ProfilePanel";
    view.tabSelectionColour = Theme::Primary;
    const engine::Ref<ProfileView> self(&view);
    BuildHeader(b, root, view);
    auto& tabs = b.Panel(root, "Tabs", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -TABS_TOP}, {-2 * Theme::SpaceM, TAB_HEIGHT}));
    auto& achievements = Tab(b, tabs, "AchievementsTab", "ACHIEVEMENTS", 0);
    achievements.onClick.Add([self] { if (self) self->AchievementsTabSelection(); });
    // Kept because the view recolours the label to show which tab is chosen.
    view.achievementsTabLabel = achievements.GetComponentInChildren<engine::Text>(true);
    auto& showcase = Tab(b, tabs, "ShowcaseTab", "SHOWCASE", 0.5f);
    showcase.onClick.Add([self] { if (self) self->ShowcaseTabSelection(); });
    view.showcaseTabLabel = showcase.GetComponentInChildren<engine::Text>(true);
    // This call must come before the text below, which is placed in the panel that ListPanel
    // stores in the view.
    view.achievementContent = &ListPanel(b, root, "AchievementsPanel", view.achievementsPanel);
    auto& none = b.Text(*view.achievementsPanel, "NoAchievements", "NO ACHIEVEMENTS YET", engine::TopBand(200));
    style::Label(none, FontRole::Body);
    view.noAchievements = &none.gameObject();
    view.showcaseContent = &ListPanel(b, root, "ShowcasePanel", view.showcasePanel);
    auto& noCards = b.Text(*view.showcasePanel, "NoShowcase", "NO CARDS ON SHOW", engine::TopBand(200));
    style::Label(noCards, FontRole::Body);
    // Hidden until a showcase reply tells whether there are cards; the view hides the
    // achievements' counterpart itself when it requests the list.
    noCards.gameObject().SetActive(false);
    view.noShowcase = &noCards.gameObject();
    root.SetActive(true);
    return root;
}

}  // namespace

void RegisterProfileTemplates() {
    engine::Resources::RegisterTemplate(ProfileView::TEMPLATE_PATH, BuildProfilePanel);
    // One call registers the screen and the rows and panels that the profile instantiates by path.
    RegisterProfileOverlayTemplates();
}

}  // namespace game
