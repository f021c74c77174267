/*
 * A data hub that ignores sounds, animations and analytics, so that user data can change without
 * any interface present. Two members do real work: the API client is handed out and posted actions
 * are queued.
 */
#pragma once

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandlerHub.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace game::testing {

// The hub's side of the user's counters, without a top bar.
class QuietDataHub : public DataHandlerHub {
public:
    APIHandler* GetAPIHandler() override { return api; }
    void InvokeUpdateXP(float) override {}
    // The action waits until a test drains the queue.
    void PostToMainThread(std::function<void()> action) override { MainThreadQueue::Enqueue(std::move(action)); }
    void StartCoinsAnimation(int, int, bool) override {}
    void SetXPMove() override {}
    void StartLevelUp(const std::optional<engine::Color>&) override {}
    void SetLevelFill() override {}
    void PlaySound(ESoundEffect) override {}
    void FireAnalyticsEvent(const std::string&, const nlohmann::ordered_json&) override {}
    // Null until a fixture sets it; not owned here.
    APIHandler* api = nullptr;
};

}  // namespace game::testing
