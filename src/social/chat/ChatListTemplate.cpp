/*
 * Builds the private chat tab and the one row that serves as the pattern for its partners.
 * BuildChatList ties the list controller and the social view to each other, keeps the pattern row
 * under an inactive holder, and hands the search field, the scroll content and the empty text to
 * the controller. The controller later copies the row, fills it through the references set on
 * ChatListCell, and finds the open button by its path, so names and nesting in BuildRow matter
 * beyond this code.
 */
#include "src/social/chat/ChatListTemplate.h"

#include "src/core/chrome/AvatarPicture.h"
#include "src/social/SocialView.h"
#include "src/social/chat/ChatListCell.h"
#include "src/social/chat/ChatListViewController.h"
#include "src/ui/Icons.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/TextLimits.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

constexpr float ROW_HEIGHT = 190;
constexpr float PICTURE = 130;
constexpr float SEARCH_HEIGHT = 120;
constexpr float DELETE_WIDTH = 430;  // inside the 480 the row slides open
constexpr float CHAT_LIST_BADGE = 56;
// The picture starts SpaceM from the left and is 130 wide, and another SpaceM separates it from
// the text: 130 + 2 * SpaceM.
constexpr float TEXT_LEFT = PICTURE + 2 * Theme::SpaceM;

engine::Text& RowText(engine::TemplateBuilder& b, engine::GameObject& parent, const char* name, const engine::Layout& layout,
                      FontRole role) {
    auto& text = style::PassiveTextLabel(b, parent, name, "", role, layout);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

// One partner: the face opens the chat; the delete button lies behind it.
engine::GameObject& BuildRow(engine::TemplateBuilder& b, engine::GameObject& parent) {
    auto& row = b.Panel(parent, "ChatListCell", engine::TopBand(ROW_HEIGHT));
    // The list's column takes the row's height from here; -1 asks for no width, since the column
    // stretches its rows.
    row.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, ROW_HEIGHT);
    auto& cell = row.AddComponent<ChatListCell>();
    const engine::Ref<ChatListCell> self(&cell);
    // Made before movable, so that the row's face is drawn over it.
    auto& remove = b.Button(row, "DeleteButton", "DELETE",
                            engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceM, 0}, {DELETE_WIDTH, Theme::ButtonHeight * 0.8f}));
    style::PrimaryButton(remove);
    remove.onClick.Add([self] { if (self) self->DeleteButtonAction(); });
    // Hidden until the row is swiped; as blockObject it is what the cell hands to RowSwipe along
    // with movable.
    remove.gameObject().SetActive(false);
    cell.blockObject = &remove.gameObject();
    // Holds all of the row except the delete button, so sliding this one object uncovers the
    // button.
    auto& movable = b.Panel(row, "movable", engine::Stretch());
    cell.movable = &movable;
    auto& face = b.Image(movable, "BackGround", Theme::Surface, engine::Stretch());
    face.SetStroke({Theme::StrokeWidth / 2, Theme::Line});
    // The controller looks this button up as movable/BackGround/RightImageBG; if one of the three
    // names or their nesting changes, the rows no longer open a chat.
    auto& open = b.Button(face.gameObject(), "RightImageBG", "", engine::Stretch());
    // Fully transparent, so the face shows through, while the image still gives the button an area
    // to tap.
    open.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color{0, 0, 0, 0});
    auto& chevron = b.Text(open.gameObject(), "Chevron", icon::ChevronRight,
                           engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceM, 0}, {80, 80}));
    style::Label(chevron, FontRole::Icon);
    chevron.SetRaycastTarget(false);
    auto& frame = b.Image(face.gameObject(), "Image", Theme::SurfaceRaised,
                          engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {PICTURE, PICTURE}));
    style::Pill(frame);
    // The frame is a later sibling of the open button and lies over it, so as a raycast target it
    // would keep taps on the picture from opening the chat. The picture and the badge are passive
    // for the same reason.
    frame.SetRaycastTarget(false);
    auto& picture = b.Image(frame.gameObject(), "ProfileImage", Theme::SurfaceRaised, engine::Stretch());
    MakeAvatarSlot(b, picture, PICTURE);
    picture.SetRaycastTarget(false);
    cell.proficPic = &picture;
    // The name is the open button's label: a tap on it opens the chat.
    cell.userName = &RowText(b, open.gameObject(), "NameText",
                             engine::Anchored({0, 1}, {1, 1}, {0, 1}, {TEXT_LEFT, -Theme::SpaceS}, {-(TEXT_LEFT + 340), 70}), FontRole::Body);
    cell.lastMsg = &RowText(b, face.gameObject(), "ChatText",
                            engine::Anchored({0, 0}, {1, 0}, {0, 0}, {TEXT_LEFT, Theme::SpaceS}, {-(TEXT_LEFT + 140), 70}), FontRole::Caption);
    cell.lastMsg->SetColor(Theme::TextMuted);
    cell.time = &RowText(b, face.gameObject(), "TimeText",
                         engine::Anchored({1, 1}, {1, 1}, {1, 1}, {-(Theme::SpaceM + 100), -Theme::SpaceS}, {300, 60}), FontRole::Caption);
    cell.time->SetAlignment(engine::TextAnchor::MiddleRight);
    // The badge is 56 * 1.4 = 78.4 wide and 56 high, which leaves room for counts of more than one
    // digit.
    auto& badge = b.Image(face.gameObject(), "UnreadBadge", Theme::Badge,
                          engine::Anchored({1, 0}, {1, 0}, {1, 0}, {-(Theme::SpaceM + 100), Theme::SpaceS}, {CHAT_LIST_BADGE * 1.4f, CHAT_LIST_BADGE}));
    style::Pill(badge);
    badge.SetColor(Theme::Badge);
    badge.SetRaycastTarget(false);
    // Has to stay a direct child of the badge, because UpdateCount shows and hides the text's
    // parent.
    auto& count = b.Text(badge.gameObject(), "Count", "0", engine::Stretch());
    style::Label(count, FontRole::Caption);
    count.SetRaycastTarget(false);
    badge.gameObject().SetActive(false);
    cell.unreadMsgCount = &count;
    return row;
}

}  // namespace

