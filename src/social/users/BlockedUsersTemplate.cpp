/*
 * Builds the blocked-users screen: a title, an empty-state text and a scrolling table whose rows
 * come from one pattern row under an inactive parent. The row builder wires picture, nick name and
 * unblock button to the row's item; the panel builder wires the table and the empty-state text to
 * the view. Root and list stay inactive while their parts are set, and the root is switched on
 * last.
 */
#include "src/social/users/BlockedUsersTemplate.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/social/users/BlockedUsersTableView.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/TableView.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float BLOCKED_USERS_ROW_HEIGHT = 170;
constexpr float BLOCKED_USERS_PICTURE = 120;

engine::GameObject& BlockedUsersBuildRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& row = b.Image(parent, "BlockedUserItem", Theme::Surface, engine::TopBand(BLOCKED_USERS_ROW_HEIGHT)).gameObject();
    row.AddComponent<LayoutAnchor>();
    row.AddComponent<Panel>();
    // The table's row callback receives this cell and looks for the BlockedUserItem on the same
    // object, so both belong on the row itself.
    row.AddComponent<TableViewCell>();
    auto& item = row.AddComponent<BlockedUserItem>();
    item.profile_Pic = &b.Image(row, "ProfilePic", Theme::SurfaceRaised,
                                engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {BLOCKED_USERS_PICTURE, BLOCKED_USERS_PICTURE}));
    MakeAvatarSlot(b, *item.profile_Pic, BLOCKED_USERS_PICTURE);
    // The text starts at 120 + 2 * SpaceM and is 600 narrower than the row, so 480 - 2 * SpaceM
    // stays free on the right for the button.
    auto& nick = b.Text(row, "NickNameText", "", engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {BLOCKED_USERS_PICTURE + 2 * Theme::SpaceM, 0}, {-600, 0}));
    style::Label(nick, FontRole::Body);
    item.nickNameText = &nick;
    auto& unblock = b.Button(row, "UnblockButton", "UNBLOCK",
                             engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceM, 0}, {Theme::ButtonWidth, Theme::ButtonHeight * 0.8f}));
    style::PrimaryButton(unblock);
    const engine::Ref<BlockedUserItem> self(&item);
    unblock.onClick.Add([self] { if (self) self->OnUnBlockTapAction(); });
    item.unblockButton = &unblock;
    return row;
}

// The blocked users under a title, with the empty state when there are none.
engine::GameObject& BuildBlockedUserPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("BlockedUserPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // The view's OnEnable returns early while tableView is unset, so waking the root before that
    // assignment would leave the table without its callbacks.
    root.SetActive(false);
    auto& view = root.AddComponent<BlockedUsersTableView>();
    style::Label(b.Text(root, "TitleText", "BLOCKED USERS",
                        engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight}, {0, 160})),
                 FontRole::Title);
    auto& templates = b.Object(root, "Templates");
    templates.SetActive(false);
    auto& row = BlockedUsersBuildRow(b, templates);
    // Left active here; the view hides it in Start and later shows it by whether the list is
    // empty. It begins 40 below the title, whose band of 160 starts at TopBarHeight.
    auto& empty = b.Text(root, "NoData", "YOU HAVE NOT BLOCKED ANYONE", engine::BelowTop(Theme::TopBarHeight + 200));
    style::Label(empty, FontRole::Body);
    view.noDataobject = &empty.gameObject();
    auto& scroll = b.ScrollList(root, "List", engine::BelowTop(Theme::TopBarHeight + 200));
    auto& list = scroll.gameObject();
    list.SetActive(false);
    auto& pooler = list.AddComponent<IntKeyedPooler>();
    pooler.key = "BlockedUserItem";
    pooler.prefab = &row;
    auto& table = list.AddComponent<TableView>();
    // The table takes the row's height, 170, as its cellWidth; the cast would drop any fraction.
    table.cellWidth = static_cast<int>(BLOCKED_USERS_ROW_HEIGHT);
    view.tableView = &table;
    // The list doesn't wake yet, as its root is still inactive; both wake with the next line.
    list.SetActive(true);
    root.SetActive(true);
    return root;
}

}  // namespace

void RegisterBlockedUsersTemplate() { engine::Resources::RegisterTemplate(BlockedUsersTableView::TEMPLATE, BuildBlockedUserPanel); }

}  // namespace game
