/*
 * Runs whole battles between two app sessions over a real message broker and the development room
 * host, to cover logins, matching and message transport together. The fixture starts the broker,
 * adds the users, starts the host, and then installs the factory from which the sessions get their
 * room clients. Setup problems are kept in members, so each test checks them first: a broker that
 * did not start skips the test, other failures fail it.
 */
#include "packwars/MatchSessionFixture.h"
#include "common/WaitInRealTime.h"

#include "devserver/packwars/RoomHost.h"
#include "engine/services/ChatBroker.h"
#include "engine/services/MqttRooms.h"
#include "engine/services/MqttRoomsProtocol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace game::testing {
namespace {

// Two apps matched and battling through a real broker and the devserver's room host, each
// logged in with its own password.
struct RoomsOverBrokerTest : ::testing::Test {
    RoomsOverBrokerTest() {
        brokerError = broker.Start();
        // Everything after this needs the broker, so tests must look at brokerError before they
        // touch the host or the sessions.
        if (!brokerError.empty()) return;
        // The error texts are joined, so one failed user is enough to make the result non-empty.
        usersAdded = broker.AddUser(engine::rooms::HOST_LOGIN, "host-secret") +
                     broker.AddUser(engine::rooms::LoginOf("A"), "a-secret") + broker.AddUser(engine::rooms::LoginOf("B"), "b-secret");
        std::string error;
        // The wait happens only if Start succeeded, and it gives the host up to five real seconds
        // to become ready.
        hostStarted = host.Start(broker.Address(), "host-secret", error) &&
                      testing_support::WaitInRealTime([] {}, [this] { return host.Ready(); }, std::chrono::seconds(5),
                                                      std::chrono::milliseconds(20));
        passwords = {{&a.session, "a-secret"}, {&b.session, "b-secret"}};
        // The password is looked up by the listener's address when a room client is made, not when
        // the factory is installed. A test can therefore still change it before Init.
        engine::RoomService::SetFactory([this](engine::RoomListener& listener) {
            return std::make_unique<engine::MqttRooms>(listener,
                                                       engine::RoomConnectSettings{broker.Address(), "huddletest", passwords[&listener]});
        });
        PairUp(a, b);
    }
    // The factory outlives the test and captures this fixture, so leaving it installed would leave
    // a dangling pointer for the next user.
    ~RoomsOverBrokerTest() override { engine::RoomService::SetFactory(nullptr); }

    // Virtual seconds for the battle; real time for the broker to carry the messages.
    void Pump(double seconds) { PumpBoth(a, b, seconds, std::chrono::milliseconds(2)); }
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before every 0.1 s step and once more at the end, so one met
        // during the last step still counts.
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            Pump(0.1);
        }
        return done();
    }

    // Declared before the host and the apps, so it is destroyed after them.
    engine::testing::ChatBroker broker;
    std::string brokerError;
    std::string usersAdded;  // why a user could not be added; empty when all were
    devserver::RoomHost host;
    bool hostStarted = false;
    App a{"A", "M1"};
    App b{"B", "M1"};
    std::map<const engine::RoomListener*, std::string> passwords;
};

TEST_F(RoomsOverBrokerTest, TwoAppsMatchByPackAndPlayFiveRoundsToTheSummary) {
    if (!brokerError.empty()) GTEST_SKIP() << brokerError;
    ASSERT_EQ(usersAdded, "");
    ASSERT_TRUE(hostStarted) << "the room host started and is ready";
    a.Init();
    // The first app has to be waiting in its room before the second starts; this settles that a is
    // the master and b the one who joins.
    ASSERT_TRUE(PumpUntil([&] { return a.session.IsWaiting(); }, 10));
    EXPECT_TRUE(a.session.IsMasterClient());
    b.Init();
    ASSERT_TRUE(PumpUntil([&] { return !a.battles.empty() && !b.battles.empty(); }, 10));
    EXPECT_EQ(a.battles, std::vector<std::string>{"pvp"});
    EXPECT_EQ(b.battles, std::vector<std::string>{"pvp"});
    EXPECT_EQ(a.lobbyOpponent, "NICK B");
    EXPECT_EQ(b.lobbyOpponent, "NICK A");
    EXPECT_EQ(host.RoomCount(), 1);
    ASSERT_TRUE(PlayUntilBothSummaries(a, b, [this](double seconds) { Pump(seconds); })) << "both apps reached the summary";
    EXPECT_EQ(a.summaries, std::vector<std::string>{"B1"});
    EXPECT_EQ(b.summaries, std::vector<std::string>{"B1"});
    ASSERT_EQ(a.exchanged.size(), 5u);
    EXPECT_TRUE(b.exchanged.empty());
    EXPECT_FALSE(a.match.IsBotPlaying());
    EXPECT_FALSE(b.match.IsBotPlaying());
    // The two scores must mirror each other: a round won on one side is lost on the other.
    EXPECT_EQ(a.match.GetWarDetails().winRounds, b.match.GetWarDetails().lostRounds);
    EXPECT_EQ(a.match.GetWarDetails().drawRounds, b.match.GetWarDetails().drawRounds);
    a.session.Disconnect();
    b.session.Disconnect();
    // The host learns of the departures through the broker, so the room's removal has to be waited
    // for.
    EXPECT_TRUE(PumpUntil([&] { return host.RoomCount() == 0; }, 5));
}

TEST_F(RoomsOverBrokerTest, AWrongPasswordNeverReachesTheRooms) {
    if (!brokerError.empty()) GTEST_SKIP() << brokerError;
    ASSERT_EQ(usersAdded, "");
    ASSERT_TRUE(hostStarted) << "the room host started and is ready";
    passwords[&b.session] = "guessed";
    b.Init();
    // A fixed wait, since a refused login gives no event here to wait for.
    Pump(2);
    EXPECT_FALSE(b.session.IsConnected());
    EXPECT_EQ(host.RoomCount(), 0);
}

}  // namespace
}  // namespace game::testing
