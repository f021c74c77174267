/*
 * Builds the social screen and registers it together with the templates of the chat, notification,
 * blocked user and profile screens. BuildSocialPanel creates an inactive root with a SocialView,
 * then fills the view's fields with tabs, markers, badges, content panels and the retry panel, and
 * activates the root last. Tabs, tab views and forum buttons are tied together by index alone, so
 * their orders have to agree. Clicks reach the view or the forum selection through checked
 * references.
 */
#include "src/social/SocialTemplates.h"

#include "src/core/navigation/ScreenId.h"
#include "src/social/SocialView.h"
#include "src/social/chat/ChatListTemplate.h"
#include "src/social/chat/ChatTemplates.h"
#include "src/social/chat/ForumSelection.h"
#include "src/social/notifications/NotificationTemplates.h"
#include "src/social/profile/ProfileTemplate.h"
#include "src/social/users/BlockedUsersTemplate.h"
#include "src/social/users/UserListTemplate.h"
#include "src/ui/Icons.h"
#include "src/ui/TabToggle.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

namespace game {

namespace {

// Distance from the top of one forum button to the top of the next.
constexpr float FORUM_ROW = 150;
constexpr float TAB_HEIGHT = 110;
// The first tab row starts directly under the top bar; the second lies one TAB_HEIGHT lower.
constexpr float TAB_TOP = Theme::TopBarHeight;
constexpr float MARKER_HEIGHT = 8;
constexpr float BADGE = 64;

// In SocialTab order.
constexpr const char* TAB_LABELS[] = {"USERS", "FRIENDS", "FOLLOWERS", "FOLLOWING", "PRIVATE CHAT", "FORUM"};
// Object names, index for index with TAB_LABELS; Tab() appends "Tab", so index 4 becomes
// "PrivateChatTab".
constexpr const char* TAB_NAMES[] = {"Users", "Friends", "Followers", "Following", "PrivateChat", "Forum"};

// Divides a row 1080 units wide evenly among its tabs and places each around the row's centre.
// With four tabs the width is 270 and slot 0 sits at 270 * (0 - 1.5) = -405; with two tabs the
// width is 540 and the slots sit at -270 and 270.
engine::Toggle& Tab(engine::TemplateBuilder& b, engine::GameObject& row, int index, int count) {
    const float width = 1080.0f / static_cast<float>(count);
    // The index runs over both rows, so 4 and 5 become slots 0 and 1 of the lower row.
    const int slot = index < 4 ? index : index - 4;
    auto& toggle = b.Toggle(row, std::string(TAB_NAMES[index]) + "Tab", TAB_LABELS[index], engine::Centered(width, TAB_HEIGHT));
    toggle.gameObject().transform().SetAnchoredPosition({width * (static_cast<float>(slot) - (count - 1) / 2.0f), 0});
    style::TabToggleLook(toggle);
    return toggle;
}

// A round badge with its number, at the right end of a tab row.
engine::Text& Badge(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name) {
    auto& badge = b.Image(parent, name, Theme::Accent, engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceXS, -Theme::SpaceXS}, {BADGE * 1.5f, BADGE}));
    style::Pill(badge);
    auto& count = b.Text(badge.gameObject(), "Count", "0", engine::Stretch());
    style::Label(count, FontRole::Caption);
    // Hidden until something activates it. The returned text is a child of the pill, so showing
    // the badge means activating the text's parent, not the text.
    badge.gameObject().SetActive(false);
    return count;
}

// Adds a full-width row whose top edge lies the given distance below the parent's top.
engine::GameObject& TabRow(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, float top,
                           engine::ToggleGroup*& group) {
    auto& row = b.Image(parent, name, Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, TAB_HEIGHT})).gameObject();
    // The first row creates the group and hands it back through the reference; the second finds it
    // set and reuses it. One group then spans all six tabs, so that choosing a tab in one row can
    // clear the choice in the other.
    if (!group) group = &row.AddComponent<engine::ToggleGroup>();
    return row;
}

