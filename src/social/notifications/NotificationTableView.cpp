/*
 * Fills the notification list with rows and handles a tap on one. SetData rebuilds the rows from
 * the given list, and each row keeps its own copy of its notification, which LoadView draws
 * through SetView. A tap reports the notification to the server first; on success the row is
 * redrawn as read and the deep link opens.
 */
#include "src/social/notifications/NotificationTableView.h"

#include "src/core/GameServices.h"
#include "src/core/routing/DeepLinkManager.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/social/TimeLabels.h"
#include "src/social/SocialIcons.h"
#include "src/ui/Icons.h"
#include "src/social/notifications/NotificationAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

void NotificationTableView::SetData(std::vector<Notification> list) {
    notificationList = std::move(list);
    gameObject().SetActive(true);
    if (noDataObject) noDataObject->SetActive(notificationList.empty());
    // Without a content object the list is stored and the empty state updated, but no rows are
    // built.
    if (!scrollRect || !scrollRect->content) return;
    engine::GameObject& content = scrollRect->content->gameObject();
    // Going from last to first keeps the remaining indexes valid even if a destroyed child leaves
    // at once; hiding it first keeps it out of sight if it does not.
    for (int i = content.childCount() - 1; i >= 0; --i) {
        content.GetChild(i).SetActive(false);
        engine::Destroy(content.GetChild(i));
    }
    for (const Notification& notification : notificationList) {
        engine::GameObject* row = engine::Resources::Instantiate(CELL_TEMPLATE, &content);
        if (auto* cell = row ? row->GetComponent<NotificationCellView>() : nullptr) cell->LoadView(notification);
    }
    // A list taller than its view bounces at its ends; a shorter one stays put.
    const float rows = static_cast<float>(notificationList.size()) * ROW_PITCH;
    const float view = scrollRect->viewport ? scrollRect->viewport->rect().height : scrollRect->gameObject().transform().rect().height;
    // If the pitch were 100 and the view 450 high, 4 rows (400) would stay put and 5 rows (500)
    // would bounce. An exact fit stays put.
    scrollRect->movementType =
        rows > view ? engine::ScrollRect::MovementType::Elastic : engine::ScrollRect::MovementType::Clamped;
}

void NotificationCellView::LoadView(const Notification& data) {
    notificationData = data;
    SetView();
}

void NotificationCellView::SetView() {
    const float opacity = notificationData.IsRead() ? READ_OPACITY : 1.0f;
    const APIHandler* api = GameServices::Current().api();
    // Without a client the sent time stands in for the present, so the label shows an age of zero.
    const std::int64_t now = api ? api->GetCurrentTimeStamp() : notificationData.sent_time;
    for (const auto& text : {descriptionText, sentTimeText, leftIcon}) {
        if (!text) continue;
        engine::Color colour = text->color();
        // Only the opacity changes; the template's colours are kept, which lets SetView run again
        // after a tap.
        colour.a = opacity;
        text->SetColor(colour);
    }
    if (descriptionText) descriptionText->SetPlainText(notificationData.message);
    if (sentTimeText) sentTimeText->SetText(NotificationTimeLabel(notificationData.sent_time, now));
    if (leftIcon) leftIcon->SetText(notificationData.others.t == "Chat" ? icon::Mail : icon::Notifications);
}

void NotificationCellView::OnButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    APIHandler* api = GameServices::Current().api();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!api || !user) return;
    if (PopUps::Current().Parent()) Spinner::Current().Start(*PopUps::Current().Parent());
    NotificationAPI(api).UpdateNotificationDetails(true, notificationData.id, user->user_id, [self = engine::Ref(this)](bool ok) {
        // Stopped before the checks, because the spinner has to end on failure too and even when
        // the row no longer exists.
        Spinner::Current().Stop();
        if (!ok || !self) return;
        // This marks the row's own copy; the entry in the table's notificationList is not changed.
        // After a failure the row stays as it was and no screen opens.
        self->notificationData.is_read = 1;
        self->SetView();
        DeepLinkManager::Current().SwitchScreen(self->notificationData.others);
    });
}

}  // namespace game
