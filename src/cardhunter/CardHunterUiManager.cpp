#include "src/cardhunter/CardHunterUiManager.h"

#include "src/core/analytics/AnalyticsManager.h"

#include <nlohmann/json.hpp>

namespace game {

void CardHunterUiManager::BackEvent() {
    if (currentstate == CardHunterState::Map) return;
    if (currentstate == CardHunterState::ArView) {
        nlohmann::ordered_json parameters;
        if (captureAttempts > 0) {
            parameters["Status"] = "Fail";
            parameters["Attempts"] = captureAttempts;
        } else {
            parameters["Status"] = "No Try";
        }
        AnalyticsManager::FireAnalyticsEvent("CardHunt", parameters);
        captureAttempts = 0;
    }
    currentstate = CardHunterState::Map;
}

}  // namespace game
