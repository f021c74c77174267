/*
 * Builds the widget tree of another user's profile and registers the builder under the view's
 * template path. The top-level builder makes the root and the view component, then passes both to
 * one helper each for the header, the actions, and the tabs with their panels. Each helper stores
 * the widgets it makes in the view's public references and sends clicks back to the view's
 * methods. The bands don't measure one another: their vertical offsets are summed from shared
 * height constants, so a changed height moves what lies below it.
 */
#include "src/social/profile/ProfileTemplate.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/social/profile/CardTile.h"
#include "src/social/profile/OtherUserProfileView.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

// Another user's profile: the header, the follow and action buttons, the card tabs and their
// panels; and the screen that stands for the trade composer.
namespace game {

namespace {

constexpr float PROFILE_TOP = Theme::TopBarHeight;
constexpr float PROFILE_BOTTOM = Theme::BottomBarHeight;
// The band heights add up: the actions start at PROFILE_TOP + 330, the tabs at PROFILE_TOP + 490,
// and the panels at PROFILE_TOP + 600 plus a SpaceS gap.
constexpr float HEADER = 330;
constexpr float PROFILE_PICTURE = 220;
constexpr float ACTIONS = 160;
constexpr float TABS = 110;
constexpr float STAT_WIDTH = 190;

// Places one figure over its caption at the bottom of the header, right of the picture. Slot 0
// starts at 220 + 2 * SpaceM and each later slot 190 further on, so slot 3 starts 570 past the
// first. The caption is fixed here; the number is returned so that the view can hold and change
// it.
engine::Text& Stat(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* caption, int slot) {
    auto& box = b.Panel(parent, name, engine::Anchored({0, 0}, {0, 0}, {0, 0}, {PROFILE_PICTURE + 2 * Theme::SpaceM + STAT_WIDTH * static_cast<float>(slot), Theme::SpaceS}, {STAT_WIDTH, 130}));
    auto& number = b.Text(box, "Number", "0", engine::TopBand(70));
    style::Label(number, FontRole::Number);
    auto& label = b.Text(box, "Caption", caption, engine::BottomBand(50));
    style::Label(label, FontRole::Caption);
    label.SetColor(Theme::TextMuted);
    return number;
}

void BuildHeader(engine::TemplateBuilder& b, engine::GameObject& root, OtherUserProfileView& view) {
    auto& headerImage = b.Image(root, "Header", Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -PROFILE_TOP}, {0, HEADER}));
    auto& header = headerImage.gameObject();
    view.profilePic = &b.Image(header, "ProfileImage", Theme::SurfaceRaised,
                               engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {PROFILE_PICTURE, PROFILE_PICTURE}));
    MakeAvatarSlot(b, *view.profilePic, PROFILE_PICTURE);
    // The text starts at 220 + 2 * SpaceM and its width gives up 220 + 3 * SpaceM, which leaves
    // one SpaceM free at the right edge however wide the header is.
    auto& name = b.Text(header, "PlayerNameText", "PLAYER", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {PROFILE_PICTURE + 2 * Theme::SpaceM, -Theme::SpaceM}, {-(PROFILE_PICTURE + 3 * Theme::SpaceM), 80}));
    style::Label(name, FontRole::Heading);
    name.SetAlignment(engine::TextAnchor::MiddleLeft);
    view.playerNameText = &name;
    auto& team = b.Text(header, "TeamNameText", "", engine::Anchored({0, 1}, {1, 1}, {0, 1}, {PROFILE_PICTURE + 2 * Theme::SpaceM + 90, -(Theme::SpaceM + 90)}, {-(PROFILE_PICTURE + 4 * Theme::SpaceM + 90), 60}));
    style::Label(team, FontRole::Body);
    team.SetAlignment(engine::TextAnchor::MiddleLeft);
    team.SetColor(Theme::TextMuted);
    view.teamNameText = &team;
    // Logo and team name share a centre line: the logo covers SpaceM + 85 to SpaceM + 155 below
    // the header's top, the name SpaceM + 90 to SpaceM + 150, so both centre on SpaceM + 120. The
    // name begins 90 after the logo's left edge, 20 clear of its width of 70.
    view.teamLogo = &b.Image(header, "TeamLogo", Theme::Text,
                             engine::Anchored({0, 1}, {0, 1}, {0, 1}, {PROFILE_PICTURE + 2 * Theme::SpaceM, -(Theme::SpaceM + 85)}, {70, 70}));
    view.levelNumber = &Stat(b, header, "Level", "LEVEL", 0);
    view.cardsCountText = &Stat(b, header, "Cards", "CARDS", 1);
    view.tradeCountText = &Stat(b, header, "Trades", "TRADES", 2);
    view.achievementCountText = &Stat(b, header, "Achievements", "BADGES", 3);
}

// The distance is measured inward from the row's right edge, so it is negated to become an x
// position.
engine::Button& ActionButton(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* glyph, float right) {
    auto& button = b.Button(parent, name, "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(button, glyph);
    return button;
}

void BuildActions(engine::TemplateBuilder& b, engine::GameObject& root, OtherUserProfileView& view) {
    auto& row = b.Panel(root, "Actions", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -(PROFILE_TOP + HEADER)}, {0, ACTIONS}));
    // The click handlers hold this Ref and test it, so a click does nothing once the view is gone.
    const engine::Ref<OtherUserProfileView> self(&view);
    auto& follow = b.Button(row, "FollowButton", "FOLLOW", engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(follow);
    follow.onClick.Add([self] { if (self) self->FollowButtonAction(); });
    view.followButton = &follow;
    view.followButtonText = follow.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    // One button's side plus one gap: info sits at SpaceM, trade one step further in and chat two,
    // so neighbours stay SpaceM apart.
    const float step = Theme::IconButtonSide + Theme::SpaceM;
    auto& chat = ActionButton(b, row, "ChatButton", icon::Mail, Theme::SpaceM + 2 * step);
    chat.onClick.Add([self] { if (self) self->chatButtonAction(); });
    auto& trade = ActionButton(b, row, "TradeButton", icon::Trade, Theme::SpaceM + step);
    trade.onClick.Add([self] { if (self) self->OnTradeButtonAction(); });
    auto& info = ActionButton(b, row, "InfoButton", icon::Info, Theme::SpaceM);
    info.onClick.Add([self] { if (self) self->OnInfoButtonAction(); });
    view.infoButton = &info.gameObject();
}

