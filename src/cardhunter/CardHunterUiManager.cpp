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

void CardHunterUiManager::OnEnable() {
    // Away from the map the back key (and the top bar's left button) steps back towards it.
    _back = BackKey::Register(BackRow::CardHunter, [this] { BackEvent(); },
                              [this] { return currentstate != CardHunterState::Map; });
}

void CardHunterUiManager::OnDisable() { _back.Release(); }

}  // namespace game
