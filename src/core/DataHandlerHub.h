#pragma once

#include "src/platform/ESoundEffect.h"

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace game {

class APIHandler;

// What the user state asks of the hub that owns it: the REST client, the delayed level
// check, the main-thread queue, the top bar's counters, sound and analytics. GameManager
// provides it; tests give their own.
class DataHandlerHub {
public:
    virtual ~DataHandlerHub() = default;

    // The REST client; null before the hub has made one.
    virtual APIHandler* GetAPIHandler() = 0;
    // GameManager::UpdateXP after that many seconds, by name; every call schedules one more.
    virtual void InvokeUpdateXP(float delay) = 0;
    virtual void PostToMainThread(std::function<void()> action) = 0;

    // The top bar. Its coin animation: the trigger "Daily_Start" with the coins to add, the
    // total before the change and whether it is a deduction.
    virtual void StartCoinsAnimation(int coinsToAdd, int coinsTotalCount, bool isCoinsDeduction) = 0;
    // TopPanel::SetXPMove.
    virtual void SetXPMove() = 0;
    // The trigger "Level_Up" and, when the level's colour reads, that colour on the four level
    // images.
    virtual void StartLevelUp(const std::optional<engine::Color>& levelColor) = 0;
    // TopPanel::SetLevelFill.
    virtual void SetLevelFill() = 0;

    virtual void PlaySound(ESoundEffect effect) = 0;
    // AnalyticsManager::FireAnalyticsEvent.
    virtual void FireAnalyticsEvent(const std::string& eventName, const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace game
