/*
 * Builds the two object trees behind the in-app notification list, the list screen and its row,
 * and ties each builder to the path the view class names for it. A builder makes the tree, adds
 * the view component to the root and stores in that component the parts it works with, so the
 * fields marked as set by the template are filled here. The row's height and the list's spacing
 * depend on each other through ROW_PITCH and SpaceS.
 */
#include "src/social/notifications/NotificationTemplates.h"

#include "src/social/notifications/NotificationTableView.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

// With a gap of SpaceS between rows, a row of 186 - SpaceS makes each row start 186 below the one
// before. Changing the column's spacing without this height would break ROW_PITCH.
constexpr float NOTIFICATION_ROW_HEIGHT = NotificationTableView::ROW_PITCH - Theme::SpaceS;
constexpr float ICON_SIDE = 96;

engine::GameObject& BuildNotificationList(engine::TemplateBuilder& b) {
    auto& root = b.Panel("NotificationTableView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    auto& view = root.AddComponent<NotificationTableView>();
    style::Label(b.Text(root, "TitleText", "NOTIFICATIONS", engine::TopBand(140)), FontRole::Heading);
    auto& list = b.ScrollList(root, "Scroll", engine::BelowTop(140));
    view.scrollRect = &list;
    auto& content = list.content->gameObject();
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(Theme::SpaceS);
    // Rows are widened to the column but not stretched in height; that comes from the row's
    // LayoutElement.
    column.SetChildForceExpand(true, false);
    // The content grows with its rows, which is what gives the list something to scroll.
    content.AddComponent<engine::ContentSizeFitter>().SetFit(engine::ContentSizeFitter::FitMode::Unconstrained,
                                                             engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& empty = b.Text(root, "NoDataObject", "NO NOTIFICATIONS YET", engine::Centered(900, 160));
    style::Label(empty, FontRole::Body);
    empty.SetColor(Theme::TextMuted);
    // Shown until a list with rows arrives: home fetches none, so its drawer is never blank.
    view.noDataObject = &empty.gameObject();
    return root;
}

engine::GameObject& BuildNotificationCell(engine::TemplateBuilder& b) {
    auto& root = b.Panel("NotificationCell", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, NOTIFICATION_ROW_HEIGHT}));
    root.AddComponent<engine::LayoutElement>().SetPreferredSize(-1, NOTIFICATION_ROW_HEIGHT);
    auto& cell = root.AddComponent<NotificationCellView>();
    auto& button = b.Button(root, "Views", "", engine::Stretch());
    button.GetComponent<engine::Image>()->SetColor(Theme::Surface);
    button.GetComponent<engine::Image>()->SetCornerRadius(Theme::RadiusMedium);
    auto& iconText = b.Text(button.gameObject(), "LeftIcon", icon::Notifications,
                            engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Theme::SpaceM, 0}, {ICON_SIDE, ICON_SIDE}));
    style::Label(iconText, FontRole::Icon);
    iconText.SetColor(Theme::Accent);
    cell.leftIcon = &iconText;
    // The text starts past the icon, at 96 + 2 * SpaceM, and is 356 narrower than the row. Its
    // right end thus lies 260 - 2 * SpaceM short of the row's edge, on the side where the sent
    // time sits.
    auto& description = b.Text(button.gameObject(), "DescriptionText", "",
                               engine::Anchored({0, 0}, {1, 1}, {0, 0.5f}, {ICON_SIDE + 2 * Theme::SpaceM, 0}, {-(ICON_SIDE + 260), -Theme::SpaceS}));
    Theme::Apply(description, FontRole::Body);
    description.SetAlignment(engine::TextAnchor::MiddleLeft);
    cell.descriptionText = &description;
    auto& sent = b.Text(button.gameObject(), "SentTimeText", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Theme::SpaceM, 0}, {200, 60}));
    Theme::Apply(sent, FontRole::Caption);
    sent.SetAlignment(engine::TextAnchor::MiddleRight);
    sent.SetColor(Theme::TextMuted);
    cell.sentTimeText = &sent;
    // The handler keeps a Ref and tests it, so a tap that arrives without a cell calls nothing.
    const engine::Ref<NotificationCellView> self(&cell);
    button.onClick.Add([self] { if (self) self->OnButtonAction(); });
    return root;
}

}  // namespace

void RegisterNotificationTemplates() {
    engine::Resources::RegisterTemplate(NotificationTableView::TEMPLATE, BuildNotificationList);
    engine::Resources::RegisterTemplate(NotificationTableView::CELL_TEMPLATE, BuildNotificationCell);
}

}  // namespace game
