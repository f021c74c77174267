#pragma once

#include "engine/services/EngagementService.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The engagement service in process: records every call in order; tests play the user's
// answers to campaigns with the Deliver calls.
class StandInEngagement : public EngagementService {
public:
    enum class CallKind { StartEngine, Event, Page, UserAttributes, Activity, PushPayload };
    struct Call {
        CallKind kind;
        std::string name;  // event or page name, activity tag; empty otherwise
        std::string json;  // parameters, attributes or payload; empty otherwise
    };

    void StartEngine() override;
    void TrackEvent(const std::string& name, const std::string& parametersJson) override;
    void TrackPage(const std::string& name, const std::string& parametersJson) override;
    void SetUserAttributes(const std::string& attributesJson) override;
    void ShowActivity(const std::string& tag) override;
    void SendPushPayload(const std::string& payloadJson) override;

    const std::vector<Call>& Calls() const { return _calls; }
    std::vector<Call> CallsOf(CallKind kind) const;
    bool IsStarted() const { return _started; }

    // The user acting on a campaign, and the service's other notices.
    void DeliverPerformedAction(const std::string& payload) { performedAction(payload); }
    void DeliverActivityDidAppear(const std::string& json) { activityDidAppear(json); }
    void DeliverActivityDidDismiss(const std::string& json) { activityDidDismiss(json); }

    // Tests: called for every call after it is recorded.
    std::function<void(const Call&)> onCall;

private:
    void Record(CallKind kind, std::string name, std::string json);

    bool _started = false;
    std::vector<Call> _calls;
};

}  // namespace engine
