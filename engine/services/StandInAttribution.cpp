/*
 * Appends each tracked event to a list, then hands the stored entry to onEvent if set.
 */
#include "engine/services/StandInAttribution.h"

namespace engine {

void StandInAttribution::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    _events.push_back({name, values});
    if (onEvent) onEvent(_events.back());
}

}  // namespace engine