void BuildForums(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& forums = b.Panel(parent, "ForumSelection", engine::BelowTop(Theme::SpaceM));
    auto& selection = forums.AddComponent<ForumSelection>();
    const engine::Ref<ForumSelection> self(&selection);
    // In ForumType order.
    const char* const labels[] = {"GENERAL", "TRADE", "COLLECTION", "CONTEST", "CARD HUNTER", "PACK BATTLE"};
    const char* const names[] = {"General", "Trade", "Collection", "Contest", "CardHunter", "PackBattle"};
    // The loop index is both the position and the value passed to TapAction, so reordering the
    // labels without ForumType would open the wrong forum. Buttons start at 0, -150, -300 and so
    // on down to -750.
    for (int type = 0; type < 6; ++type) {
        auto& button = b.Button(forums, names[type], labels[type],
                                engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -FORUM_ROW * static_cast<float>(type)},
                                                 {Theme::ButtonWidth * 1.5f, Theme::ButtonHeight}));
        style::SecondaryButton(button);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        button.onClick.Add([self, type] { if (self) self->TapAction(type); });
    }
}

// The help button of the chat tabs, at the top right of their content, with its hint dot
// until the guidelines have been read once.
void BuildGuidelinesButton(engine::TemplateBuilder& b, engine::GameObject& content, SocialView& view) {
    auto& button = b.Button(content, "GuidelinesButton", "",
                            engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-Theme::SpaceXS, 0}, {Theme::IconButtonSide, Theme::IconButtonSide}));
    style::IconButton(button, icon::Help);
    const engine::Ref<SocialView> self(&view);
    button.onClick.Add([self] { if (self) self->ShowGuidelines(); });
    auto& hint = b.Image(button.gameObject(), "GuidelinesHint", Theme::Badge,
                         engine::Anchored({1, 1}, {1, 1}, {0.5f, 0.5f}, {-Theme::SpaceS, -Theme::SpaceS}, {Theme::BadgeSide / 2, Theme::BadgeSide / 2}));
    style::Pill(hint);
    hint.SetColor(Theme::Badge);
    // Lets a tap on the dot reach the button beneath it.
    hint.SetRaycastTarget(false);
    view.chatguidelinesTutorial = &hint.gameObject();
    // Starts hidden, dot included, as the dot is its child; the view receives both objects to
    // switch them.
    button.gameObject().SetActive(false);
    view.guidelinesButton = &button.gameObject();
}

