/*
 * The tests here run push-token upload, push routing and the notification list against a fake HTTP
 * server, on time that the harness steps by hand. The fixture installs the config, signs the user
 * in and then takes the shared NotificationManager. A test sets its replies first, triggers an
 * action, steps frames or seconds, and then counts requests by address or reads the widgets. Order
 * matters: a request is answered with whatever reply is in place when it is sent.
 */
#include "socialflow/SocialHubFixture.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/navigation/NavigationController.h"
#include "src/social/notifications/NativePushToken.h"
#include "src/social/notifications/NotificationManager.h"
#include "src/social/notifications/NotificationPopUpController.h"
#include "src/social/notifications/NotificationTableView.h"

#include "engine/resources/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Requests are compared with these addresses in full, so they must agree with the notification
// base the constructor configures and with user u1, whose id is part of the list address.
constexpr char USER_UPDATE_URL[] = "http://test/user/v5/user";
constexpr char LIST_URL[] = "http://test/notify/mosval_zarvo/notification/u1/page/0/limit/49";
constexpr char READ_URL[] = "http://test/notify/mosval/notification/update";

// The push side and the in-app list for a signed-in, registered user on the hub.
class NotificationsTest : public SocialHubTest {
protected:
    // The stored device token, "device-1", differs from the push service's "push-token", so a test
    // can tell when the new token has been taken over.
    NotificationsTest() {
        AppConfig config = HubConfig();
        config.remoteNotificationURL = "http://test/notify/";
        AppConfig::SetInstance(config);
        UserDetailsResponseModel user = Ace();
        user.nick_name.clear();
        user.device.device_token = "device-1";
        StartAs(user);
        push = NotificationManager::Instance();
    }
    // pushService is a member and dies right after this body, so its registration is withdrawn
    // while the object still exists. This also runs for tests that did not offer it.
    ~NotificationsTest() override { FeatureRegistry::Current().Withdraw<NativePushToken>(pushService); }
    int Alerts() { return UIManager::Instance()->alertViewController()->GetAlertQueueCount(); }
    // The refusal lies in the status field of the JSON body, so the code under test has to read
    // the body to notice it.
    static std::string Refusal() { return R"({"status":500,"message":"try later","timestamp":"1700000000"})"; }

    // The device's push service, with its token; offered by OfferPushService.
    struct PushService final : NativePushToken {
        std::string GetNativeToken() const override { return "push-token"; }
    };
    void OfferPushService() { FeatureRegistry::Current().Replace<NativePushToken>(pushService, "test"); }

    NotificationManager* push = nullptr;
    PushService pushService;
};

// Upload needs both a stored login and a push service that yields a token, so the test supplies
// the two before time moves.
TEST_F(NotificationsTest, ARefusedTokenUploadIsRetriedWithGrowingWaitsAndAlertsOnce) {
    ASSERT_TRUE(push);
    StoreToken(LoggedIn());
    OfferPushService();
    http->SetHandler([](const engine::HttpRequest& request) {
        return engine::FakeReply::Text(request.url == USER_UPDATE_URL ? Refusal() : "");
    });
    harness.StepSeconds(0.5);
    EXPECT_EQ(push->deviceToken, "push-token");
    EXPECT_EQ(CountRequests(USER_UPDATE_URL), 1);
    // With the first attempt inside the opening half second, retries follow about 1, 3 and 7
    // seconds after it. That makes 4 requests by 8.5 seconds; a constant one-second wait would
    // have made many more.
    harness.StepSeconds(8);  // 1, 2 and 4 seconds apart
    EXPECT_EQ(CountRequests(USER_UPDATE_URL), 4);
    // Four refusals leave a single alert: the retries do not queue one of their own.
    EXPECT_EQ(Alerts(), 1);

    http->SetHandler([](const engine::HttpRequest& request) {
        return engine::FakeReply::Text(request.url == USER_UPDATE_URL ? Envelope("{}") : "");
    });
    harness.StepSeconds(10);
    // The count is taken after the server starts accepting, rather than written as a number, so
    // the test does not depend on when the next retry falls. What matters is that a further minute
    // adds nothing.
    const int uploads = CountRequests(USER_UPDATE_URL);
    harness.StepSeconds(60);
    EXPECT_EQ(CountRequests(USER_UPDATE_URL), uploads);  // uploaded: no more attempts
}

TEST_F(NotificationsTest, WithoutAStoredLoginTheTokenIsNeverUploaded) {
    OfferPushService();
    harness.StepSeconds(3);
    EXPECT_EQ(CountRequests(USER_UPDATE_URL), 0);
    // The flag is true although no request went out, so it cannot be read as proof of an upload.
    EXPECT_TRUE(push->mIsTokenUpdated);
}

