#include "NetFixture.h"

#include "src/core/navigation/UIManager.h"
#include "src/net/NetServices.h"
#include "src/net/NetworkCheck.h"

namespace game::testing {
namespace {

using engine::FakeReply;
using engine::HttpMethod;

class NetworkCheckTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        UseFakeClient();
        UIManager::Instance()->SetNavigationalTopCanvas(engine::GameObject::Find("Canvas"));
        NetServices::IsLoaderIsRunning = [this] { return spinnerUp; };
        NetServices::StartLoadingSpinner = [this](engine::GameObject& parent) {
            ++started;
            spinnerParent = parent.name();
            spinnerUp = true;
        };
        NetServices::StopLoadingSpinner = [this] {
            ++stopped;
            spinnerUp = false;
        };
    }

    std::string ProbeUrl() const { return settings().remoteConfigURLFortimeStamp; }

    // Runs the check and returns what it reported.
    std::vector<bool> Check(bool showLoading) {
        std::vector<bool> reports;
        NetworkCheck::CheckConnectivity([&](bool online) { reports.push_back(online); }, showLoading);
        StepFrames(3);
        return reports;
    }

    bool spinnerUp = false;
    int started = 0;
    int stopped = 0;
    std::string spinnerParent;
};

TEST_F(NetworkCheckTest, AnyReplyOfTheProbeIsOnline) {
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
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_EQ(started, 0);
}

TEST_F(NetworkCheckTest, SpinnerIsRaisedAndRemovedOnlyByTheProbeThatRaisedIt) {
    fake->Script(HttpMethod::Get, ProbeUrl(), FakeReply::Text("{}"));
    EXPECT_EQ(Check(true), std::vector<bool>{true});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(spinnerParent, "Canvas");

    spinnerUp = true;  // someone else's spinner
    EXPECT_EQ(Check(true), std::vector<bool>{true});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(spinnerUp);

    spinnerUp = false;
    FakeReply down;
    down.connectionFailure = true;
    fake->Script(HttpMethod::Get, ProbeUrl(), down);
    EXPECT_EQ(Check(true), std::vector<bool>{false});
    EXPECT_EQ(stopped, 2) << "a failed probe removes its spinner too";
    EXPECT_FALSE(spinnerUp);
}

TEST_F(NetworkCheckTest, WithoutAnActionTheProbeStillRuns) {
    fake->Script(HttpMethod::Get, ProbeUrl(), FakeReply::Text("{}"));
    NetworkCheck::CheckConnectivity(nullptr, true);
    StepFrames(3);
    EXPECT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace game::testing
