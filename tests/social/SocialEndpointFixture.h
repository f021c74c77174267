/*
 * Sets up what the social endpoint tests share: addresses on a fake host, a signed-in user, a
 * stopped local clock and a list of the alerts raised. A test chooses the replies with AnswerAll,
 * makes its calls, runs Frames() and then reads the recorded requests, the alerts or its own
 * callbacks.
 */
#pragma once

#include "common/FakeNetOffers.h"
#include "core/DataHandlerFixture.h"

#include "src/core/GameServices.h"

#include <string>
#include <vector>

namespace game::testing {

// The REST client over the fake HTTP client, with the chat, notification and user addresses,
// a signed-in user with a device token, and the alerts it raises written down.
struct SocialEndpointTest : DataHandlerTest {
    SocialEndpointTest() {
        AppConfig config = TestConfig();
        config.GetChatHistoryPrivate = "http://test/chat/private/";
        config.GetChatHistoryPublic = "http://test/chat/public/";
        config.GetFriendsList = "http://test/chat/friends/";
        config.SendPushNotification = "http://test/chat/push";
        config.PostChatFlag = "http://test/chat/flag";
        config.GetFlaggedMessages = "http://test/chat/flagged/";
        config.remoteNotificationURL = "http://test/notify/";
        AppConfig::SetInstance(config);
        // The notification operations need a device token and fail without one, so the default
        // user has one and a test clears it to see that path.
        UserDetailsResponseModel user = User();
        user.nick_name = "Ace";
        user.device.device_token = "device-1";
        dataHandler.userDataModel = user;
        GameServices::Current().Attach(&api, &dataHandler, nullptr);
        // With local time fixed at zero, the client's time depends on the server stamps alone and
        // can be compared exactly.
        api.SetLocalClock([] { return 0.0; });
    }
    // Undoes the Attach above while api and dataHandler, which belong to the base, still exist.
    ~SocialEndpointTest() override { GameServices::Current().Detach(); }
    void AnswerAll(const std::string& text) {
        // The text is captured by value because the handler outlives this call.
        http->SetHandler([text](const engine::HttpRequest&) { return engine::FakeReply::Text(text); });
    }
    // A missing body and an empty one both read as ""; an index past the last request throws.
    std::string Body(std::size_t index) const {
        const auto& request = http->Requests().at(index);
        return request.body ? std::string(request.body->begin(), request.body->end()) : "";
    }

    // Declared before alertQueue, whose callback writes here, so it is built first and destroyed
    // last.
    std::vector<std::string> alerts;
    testing_support::FakeInformationAlert alertQueue{
        [this](const std::string& title, const std::string& message, std::function<void(bool)>) {
            alerts.push_back(title + ": " + message);
        }};
};

}  // namespace game::testing
