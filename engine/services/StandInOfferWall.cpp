/*
 * Tracks which placements hold content; Fill and Fail update that set before raising their event,
 * so a handler asking IsContentAvailable gets the new answer.
 */
#include "engine/services/StandInOfferWall.h"

#include <algorithm>

namespace engine {

void StandInOfferWall::CreatePlacement(const std::string& placement) {
    if (std::find(_placements.begin(), _placements.end(), placement) == _placements.end()) _placements.push_back(placement);
}

void StandInOfferWall::ShowContent(const std::string& placement) {
    _shown.push_back(placement);
    // Showing uses the content up: the placement stays unavailable until a Fill with content.
    _filled.erase(placement);
}

void StandInOfferWall::Fill(const std::string& placement, bool hasContent) {
    if (hasContent) {
        _filled.insert(placement);
    } else {
        _filled.erase(placement);
    }
    OnRequestSuccess.Raise(placement);
}

void StandInOfferWall::Fail(const std::string& placement, const std::string& reason) {
    _filled.erase(placement);
    OnRequestFailure.Raise(placement, reason);
}

}  // namespace engine
