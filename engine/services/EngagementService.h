#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {

// The hosted engagement and marketing service: events, page views and user attributes as
// JSON texts, campaign activities shown at tagged places, and push payloads handed in. What
// the user does with a campaign comes back through the events below, raised on the main
// thread. The process has one current service, an in-process stand-in until another is set.
class EngagementService {
public:
    EngagementService() = default;
    virtual ~EngagementService() = default;
    EngagementService(const EngagementService&) = delete;
    EngagementService& operator=(const EngagementService&) = delete;

    static EngagementService& Current();
    // Setting null restores a fresh stand-in.
    static void SetCurrent(std::unique_ptr<EngagementService> service);

    virtual void StartEngine() = 0;
    // parametersJson and attributesJson are JSON object texts.
    virtual void TrackEvent(const std::string& name, const std::string& parametersJson) = 0;
    virtual void TrackPage(const std::string& name, const std::string& parametersJson) = 0;
    virtual void SetUserAttributes(const std::string& attributesJson) = 0;
    // Shows the campaign activity bound to the tag, of any activity type, if there is one.
    virtual void ShowActivity(const std::string& tag) = 0;
    virtual void SendPushPayload(const std::string& payloadJson) = 0;

    // The user acted on a campaign; the text is the campaign's payload.
    Event<const std::string&> performedAction;
    Event<const std::string&> activityDidAppear;
    Event<const std::string&> activityDidDismiss;
    Event<const std::string&> userInfoUpdated;
    Event<const std::string&> userInfoUploaded;
};

}  // namespace engine
