#pragma once

#include "common/DevServerScreenFixture.h"

#include "src/base/AppConfig.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/records/ContestRecords.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"

#include "engine/device/Preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace game::testing {

// The contest screens in a scene frame of their own, with the navigation and the alerts, the
// REST client on libcurl against the devserver on loopback, and a signed-in user.
class ContestScreenTest : public testing_support::DevServerScreenTest {
protected:
    ContestScreenTest() {
        Start(
            [](AppConfig& config, const std::string& base) {
                config.remoteContestsDataURL = base + "/contest-service";
                config.remoteContestseligibleTeamCardsURL = base + "/contest-service/eligible-team-cards";
            },
            "contest-screens", 60);
        data.userDataModel->user_id = "u-1";
        // Each test starts with the welcome panel already seen.
        engine::Preferences::Instance().SetString("ContestTutorial", "true");
        RegisterContestTemplates();
        OpenScreen(MultiContestManager::TEMPLATE_PATH, ScreenId::Contest);
    }

    AlertView* Alert() const {
        AlertViewController* alerts = ui.alertViewController();
        return alerts ? alerts->CurrentAlertView() : nullptr;
    }
    std::string AlertText() const { return Alert() ? Alert()->ShownText() : ""; }
    // Answers the alert on screen; right is the second button.
    void Answer(bool right) {
        ASSERT_TRUE(Alert());
        right ? Alert()->RightButtonAction() : Alert()->LeftButtonAction();
        harness.StepFrames(2);
    }
    // A free contest of the devserver, as if it closed an hour from now.
    static ContestData FreeContestOpenAnHour() {
        ContestData contest;
        contest.contest_id = "free-week";
        contest.name = "Free weekly showdown";
        contest.entry_mode = "FREE";
        contest.status = "SCHEDULED";
        contest.total_multiplier = 100;
        contest.freez_time = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count() + 3600'000;
        return contest;
    }
    // Waits for the hub's first list: a sub-screen opens over it only then.
    [[nodiscard]] bool HubListed() {
        return Until([&] { return Find<MultiContestManager>() && !Find<MultiContestManager>()->contests().empty(); });
    }
    template <typename T>
    static T* Find() {
        return engine::GameObject::FindObjectOfType<T>();
    }
};

}  // namespace game::testing
