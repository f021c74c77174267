#pragma once

#include "src/core/navigation/SceneType.h"
#include "src/social/notifications/NotificationRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace game {

// Fetches the first page of the user's notifications whenever a content scene past home has
// loaded, and hands it to the scene's notification list.
class NotificationPopUpController : public engine::Behaviour {
public:
    // The top bar's notifications-and-news drawer, where the list goes in each scene.
    static constexpr const char* DRAWER = "TransNotificationsAndNews";

    void Initialize();
    void OnSceneLoaded(SceneType sceneType);
    void OnAPICall();

    std::vector<Notification> notificationList;
    bool isInitialized = false;

protected:
    void OnDestroy() override;

private:
    void ShowList(bool ok, std::vector<Notification> list);
    // The scene's notification list, in the drawer when the scene has none.
    void PlaceList();

    engine::Subscription _sceneLoaded;
};

}  // namespace game