engine::GameObject& BuildChatList(engine::TemplateBuilder& b, engine::GameObject& parent, SocialView& view) {
    auto& panel = b.Panel(parent, "PrivateChatPanel", engine::Stretch());
    auto& list = panel.AddComponent<ChatListViewController>();
    // The list needs the view for the unread counts of its rows, and the view reaches the list
    // through chatviewcontroller.
    list.socialView = &view;
    view.chatviewcontroller = &list;
    auto& templates = b.Object(panel, "Templates");
    // The inactive holder keeps the pattern row off the screen; copies are placed under the scroll
    // content instead.
    templates.SetActive(false);
    list.chatCell = &BuildRow(b, templates);
    // Clear of the guidelines button at its right.
    list.searchInputField = &b.InputField(panel, "SearchField", "SEARCH",
                                           engine::Anchored({0, 1}, {1, 1}, {0, 1}, {0, 0}, {-(Theme::IconButtonSide + 2 * Theme::SpaceS), SEARCH_HEIGHT}));
    list.searchInputField->SetCharacterLimit(MAX_SEARCH_CHARACTERS);
    auto& scroll = b.ScrollList(panel, "List", engine::BelowTop(SEARCH_HEIGHT + Theme::SpaceM));
    auto& content = scroll.content->gameObject();
    content.SetName("RecentChatContent");
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    // Rows fill the width but are not stretched in height, so a short list keeps rows of
    // ROW_HEIGHT.
    column.SetChildForceExpand(true, false);
    // The content grows with its rows, which gives the list its scroll range: three rows make 3 *
    // 190 plus two gaps of SpaceS.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                             engine::ContentSizeFitter::FitMode::PreferredSize);
    list.recentChatContent = &content;
    // Lies on the panel and not in the scroll content, so it keeps its place when the rows are
    // cleared.
    auto& empty = b.Text(panel, ChatListViewController::NO_DATA, "NO RECENT CHATS", engine::BelowTop(SEARCH_HEIGHT + Theme::SpaceL));
    style::Label(empty, FontRole::Body);
    empty.SetAlignment(engine::TextAnchor::UpperCenter);
    empty.SetRaycastTarget(false);
    list.noDataObject = &empty.gameObject();
    return panel;
}

}  // namespace game
