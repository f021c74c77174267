#pragma once

#include "engine/services/AttributionService.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The install-attribution service in process: records the user id and the events it is told.
class StandInAttribution : public AttributionService {
public:
    struct TrackedEvent {
        std::string name;
        std::map<std::string, std::string> values;
    };

    void SetCustomerUserId(const std::string& userId) override { _customerUserId = userId; }
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    const std::string& CustomerUserId() const { return _customerUserId; }
    const std::vector<TrackedEvent>& Events() const { return _events; }

    // Tests: called for every event after it is recorded.
    std::function<void(const TrackedEvent&)> onEvent;

private:
    std::string _customerUserId;
    std::vector<TrackedEvent> _events;
};

}  // namespace engine
