/*
 * Builds the template of one user list: a search field, two messages that share the list's area,
 * and a scrolling grid whose pool takes its rows from a hidden template row. BuildRow makes that
 * row and ties its buttons to SocialFriendItem; BuildUserList puts the parts together and hands
 * them to SocialUserTableView. The view later decides which message or grid is visible, so these
 * parts start hidden.
 */
#include "src/social/users/UserListTemplate.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/social/users/SocialFriendItem.h"
#include "src/social/users/SocialUserTableView.h"
#include "src/ui/Icons.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/TextLimits.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

// Used for both the template row and the table's cell height, so the two stay equal.
constexpr float USER_LIST_ROW_HEIGHT = 170;
constexpr float USER_LIST_ROW_WIDTH = 1080;  // the screen's width
// Also the width of the chat button, so a change here moves the follow button and the badges too.
constexpr float USER_LIST_PICTURE = 120;
constexpr float USER_LIST_SEARCH_HEIGHT = 120;
constexpr float BADGE_WIDTH = 260;
constexpr float BLOCK_WIDTH = 430;  // inside the 480 the row slides open
// Whole pixels, so a pill's halves meet on a pixel edge.
constexpr float ROW_BUTTON_HEIGHT = 104;

// Places a button by its right edge, centred vertically: right is the gap to the parent's right
// edge, and width grows leftwards from there. The block button, with a gap of SpaceM and a width
// of 430, ends SpaceM + 430 from that edge.
engine::Button& RowButton(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const char* label,
                          float right, float width) {
    auto& button = b.Button(parent, name, label,
                            engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, {width, ROW_BUTTON_HEIGHT}));
    return button;
}

// One row: the picture, the nick name, the follow button or a relation badge, chat, and the
// block button behind the row.
engine::GameObject& BuildRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& row = b.Panel(parent, "SocialFriendItem", engine::TopBand(USER_LIST_ROW_HEIGHT));
    row.AddComponent<LayoutAnchor>();
    row.AddComponent<Panel>();
    row.AddComponent<TableViewCell>();
    // Must be on the same object as TableViewCell, because the list's bindItem looks for
    // SocialFriendItem on the cell's own object.
    auto& item = row.AddComponent<SocialFriendItem>();
    const engine::Ref<SocialFriendItem> self(&item);
    // Behind the sliding part: shown when a swipe left opens the row.
    auto& block = RowButton(b, row, "BlockButton", "BLOCK", Theme::SpaceM, BLOCK_WIDTH);
    style::PrimaryButton(block);
    block.onClick.Add([self] { if (self) self->BlockButtonAction(); });
    item.blockButton = &block.gameObject();
    // Everything except the block button is a child of this panel, so moving the panel slides the
    // whole row face and uncovers the button.
    auto& views = b.Panel(row, "Views", engine::Stretch());
    item.slidingPart = &views;
    // Fills the panel and is created before the follow, badge and chat buttons, so those lie above
    // it and take their own taps.
    auto& tap = b.Button(views, "TapButton", "", engine::Stretch());
    // The result is used without a check, so the builder's button has to carry an Image on its own
    // object.
    auto& face = *tap.gameObject().GetComponent<engine::Image>();
    face.SetColor(Theme::Surface);
    face.SetStroke({Theme::StrokeWidth / 2, Theme::Line});
    tap.onClick.Add([self] { if (self) self->TapAction(); });
    // The picture and the nick name are the row's face: a tap on them is a tap on the row.
    item.picture = &b.Image(tap.gameObject(), "Picture", Theme::SurfaceRaised,
                            engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {USER_LIST_PICTURE, USER_LIST_PICTURE}));
    MakeAvatarSlot(b, *item.picture, USER_LIST_PICTURE);
    // "PLAYER" stands until the user's nick name replaces it.
    auto& nick = b.Text(tap.gameObject(), "NickText", "PLAYER", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {USER_LIST_PICTURE + 2 * Theme::SpaceM, 0}, {-900, 0}));
    style::Label(nick, FontRole::Body);
    item.nickText = &nick;

    // The right offset is the chat button's margin, its width of 120 and one more gap, so the two
    // buttons do not overlap.
    auto& follow = RowButton(b, views, "FollowButton", "FOLLOW", 2 * Theme::SpaceM + USER_LIST_PICTURE, BADGE_WIDTH);
    style::PrimaryButton(follow);
    follow.onClick.Add([self] { if (self) self->FollowButtonAction(); });
    item.followButton = &follow;
    // Both badges have the same place and size as the follow button, so the three overlap unless
    // just one is active. A tap on either badge leads to the unfollow action.
    auto& friendBadge = RowButton(b, views, "FriendBadge", "FRIENDS", 2 * Theme::SpaceM + USER_LIST_PICTURE, BADGE_WIDTH);
    style::SecondaryButton(friendBadge);
    friendBadge.onClick.Add([self] { if (self) self->UnFollowButtonAction(); });
    item.friendBadge = &friendBadge.gameObject();
    auto& followingBadge = RowButton(b, views, "FollowingBadge", "FOLLOWING", 2 * Theme::SpaceM + USER_LIST_PICTURE, BADGE_WIDTH);
    style::SecondaryButton(followingBadge);
    followingBadge.onClick.Add([self] { if (self) self->UnFollowButtonAction(); });
    item.followingBadge = &followingBadge.gameObject();

    auto& chat = RowButton(b, views, "ChatButton", "", Theme::SpaceM, USER_LIST_PICTURE);
    style::IconButton(chat, icon::Mail);
    chat.onClick.Add([self] { if (self) self->chatButtonAction(); });
    return row;
}

}  // namespace

