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
    void Initialize();
    void OnSceneLoaded(SceneType sceneType);
    void OnAPICall();

    std::vector<Notification> notificationList;
    bool isInitialized = false;

protected:
    void OnDestroy() override;

private:
    void ShowList(bool ok, std::vector<Notification> list);

    engine::Subscription _sceneLoaded;
};

}  // namespace game
