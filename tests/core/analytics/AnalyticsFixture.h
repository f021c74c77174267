/*
 * Gives each analytics test its own pair of recording services and its own preferences. The
 * constructor installs them as the current services, the code under test reaches them through
 * those globals, and the destructor takes them out again so that nothing passes to the next test.
 */
#pragma once

#include "engine/device/DeviceFolders.h"
#include "engine/device/Preferences.h"
#include "engine/device/ScratchFolder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/EngagementService.h"
#include "engine/services/StandInAnalytics.h"
#include "engine/services/StandInEngagement.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// Fresh stand-ins of the analytics and engagement services, and the preferences in a
// scratch folder.
class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        // Set before a test touches the preferences, so that they are stored under the scratch
        // folder.
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        auto a = std::make_unique<engine::StandInAnalytics>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty.
        analytics = a.get();
        engine::AnalyticsService::SetCurrent(std::move(a));
        auto e = std::make_unique<engine::StandInEngagement>();
        engagement = e.get();
        engine::EngagementService::SetCurrent(std::move(e));
    }
    ~AnalyticsTest() override {
        engine::AnalyticsService::SetCurrent(nullptr);
        engine::EngagementService::SetCurrent(nullptr);
        // The preferences are emptied while the persistent folder still points into the scratch
        // folder.
        engine::Preferences::Instance().DeleteAll();
        engine::DeviceFolders::SetPersistent("");
    }

    std::vector<engine::StandInEngagement::Call> Calls(engine::StandInEngagement::CallKind kind) const {
        return engagement->CallsOf(kind);
    }
    // The keys of a JSON object text, in order.
    static std::vector<std::string> Keys(const std::string& json) {
        std::vector<std::string> keys;
        // ordered_json keeps the keys as they stand in the text, where plain json would sort them
        // by name. Text that is not valid JSON throws.
        const auto object = nlohmann::ordered_json::parse(json);
        for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
        return keys;
    }

    engine::testing::ScratchFolder folder;
    // Neither pointer owns its object: the service it was handed to does.
    engine::StandInAnalytics* analytics = nullptr;
    engine::StandInEngagement* engagement = nullptr;
};

}  // namespace game::testing
