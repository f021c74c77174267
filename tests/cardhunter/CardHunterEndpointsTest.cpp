/*
 * Checks how CardHunterAPI turns calls into HTTP requests, and how it turns scripted replies into
 * callback arguments, alerts and clock changes. A typical test scripts a reply with AnswerAll,
 * calls an operation on hunter, runs Frames so that the reply is delivered, and then reads the
 * captured flags, the recorded requests, the alerts list or the time stamp of api. The fixture's
 * constructor installs the addresses, so a sent request can be compared as a full string. The
 * reply has to be scripted before the frames run.
 */
#include "src/cardhunter/CardHunterAPI.h"

#include "common/FakeApiFixture.h"
#include "common/TestSecrets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct CardHunterEndpointsTest : testing_support::FakeApiTest {
    CardHunterEndpointsTest() {
        AppConfig config;
        config.CardHunterSettings = "http://ch.test/settings";
        config.GetFeaturePoints = "http://ch.test/venues/";
        config.CardHunterUserInstantCardVenu = "http://ch.test/instant/";
        config.LockCard = "http://ch.test/lock/";
        config.GetUserDetails = "http://ch.test/user";
        config.ClaimCovers = "http://ch.test/claim";
        config.purchaseCover = "http://ch.test/purchase";
        config.ReduceCoversToUser = "http://ch.test/reduce";
        testing_support::SetTestSecrets(config);
        AppConfig::SetInstance(config);
    }
    // The data argument must already be JSON text, since it is pasted in unquoted: Reply(500)
    // yields "data":null. The message Nope and the time stamp 1700000500 are fixed, so tests can
    // recognise them in alerts and in the clock.
    static std::string Reply(int status, const std::string& data = "null") {
        return R"({"status":)" + std::to_string(status) + R"(,"message":"Nope","timestamp":1700000500,"data":)" + data + "}";
    }
    CardHunterAPI hunter{&api};
};

TEST_F(CardHunterEndpointsTest, EachOperationSendsItsVerbUrlAndBody) {
    AnswerAll(Reply(200, "{}"));
    int answered = 0;
    // The generic parameter pack lets one lambda serve operations whose callbacks take different
    // arguments. It only counts, so the check for 7 fails if a single operation stays silent.
    auto count = [&answered](auto&&...) { ++answered; };
    hunter.GetCardHunterSettings(count);
    hunter.GetFeaturePoints({40.7128f, -74.006f}, count);
    hunter.GetUserInstantCardVenu({-33.8688f, 151.2093f}, count);
    hunter.LockCard("venue 7", count);
    hunter.GetCardHunterUserDetails(count);
    hunter.ClaimCovers(count);
    hunter.PurchaseCover(true, "combo-1", 3, count);
    Frames();
    EXPECT_EQ(answered, 7);
    struct Sent {
        engine::HttpMethod verb;
        std::string url, body;
    };
    // Kept in call order, because the comparison goes by index. Coordinates become two path parts,
    // latitude first, the space in "venue 7" is percent-encoded, and the purchase is the one POST
    // with a body.
    const std::vector<Sent> expected = {
        {engine::HttpMethod::Get, "http://ch.test/settings", ""},
        {engine::HttpMethod::Get, "http://ch.test/venues/40.7128/-74.006", ""},
        {engine::HttpMethod::Get, "http://ch.test/instant/-33.8688/151.2093", ""},
        {engine::HttpMethod::Get, "http://ch.test/lock/venue%207/card", ""},
        {engine::HttpMethod::Get, "http://ch.test/user", ""},
        {engine::HttpMethod::Get, "http://ch.test/claim", ""},
        {engine::HttpMethod::Post, "http://ch.test/purchase",
         R"({"attributes":{"item_id":"combo-1","type":"combo","purchase_type":"coins","quantity":3}})"},
    };
    // An ASSERT rather than an EXPECT, since the loop indexes Requests() by the size of expected
    // and would run past the end if a request were missing.
    ASSERT_EQ(http->Requests().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(http->Requests()[i].method, expected[i].verb) << i;
        EXPECT_EQ(http->Requests()[i].url, expected[i].url) << i;
        EXPECT_EQ(Body(http->Requests()[i]), expected[i].body) << i;
    }
}