// Returns the root still inactive, so the caller has to activate it before the list wakes and
// loads. The name must not be null, as it also becomes part of the pool key.
engine::GameObject& BuildUserList(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, SocialTab tab) {
    auto& root = b.Panel(parent, name, engine::Stretch());
    // Its parts are set before it wakes.
    root.SetActive(false);
    auto& view = root.AddComponent<SocialUserTableView>();
    // Awake and Start copy this value into the paging, so it has to be set before the root is
    // activated.
    view.currentTab = tab;
    auto& templates = b.Object(root, "Templates");
    // The inactive parent keeps the template row from showing or waking, while the pooler can
    // still refer to it.
    templates.SetActive(false);
    auto& row = BuildRow(b, templates);

    view.searchField = &b.InputField(root, "SearchField", "SEARCH", engine::TopBand(USER_LIST_SEARCH_HEIGHT));
    view.searchField->SetCharacterLimit(MAX_SEARCH_CHARACTERS);
    auto& empty = b.Text(root, "EmptyState", "NO USERS YET", engine::BelowTop(USER_LIST_SEARCH_HEIGHT + Theme::SpaceM));
    style::Label(empty, FontRole::Body);
    view.emptyState = &empty.gameObject();
    // Both messages start hidden, so neither shows before a reply has told whether there are
    // users.
    empty.gameObject().SetActive(false);
    auto& noMatch = b.Text(root, "NoMatchFound", "NO MATCH FOUND", engine::BelowTop(USER_LIST_SEARCH_HEIGHT + Theme::SpaceM));
    style::Label(noMatch, FontRole::Body);
    view.noMatch = &noMatch.gameObject();
    noMatch.gameObject().SetActive(false);

    // Starts at the same height as the two messages, below the search field's 120 and a gap, since
    // a message stands in for the rows.
    auto& viewport = b.Panel(root, "Viewport", engine::BelowTop(USER_LIST_SEARCH_HEIGHT + Theme::SpaceM));
    view.viewport = &viewport;
    auto& scroll = b.ScrollList(viewport, "List", engine::Stretch());
    auto& list = scroll.gameObject();
    // Stays off until the view's Reload. The view switches the viewport and this object
    // separately, and rows show only when both are active.
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    // The list's name makes the key differ from list to list: a list named "A" gets
    // "SocialFriendItemA". Two lists with the same name would get the same key.
    pooler.key = std::string("SocialFriendItem") + name;
    pooler.prefab = &row;
    // The grid adapter lays its cells out as a grid: one column of rows as wide as the list.
    auto& table = list.AddComponent<TableView>();
    table.fixedCol = 1;
    // The sizes are whole numbers, 1080 and 170, so the casts lose nothing; a fraction would be
    // cut off.
    table.cellWidth = static_cast<int>(USER_LIST_ROW_WIDTH);
    table.cellHeight = static_cast<int>(USER_LIST_ROW_HEIGHT);
    table.isStrechRequired = true;
    auto& grid = list.AddComponent<SocialNewTableView>();
    // The view scrolls to the top through this reference when it loads the first page, and skips
    // that step if it is not set.
    grid.scrollRect = &scroll;
    view.grid = &grid;
    return root;
}

}  // namespace game