// Slots are 360 wide, so the three tabs start at 0, 360 and 720. The caller gets the label, not
// the button. The button must have a child named Text, since the lookup is used without a null
// test.
engine::Text& TabButton(engine::TemplateBuilder& b, engine::GameObject& row, const char* name, const char* label, int slot,
                        std::function<void()> action) {
    auto& button = b.Button(row, name, label, engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {360.0f * static_cast<float>(slot), 0}, {360, 0}));
    style::SecondaryButton(button);
    button.onClick.Add(std::move(action));
    return *button.gameObject().FindChild("Text")->GetComponent<engine::Text>();
}

void BuildCardPanels(engine::TemplateBuilder& b, engine::GameObject& root, OtherUserProfileView& view) {
    const float tabsTop = PROFILE_TOP + HEADER + ACTIONS;
    auto& tabs = b.Panel(root, "CardTabs", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -tabsTop}, {0, TABS}));
    const engine::Ref<OtherUserProfileView> self(&view);
    view.showcaseButtonText = &TabButton(b, tabs, "ShowcaseButton", "SHOWCASE", 0, [self] { if (self) self->ShowcaseButtonAction(); });
    view.userCardsButtonText = &TabButton(b, tabs, "AllCardsButton", "ALL CARDS", 1, [self] { if (self) self->UserAllCardsButtonAction(); });
    view.wishlistButtonText = &TabButton(b, tabs, "WishListButton", "WISH LIST", 2, [self] { if (self) self->UserWishlistButtonAction(); });
    view.selectionColor = Theme::Primary;

    const float top = tabsTop + TABS + Theme::SpaceS;
    // Both panels share this rectangle, so one can take the other's place. It stretches with the
    // root: the top edge sits below the tabs, and the height gives up top + PROFILE_BOTTOM to stay
    // clear of the bottom bar.
    const engine::Layout body = engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::SpaceM, -(top + PROFILE_BOTTOM)});
    auto& templates = b.Object(root, "Templates");
    // The tile sits under an inactive parent, so the pattern itself doesn't appear on screen. The
    // showcase and the grid both use this one tile.
    templates.SetActive(false);
    auto& tile = BuildCardTile(b, templates);

    auto& showcase = b.Panel(root, "ShowcasePanel", body);
    view.showcasePanel = &showcase;
    auto& strip = b.ScrollList(showcase, "Scroll", engine::TopBand(CARD_TILE_HEIGHT + Theme::SpaceM), false);
    auto& content = strip.content->gameObject();
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(Theme::SpaceS);
    row.SetChildForceExpand(false, false);
    // The content becomes as wide as its tiles need, so the strip can scroll past the panel's
    // edge; its height is left alone.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::PreferredSize,
                                                             engine::ContentSizeFitter::FitMode::Unconstrained);
    view.showcaseContent = &content;
    view.showcaseCell = &tile;
    auto& noShowcase = b.Text(showcase, "NoShowcaseText", "NO CARDS ON SHOW", engine::TopBand(160));
    style::Label(noShowcase, FontRole::Body);
    noShowcase.gameObject().SetActive(false);
    view.noShowcaseObject = &noShowcase.gameObject();

    auto& cards = b.Panel(root, "UserCardsPanel", body);
    // Starts hidden because it covers the same area as the showcase panel, which stays active.
    cards.SetActive(false);
    view.userCardsPanel = &cards;
    auto& grid = BuildCardGrid(b, cards, tile);
    // The table is looked up here and not added, so the grid's object must already carry one.
    view.tableView = grid.GetComponent<GridFriendCardsTable>();
    auto& empty = b.Text(cards, "NoDataObject", "NO CARDS", engine::TopBand(160));
    style::Label(empty, FontRole::Body);
    empty.gameObject().SetActive(false);
    view.noDataObject = &empty.gameObject();
    auto& loading = b.Text(cards, "LoadingAnimator", "LOADING...", engine::BottomBand(80));
    style::Label(loading, FontRole::Caption);
    loading.gameObject().SetActive(false);
    view.loadingAnimator = &loading.gameObject();
}

// The view is added before the helpers run because each of them writes into it. They share nothing
// else but the root and the builder.
engine::GameObject& BuildProfile(engine::TemplateBuilder& b) {
    auto& root = b.Panel("FriendsProfileViewPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Its parts are set before it wakes.
    root.SetActive(false);
    auto& view = root.AddComponent<OtherUserProfileView>();
    BuildHeader(b, root, view);
    BuildActions(b, root, view);
    BuildCardPanels(b, root, view);
    root.SetActive(true);
    return root;
}

}  // namespace

// Hands over the builder function under the path, so this must run before the template is asked
// for.
void RegisterOtherUserProfileTemplates() {
    engine::Resources::RegisterTemplate(OtherUserProfileView::TEMPLATE, BuildProfile);
}

}  // namespace game