// The social screen: two rows of tabs, the user lists, the private chats and the forums.
engine::GameObject& BuildSocialPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("SocialPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Its parts are set before it wakes.
    root.SetActive(false);
    auto& view = root.AddComponent<SocialView>();
    view.viewName = "SocialPanel";
    auto& base = b.Panel(root, "BasePanel", engine::Stretch());
    view.basePanel = &base;
    // Has to be null here, as that is what makes the first TabRow call create the group.
    engine::ToggleGroup* group = nullptr;
    auto& upper = TabRow(b, base, "TopTabs", TAB_TOP, group);
    auto& lower = TabRow(b, base, "BottomTabs", TAB_TOP + TAB_HEIGHT, group);
    const engine::Ref<SocialView> self(&view);
    for (int i = 0; i < 6; ++i) {
        engine::Toggle& tab = Tab(b, i < 4 ? upper : lower, i, i < 4 ? 4 : 2);
        tab.SetGroup(group);
        // Users starts selected. The state is set silently and before the handler is added, so
        // building the screen doesn't trigger SelectTab.
        tab.SetIsOnWithoutNotify(i == 0);
        tab.onValueChanged.Add([self, i](bool) { if (self) self->SelectTab(i); });
        view.allTabs.emplace_back(&tab);
        // Holds just the private chat and forum tabs, so buttons[0] is allTabs[4].
        if (i >= 4) view.buttons.emplace_back(&tab);
    }
    // Sized and placed for the first tab of its row: 270 wide at -405 above, 540 wide at -270
    // below. These are the results of Tab() for four and two tabs, so they must change along with
    // the tab counts or the 1080 width.
    view.topTabSelectionTrans = &b.Image(upper, "TopMarker", Theme::Primary,
        engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-405, 0}, {270, MARKER_HEIGHT})).gameObject();
    view.bottomTabSelectionTrans = &b.Image(lower, "BottomMarker", Theme::Primary,
        engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-270, 0}, {540, MARKER_HEIGHT})).gameObject();
    view.totalFriendsCount = &Badge(b, upper, "CountBadge");
    view.unreadMessageCount = &Badge(b, lower, "UnreadBadge");

    // Between the tabs and the bottom menu.
    constexpr float CONTENT_TOP = TAB_TOP + 2 * TAB_HEIGHT + Theme::SpaceS;
    // Pivoted at the top, the panel moves down by CONTENT_TOP and loses that much height plus the
    // bottom bar's. In a parent 2000 high, with a CONTENT_TOP of 400 and a bottom bar of 150, it
    // would be 1450 high and end 150 above the bottom.
    auto& content = b.Panel(base, "Content", engine::Anchored({0, 0}, {1, 1}, {0.5f, 1}, {0, -CONTENT_TOP},
                                                               {0, -CONTENT_TOP - Theme::BottomBarHeight}));
    // Added in tab order, so that tabViews[i] belongs to allTabs[i]: the four user lists, then the
    // chats at 4 and the forums at 5.
    view.tabViews.emplace_back(&BuildUserList(b, content, "UsersList", SocialTab::AllUsers));
    view.tabViews.emplace_back(&BuildUserList(b, content, "FriendsList", SocialTab::Friends));
    view.tabViews.emplace_back(&BuildUserList(b, content, "FollowersList", SocialTab::Followers));
    view.tabViews.emplace_back(&BuildUserList(b, content, "FollowingList", SocialTab::Following));
    auto& chats = BuildChatList(b, content, view);
    // The Users tab is selected at first, so the chat and forum panels start inactive.
    chats.SetActive(false);
    view.tabViews.emplace_back(&chats);
    auto& forums = b.Panel(content, "ForumPanel", engine::Stretch());
    BuildForums(b, forums);
    forums.SetActive(false);
    view.tabViews.emplace_back(&forums);
    BuildGuidelinesButton(b, content, view);

    // A sibling of the content panel, not part of the forum tab's view, so switching the forum
    // panel on or off doesn't show or hide it. It starts hidden and is handed to the view.
    auto& retry = b.Panel(base, "RetryPanel", engine::BottomBand(Theme::ButtonHeight + 2 * Theme::SpaceM));
    style::Label(b.Text(retry, "RetryText", "THE FORUMS COULD NOT BE LOADED", engine::TopBand(60)), FontRole::Caption);
    auto& again = b.Button(retry, "RetryButton", "RETRY",
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::SpaceS}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(again);
    again.onClick.Add([self] { if (self) self->RetryForumDownload(); });
    retry.SetActive(false);
    view.retryPanel = &retry;
    // Only now may the view wake, with its tabs, panels, badges and retry panel assigned. A field
    // set after this line could still be empty when the view first uses it.
    root.SetActive(true);
    return root;
}

}  // namespace

// The user lists and the chat list need no entry of their own here, because BuildSocialPanel
// builds them as part of the social screen.
void RegisterSocialTemplates() {
    engine::Resources::RegisterTemplate(SocialView::TEMPLATE, BuildSocialPanel);
    RegisterChatCellTemplates();
    RegisterChatScreenTemplates();
    RegisterFlagSheetTemplates();
    RegisterChatGuidelinesTemplate();
    RegisterNotificationTemplates();
    RegisterBlockedUsersTemplate();
    RegisterOtherUserProfileTemplates();
}

}  // namespace game
