#pragma once

#include "src/social/notifications/NotificationRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

// The in-app notification list: one row a notification, or the placeholder when there are none.
class NotificationTableView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "Prefabs/Notifications/NotificationTableView";
    static constexpr const char* CELL_TEMPLATE = "Prefabs/Notifications/NotificationCell";
    static constexpr float ROW_PITCH = 186;  // a row and the gap below it (the templates' sizes)

    void SetData(std::vector<Notification> list);

    std::vector<Notification> notificationList;
    engine::Ref<engine::ScrollRect> scrollRect;  // set by the template
    engine::Ref<engine::GameObject> noDataObject;
};

// One notification: its text, when it was sent and an icon for its kind, dimmed once read. A
// tap marks it read on the server and opens what its payload names.
class NotificationCellView : public engine::Behaviour {
public:
    static constexpr float READ_OPACITY = 2.0f / 3.0f;

    void LoadView(const Notification& data);
    void OnButtonAction();

    engine::Ref<engine::Text> descriptionText, sentTimeText, leftIcon;  // set by the template
    Notification notificationData;

private:
    void SetView();
};

}  // namespace game