TEST_F(CardHunterEndpointsTest, ACoverPurchaseUnderAPurchaseIdSendsItAfterTheNamedFields) {
    AnswerAll(Reply(200, "{}"));
    // The overload with a purchase id also gets a null callback here, so the delivery in Frames
    // must cope with having nobody to tell. The string comparison makes the field order part of
    // the check, with purchase_id after quantity.
    hunter.PurchaseCover(true, "combo-1", 2, "buy-1", nullptr);
    Frames();
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(Body(http->Requests()[0]),
              R"({"attributes":{"item_id":"combo-1","type":"combo","purchase_type":"coins","quantity":2,"purchase_id":"buy-1"}})");
}

TEST_F(CardHunterEndpointsTest, CoordinatesKeepSevenSignificantDigits) {
    // Digits are counted from the first significant one, not from the decimal point: 12.3456789 is
    // rounded to 12.34568, while 151.2093 keeps all seven of its digits. Trailing zeros and a bare
    // point are dropped, so -74.0 becomes -74.
    const std::vector<std::pair<float, std::string>> cases = {
        {40.7f, "40.7"}, {-74.0f, "-74"}, {12.3456789f, "12.34568"}, {-0.5f, "-0.5"}, {151.2093f, "151.2093"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(CardHunterAPI::PathNumber(value), text) << value;
}

TEST_F(CardHunterEndpointsTest, ARefusedSettingsReplyStillMovesTheClockAndShowsNothing) {
    AnswerAll(Reply(500));
    // success starts as true, so the later EXPECT_FALSE passes only if the callback really wrote
    // false.
    bool answered = false, success = true;
    hunter.GetCardHunterSettings([&](bool ok, std::optional<CardhunterSettings>) {
        answered = true;
        success = ok;
    });
    Frames();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(success);
    EXPECT_TRUE(alerts.empty());
    // The time stamp is taken from the envelope even though its status is 500.
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000500);
}

TEST_F(CardHunterEndpointsTest, TheVenueQueryTellsARefusalFromAMissingReply) {
    struct Case {
        std::string reply;
        bool success, internet;
        std::size_t alerts;
    };
    // The second callback argument is true only for the 500 reply. A 401 or 426 gives false for
    // both flags but still raises one alert, while an empty or unparsable reply gives false for
    // both and raises none.
    const std::vector<Case> cases = {
        {Reply(200, "[]"), true, false, 0}, {Reply(401), false, false, 1}, {Reply(426), false, false, 1},
        {Reply(500), false, true, 1},       {"", false, false, 0},         {"{not json", false, false, 0},
    };
    for (const Case& c : cases) {
        // The list keeps growing across replies, so without this the alert of one case would be
        // counted again in the next.
        alerts.clear();
        AnswerAll(c.reply);
        int calls = 0;
        bool success = false, internet = false;
        hunter.GetFeaturePoints({1, 2}, [&](bool ok, bool net, std::optional<std::vector<CardHunterPoints>> venues) {
            ++calls;
            success = ok;
            internet = net;
            // Success must come with a list even if it is empty: the data [] gives an optional
            // that holds a vector without elements.
            if (ok) EXPECT_TRUE(venues && venues->empty());
        });
        Frames();
        EXPECT_EQ(calls, 1) << c.reply;
        EXPECT_EQ(success, c.success) << c.reply;
        EXPECT_EQ(internet, c.internet) << c.reply;
        EXPECT_EQ(alerts.size(), c.alerts) << c.reply;
    }
    EXPECT_NE(api.GetCurrentTimeStamp(), 1700000500);  // venue replies never feed the clock
}

TEST_F(CardHunterEndpointsTest, ARefusedLockIsAnInformationAlert) {
    // The alert text is built from the message of the envelope; the url inside data does not show
    // up in it.
    AnswerAll(Reply(426, R"({"url":"https://example.test/update"})"));
    bool success = true;
    hunter.LockCard("v1", [&](bool ok, std::optional<LockedCardResponseModel>) { success = ok; });
    Frames();
    EXPECT_FALSE(success);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "Information: Nope");
}

TEST_F(CardHunterEndpointsTest, AnUnusableVenueIdSendsNothing) {
    for (const std::string id : {"", ".", ".."}) {
        int calls = 0;
        // No Frames call follows, yet calls must be 1, so the refusal is reported before LockCard
        // returns. These ids cannot form a path part of their own: with ".." the address would be
        // lock/../card, which resolves to /card.
        hunter.LockCard(id, [&](bool ok, auto) {
            ++calls;
            EXPECT_FALSE(ok);
        });
        EXPECT_EQ(calls, 1) << id;
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(CardHunterEndpointsTest, VenuesReadLatitudeFirst) {
    // Coordinates are read as latitude, longitude, the reverse of the GeoJSON order. The second
    // venue has a single coordinate and no properties; it must stay in the list, with an empty
    // location() instead of a made-up one.
    AnswerAll(Reply(200, R"([{"id":"v1","properties":{"name":"Park","addr":"1 Road"},"geometry":{"coordinates":[40.7,-74.0]},"radius":150,"evengt_end_time":1700000000000},{"id":"v2","geometry":{"coordinates":[1]}}])"));
    std::vector<CardHunterPoints> venues;
    hunter.GetFeaturePoints({40, -74}, [&](bool, bool, std::optional<std::vector<CardHunterPoints>> list) {
        if (list) venues = std::move(*list);
    });
    Frames();
    ASSERT_EQ(venues.size(), 2u);
    const auto where = venues[0].geometry.location();
    ASSERT_TRUE(where);
    EXPECT_FLOAT_EQ(where->first, 40.7f);
    EXPECT_FLOAT_EQ(where->second, -74.0f);
    EXPECT_EQ(venues[0].properties.addr, "1 Road");
    // This value is beyond the 32-bit range, so the field has to stay a 64-bit integer.
    EXPECT_EQ(venues[0].evengt_end_time, 1700000000000);
    EXPECT_FALSE(venues[1].geometry.location());
}

TEST_F(CardHunterEndpointsTest, CoverRepliesFeedTheClockAndTellTimeOuts) {
    AnswerAll(Reply(400));
    // Both flags start as true and the 400 reply must clear both, because a refusal that did
    // arrive is not a time-out. They then carry over as false into the purchase below, where the
    // empty reply must set timedOut again.
    bool success = true, timedOut = true;
    hunter.ClaimCovers([&](bool ok, std::optional<ClaimCoverResponseData>, bool isTimeout) {
        success = ok;
        timedOut = isTimeout;
    });
    Frames();
    EXPECT_FALSE(success);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(alerts, std::vector<std::string>{"Warning: Nope"});
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000500);

    AnswerAll("");
    hunter.PurchaseCover(true, "c", 1, [&](bool ok, std::optional<CoverPurchaseResponse>, bool isTimeout) {
        success = ok;
        timedOut = isTimeout;
    });
    Frames();
    EXPECT_FALSE(success);
    EXPECT_TRUE(timedOut);

    AnswerAll(Reply(200, R"({"combo":{"b_cvrs":4,"i_cvrs":2}})"));
    std::optional<Combo> combo;
    hunter.GetCardHunterUserDetails([&](bool, std::optional<Combo> counts) { combo = counts; });
    Frames();
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->b_cvrs, 4);
    EXPECT_EQ(combo->i_cvrs, 2);
}

TEST_F(CardHunterEndpointsTest, ASpentCoverRefusedIsAnInformationAlertAndStillMovesTheClock) {
    struct Case {
        std::string reply;
        bool success;
        std::vector<std::string> alerts;
    };
    const std::vector<Case> cases = {
        {Reply(200, "[]"), true, {}},
        {Reply(400), false, {"Information: Nope"}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        AnswerAll(c.reply);
        alerts.clear();
        // Starting from the opposite of the expected value keeps a callback that never ran from
        // passing the comparison.
        bool answered = false, success = !c.success;
        hunter.ReduceCoversToUser(true, 2, [&](bool ok, std::optional<PackResponse>) {
            answered = true;
            success = ok;
        });
        Frames();
        EXPECT_TRUE(answered) << c.reply;
        EXPECT_EQ(success, c.success) << c.reply;
        EXPECT_EQ(alerts, c.alerts) << c.reply;
        // An empty reply carries no time stamp, so the clock is compared only for the replies that
        // have one.
        if (!c.reply.empty()) EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000500) << c.reply;
    }
    ASSERT_FALSE(http->Requests().empty());
    EXPECT_EQ(Body(http->Requests().back()), R"({"attributes":{"i_cvrs":1,"b_cvrs":0}})");  // any type but 0
}

}  // namespace
}  // namespace game::testing
