/*
 * Sends the client's requests to a live local HTTP server and checks the parsed replies. The first
 * test is one chain in which order matters: the instant card list gives the id to lock, the lock's
 * reply gives the card id to capture, and the user details then show what the capture cost.
 * Replies arrive through callbacks that fill the test's locals, while Until waits for the answered
 * flag. The second test fetches a picture with a plain HTTP client.
 */
#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/map/Maps.h"

#include "common/DevServerApiFixture.h"

#include "engine/media/ImageDecoder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The hunt's road against the devserver on loopback: settings, venues and instant cards around
// a position, the lock of one, its capture, and the map picture of the centre.
class CardHunterDevServerTest : public testing_support::DevServerApiTest {
protected:
    CardHunterDevServerTest() {
        AppConfig config;
        config.CardHunterSettings = base + "/cardhunter/settings";
        config.GetFeaturePoints = base + "/cardhunter/venues/";
        config.CardHunterUserInstantCardVenu = base + "/cardhunter/instant-cards/";
        config.LockCard = base + "/cardhunter/lock/";
        // A prefix, to which the ids are added: venue i1 and card c1 give
        // venue/i1/card/c1/capture.
        config.CaptureCard = base + "/cardhunter/venue/";
        config.GetUserDetails = base + "/cardhunter/user-details";
        Use(config);
        SignIn("hunter");  // a lock and a capture are the user's
    }
    // Holds a pointer to the base fixture's api, which is built before this member and destroyed
    // after it.
    CardHunterAPI hunter{&api};
};

TEST_F(CardHunterDevServerTest, FromTheMapToACapturedInstantCard) {
    ASSERT_TRUE(started);
    std::optional<CardhunterSettings> settings;
    bool answered = false;
    // answered is set on failure too, so a refused request ends the wait and fails on the missing
    // settings instead of running out the time.
    hunter.GetCardHunterSettings([&](bool ok, std::optional<CardhunterSettings> reply) {
        answered = true;
        if (ok) settings = std::move(reply);
    });
    ASSERT_TRUE(Until([&] { return answered; }));
    ASSERT_TRUE(settings && settings->data);
    EXPECT_GT(settings->data->instant_time_in_sec, 0);

    std::vector<CardHunterPoints> venues;
    // The flag must be cleared before each request, or the next Until would return at once on the
    // previous answer.
    answered = false;
    hunter.GetFeaturePoints({-33.8688f, 151.2093f}, [&](bool ok, bool, std::optional<std::vector<CardHunterPoints>> list) {
        answered = true;
        if (ok && list) venues = std::move(*list);
    });
    ASSERT_TRUE(Until([&] { return answered; }));
    ASSERT_EQ(venues.size(), 3u);
    const auto where = venues.front().geometry.location();
    ASSERT_TRUE(where);
    EXPECT_LT(where->first, 0);  // the southern centre's minus sign reached the server
    EXPECT_GT(where->second, 151);

    std::vector<CardHunterPoints> instants;
    answered = false;
    hunter.GetUserInstantCardVenu({-33.8688f, 151.2093f}, [&](bool ok, std::optional<std::vector<CardHunterPoints>> list) {
        answered = true;
        if (ok && list) instants = std::move(*list);
    });
    ASSERT_TRUE(Until([&] { return answered; }));
    ASSERT_FALSE(instants.empty());

    std::optional<LockedCardResponseModel> locked;
    answered = false;
    // The lock has to come before the capture, which needs the card id found in this reply.
    hunter.LockCard(instants.front().id, [&](bool ok, std::optional<LockedCardResponseModel> reply) {
        answered = true;
        if (ok) locked = std::move(reply);
    });
    ASSERT_TRUE(Until([&] { return answered; }));
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->data.card_type, "base");

    bool captured = false;
    std::optional<StreakRewardData> reward;
    answered = false;
    // ok is kept apart from answered, so a refusal shows as captured being false and not as a
    // timeout.
    hunter.CaptureCard(instants.front().id, locked->data.CardId(), [&](bool ok, std::optional<StreakRewardData> r) {
        answered = true;
        captured = ok;
        reward = std::move(r);
    });
    ASSERT_TRUE(Until([&] { return answered; }));
    EXPECT_TRUE(captured);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->type, "coins");
    EXPECT_EQ(reward->count, 50);  // the first capture's bonus

    // The capture took one of the three sleeves a hunter starts with, as the app counts it.
    std::optional<Combo> covers;
    answered = false;
    hunter.GetCardHunterUserDetails([&](bool ok, std::optional<Combo> combo) {
        answered = true;
        if (ok) covers = std::move(combo);
    });
    ASSERT_TRUE(Until([&] { return answered; }));
    ASSERT_TRUE(covers);
    // The locked card was of type base, so the sleeve comes off b_cvrs: 3 - 1 = 2.
    EXPECT_EQ(covers->b_cvrs, 2);
    EXPECT_EQ(covers->i_cvrs, 1);
}

TEST_F(CardHunterDevServerTest, TheStaticMapIsAPictureOfTheAskedSideAndNeedsAKey) {
    ASSERT_TRUE(started);
    httplib::Client client(base);
    // The prefix is a bare path because the client already holds the server's address.
    const std::string request = Maps::StaticMapRequest("/staticmap?", 40.7128f, -74.006f, "k", "style=x");
    const auto picture = client.Get(request);
    ASSERT_TRUE(picture);
    // The status is checked before decoding, so an error page is not mistaken for a broken
    // picture.
    ASSERT_EQ(picture->status, 200);
    const auto decoded = engine::DecodeImage(picture->body);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.texture->width, 1280);
    EXPECT_EQ(decoded.texture->height, 1280);
    const auto keyless = client.Get(Maps::StaticMapRequest("/staticmap?", 40.7128f, -74.006f, "", "style=x"));
    // A refusal is still a response, so the result is set and the 403 is read from its status.
    ASSERT_TRUE(keyless);
    EXPECT_EQ(keyless->status, 403);
}

}  // namespace
}  // namespace game::testing