TEST_F(NotificationsTest, APushUnwrapsItsPayloadAndRoutesOnceTheRouterIsReady) {
    // The route sits one level down, under "payload", and its "t" value selects the scene. The
    // same push is sent twice, with only the router's readiness changed between.
    push->onRemoteNotificationReceived(R"({"payload":{"t":"store_coins"}})");
    harness.StepFrames(2);
    EXPECT_NE(RequestedScene(), SceneType::StoreScene) << "the router is not ready yet";
    hub->DeepLinks().IsInitialized = true;
    push->onRemoteNotificationReceived(R"({"payload":{"t":"store_coins"}})");
    harness.StepFrames(2);
    EXPECT_EQ(RequestedScene(), SceneType::StoreScene);
    // Empty and malformed input must simply be survived; there is no result to compare.
    push->onRemoteNotificationReceived("");
    push->onRemoteNotificationReceived("{not json");
}

TEST_F(NotificationsTest, TheListIsFetchedForScenesPastHomeOnly) {
    auto& popUps = engine::GameObject::Create("PopUps").AddComponent<NotificationPopUpController>();
    popUps.OnSceneLoaded(SceneType::HomeScene);
    harness.StepFrames(2);
    EXPECT_EQ(CountRequests(LIST_URL), 0);
    // Home's drawer has no list to show: it says so rather than stay blank.
    auto* table = engine::GameObject::FindObjectOfType<NotificationTableView>(true);
    // The search includes inactive objects; if it finds no list, one is built from the template.
    if (!table) table = engine::Resources::Instantiate(NotificationTableView::TEMPLATE)->GetComponent<NotificationTableView>();
    EXPECT_TRUE(table->noDataObject->activeInHierarchy());
    popUps.OnSceneLoaded(SceneType::StoreScene);
    popUps.OnSceneLoaded(SceneType::None);  // compared unsigned: past home
    harness.StepFrames(2);
    // The two calls come without a frame between them and still make two requests, so they are not
    // merged.
    EXPECT_EQ(CountRequests(LIST_URL), 2);
}

TEST_F(NotificationsTest, TheListShowsItsRowsDimsReadOnesAndATapMarksReadAndOpens) {
    auto* list = engine::Resources::Instantiate(NotificationTableView::TEMPLATE);
    auto* table = list->GetComponent<NotificationTableView>();
    Reply(engine::HttpMethod::Get, LIST_URL,
          Envelope(R"([{"id":"n1","is_read":0,"message":"BO SENT YOU A MESSAGE","others":{"t":"store_coins"},"sent_time":1700000000},
                      {"id":"n2","is_read":1,"message":"OLD NEWS","others":{"t":"Chat"},"sent_time":1600000000}])"));
    Reply(engine::HttpMethod::Put, READ_URL, Envelope("{}"));
    // The controller and the table are separate objects: the controller's fetch is what fills the
    // table's rows.
    auto& popUps = engine::GameObject::Create("PopUps").AddComponent<NotificationPopUpController>();
    popUps.OnAPICall();
    harness.StepFrames(3);
    auto& content = table->scrollRect->content->gameObject();
    ASSERT_EQ(content.childCount(), 2);
    auto* fresh = content.GetChild(0).GetComponent<NotificationCellView>();
    auto* read = content.GetChild(1).GetComponent<NotificationCellView>();
    EXPECT_FLOAT_EQ(fresh->descriptionText->color().a, 1.0f);
    EXPECT_FLOAT_EQ(read->descriptionText->color().a, 2.0f / 3.0f);
    EXPECT_FALSE(table->noDataObject->activeSelf());

    hub->DeepLinks().IsInitialized = true;
    // Opening the store can take the row away with its scene. The Ref can be tested for that
    // before each use, which the plain pointer cannot.
    const engine::Ref<NotificationCellView> tapped(fresh);
    bool dimmedBeforeLeaving = false;
    tapped->OnButtonAction();
    // Frames are stepped singly to catch the row between being marked read and the scene change;
    // ten frames bound the wait if the store is not requested.
    for (int frame = 0; frame < 10 && RequestedScene() != SceneType::StoreScene; ++frame) {
        harness.StepFrames(1);
        if (tapped && tapped->notificationData.IsRead())
            dimmedBeforeLeaving = tapped->descriptionText->color().a == 2.0f / 3.0f;
    }
    EXPECT_EQ(CountRequests(READ_URL), 1);
    EXPECT_TRUE(dimmedBeforeLeaving);
    EXPECT_EQ(RequestedScene(), SceneType::StoreScene);
}

TEST_F(NotificationsTest, AFailedFetchShowsThePlaceholder) {
    auto* list = engine::Resources::Instantiate(NotificationTableView::TEMPLATE);
    auto* table = list->GetComponent<NotificationTableView>();
    // The request does get an answer here, but one with a refusing body, and the list must treat
    // that like having nothing to show.
    Reply(engine::HttpMethod::Get, LIST_URL, Refusal());
    auto& popUps = engine::GameObject::Create("PopUps").AddComponent<NotificationPopUpController>();
    popUps.OnAPICall();
    harness.StepFrames(3);
    EXPECT_TRUE(table->noDataObject->activeSelf());
}

}  // namespace
}  // namespace game::testing
