/*
 * Loads the user's notifications when a scene has finished loading and shows them in that scene's
 * list. Initialize subscribes to the scene event; from there control runs through OnSceneLoaded,
 * OnAPICall and, by way of the main-thread queue, ShowList.
 */
#include "src/social/notifications/NotificationPopUpController.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/net/APIHandler.h"
#include "src/social/notifications/NotificationTableView.h"
#include "src/social/notifications/NotificationAPI.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace game {

void NotificationPopUpController::Initialize() {
    isInitialized = true;
    SceneController* scenes = NavigationServices::Current().sceneController();
    if (!scenes) return;
    _sceneLoaded = scenes->OnSceneLoadingFinished.Subscribe([self = engine::Ref(this)](SceneType scene) {
        if (self) self->OnSceneLoaded(scene);
    });
}

void NotificationPopUpController::OnDestroy() { _sceneLoaded.Release(); }

void NotificationPopUpController::OnSceneLoaded(SceneType sceneType) {
    // The list is put in place before the fetch, because ShowList drops a result it finds no list
    // for.
    PlaceList();
    // Compared unsigned: None (-1) counts as past home.
    if (static_cast<unsigned>(sceneType) > static_cast<unsigned>(SceneType::HomeScene)) OnAPICall();
}

void NotificationPopUpController::PlaceList() {
    // A list that is found is reused, so repeated loads do not add a second one.
    if (engine::GameObject::FindObjectOfType<NotificationTableView>(true)) return;
    engine::GameObject* drawer = engine::GameObject::Find(DRAWER);
    if (drawer) engine::Resources::Instantiate(NotificationTableView::TEMPLATE, drawer);
}

void NotificationPopUpController::OnAPICall() {
    APIHandler* api = GameServices::Current().api();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!api || !user) return;
    NotificationAPI(api).GetAllUnreadNotifications(user->user_id, 0, [self = engine::Ref(this)](bool ok, std::vector<Notification> list) {
        // Scene objects are touched from the main thread, and the controller is checked when the
        // queued step runs, as it may be gone by then. The lambda is mutable so that the list can
        // be moved on instead of copied.
        MainThreadQueue::Enqueue([self, ok, list = std::move(list)]() mutable {
            if (self) self->ShowList(ok, std::move(list));
        });
    });
}

void NotificationPopUpController::ShowList(bool ok, std::vector<Notification> list) {
    auto* table = engine::GameObject::FindObjectOfType<NotificationTableView>(true);
    if (!table) return;
    if (ok) {
        // Copied before the next line moves the list away. After a failure the table is emptied,
        // but notificationList keeps the last good result.
        notificationList = list;
        table->SetData(std::move(list));
    } else {
        table->SetData({});
    }
}

}  // namespace game
