/*
 * Turns each service call into one entry of a single ordered log through Record, which then calls
 * the onCall hook. Fields a kind has no use for stay empty: an event fills both name and json, a
 * push payload json alone.
 */
#include "engine/services/StandInEngagement.h"

#include <utility>

namespace engine {

void StandInEngagement::StartEngine() {
    _started = true;
    Record(CallKind::StartEngine, {}, {});
}

void StandInEngagement::TrackEvent(const std::string& name, const std::string& parametersJson) {
    Record(CallKind::Event, name, parametersJson);
}

void StandInEngagement::TrackPage(const std::string& name, const std::string& parametersJson) {
    Record(CallKind::Page, name, parametersJson);
}

void StandInEngagement::SetUserAttributes(const std::string& attributesJson) {
    Record(CallKind::UserAttributes, {}, attributesJson);
}

void StandInEngagement::ShowActivity(const std::string& tag) { Record(CallKind::Activity, tag, {}); }

void StandInEngagement::SendPushPayload(const std::string& payloadJson) {
    Record(CallKind::PushPayload, {}, payloadJson);
}

// Returns copies in call order, so the result stays valid while later calls grow the log.
std::vector<StandInEngagement::Call> StandInEngagement::CallsOf(CallKind kind) const {
    std::vector<Call> found;
    for (const Call& call : _calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}

void StandInEngagement::Record(CallKind kind, std::string name, std::string json) {
    _calls.push_back({kind, std::move(name), std::move(json)});
    if (onCall) onCall(_calls.back());
}

}  // namespace engine
