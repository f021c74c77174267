/*
 * Tests how the connectivity check decides between online and offline, and when it shows a
 * spinner. The fixture scripts the reply to the probe of the time stamp URL, runs the check for a
 * few frames and collects each report in a list, so comparing with a list of one also proves that
 * the callback ran just once. The fake spinner counts starts and stops across all checks of a
 * test.
 */
#include "NetFixture.h"

#include "common/FakeNetOffers.h"

#include "src/core/navigation/UIManager.h"
#include "src/net/NetworkCheck.h"

#include <optional>

namespace game::testing {
namespace {

using engine::FakeReply;
using engine::HttpMethod;

class NetworkCheckTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Needs the world built by the base SetUp, and in turn sets the base URL that ProbeUrl
        // reads.
        UseFakeClient();
        UIManager::Instance()->SetNavigationalTopCanvas(engine::GameObject::Find("Canvas"));
        spinner.emplace();
    }

    std::string ProbeUrl() const { return settings().remoteConfigURLFortimeStamp; }

    // Runs the check and returns what it reported.
    std::vector<bool> Check(bool showLoading) {
        std::vector<bool> reports;
        NetworkCheck::CheckConnectivity([&](bool online) { reports.push_back(online); }, showLoading);
        StepFrames(3);
        return reports;
    }

    std::optional<testing_support::FakeRequestSpinner> spinner;  // offered in the test's world
};

TEST_F(NetworkCheckTest, AnyReplyOfTheProbeIsOnline) {
    // Neither the 503 nor the HTML body matters: a reply of this kind still proves a connection,
    // and only the connection failure below counts as offline.
    fake->Script(HttpMethod::Get, ProbeUrl(), FakeReply::Text("<html>Service Unavailable</html>", 503));
    EXPECT_EQ(Check(false), std::vector<bool>{true});
    const engine::HttpRequest& probe = fake->Requests().back();
    EXPECT_EQ(probe.url, ProbeUrl());
    EXPECT_EQ(probe.timeoutSeconds, 10.0);
    EXPECT_TRUE(probe.headers.empty());

    FakeReply down;
    down.connectionFailure = true;
    fake->Script(HttpMethod::Get, ProbeUrl(), down);
    EXPECT_EQ(Check(false), std::vector<bool>{false});
}

TEST_F(NetworkCheckTest, NoReachabilityAnswersAtOnceWithoutAProbe) {
    NetworkCheck::DeviceReachability().SetReachable(false);
    std::vector<bool> reports;
    NetworkCheck::CheckConnectivity([&](bool online) { reports.push_back(online); }, true);
    // No frame is stepped before this, so the report must have come from within the call itself.
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_EQ(spinner->started, 0);
}

TEST_F(NetworkCheckTest, SpinnerIsRaisedAndRemovedOnlyByTheProbeThatRaisedIt) {
    fake->Script(HttpMethod::Get, ProbeUrl(), FakeReply::Text("{}"));
    EXPECT_EQ(Check(true), std::vector<bool>{true});
    EXPECT_EQ(spinner->started, 1);
    EXPECT_EQ(spinner->stopped, 1);
    EXPECT_EQ(spinner->spinnerParent, "Canvas");

    spinner->spinnerUp = true;  // someone else's spinner
    EXPECT_EQ(Check(true), std::vector<bool>{true});
    // Both counts stay at 1 from the first check: this probe found a spinner already up, so it
    // neither started nor stopped one.
    EXPECT_EQ(spinner->started, 1);
    EXPECT_EQ(spinner->stopped, 1);
    EXPECT_TRUE(spinner->spinnerUp);

    spinner->spinnerUp = false;
    FakeReply down;
    down.connectionFailure = true;
    fake->Script(HttpMethod::Get, ProbeUrl(), down);
    EXPECT_EQ(Check(true), std::vector<bool>{false});
    // One stop from the first check, none from the second, one from this.
    EXPECT_EQ(spinner->stopped, 2) << "a failed probe removes its spinner too";
    EXPECT_FALSE(spinner->spinnerUp);
}

TEST_F(NetworkCheckTest, WithoutAnActionTheProbeStillRuns) {
    fake->Script(HttpMethod::Get, ProbeUrl(), FakeReply::Text("{}"));
    NetworkCheck::CheckConnectivity(nullptr, true);
    StepFrames(3);
    EXPECT_EQ(fake->Requests().size(), 1u);
    // The spinner is still removed although there is no callback to report to.
    EXPECT_EQ(spinner->stopped, 1);
}

}  // namespace
}  // namespace game::testing
