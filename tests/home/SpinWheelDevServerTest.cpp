/*
 * Spins, claims and buys through HomeAPI over real HTTP and checks the effect on the account the
 * server keeps. The fixture logs a guest in and stores the token before a test starts, so the
 * app's requests and the fixture's own HTTP client act for the same account. Wheels and Claim
 * block until their callback has run, which keeps the requests in order. Most tests read the
 * wheels or the balance before and after an action and compare the two. They build on a new guest
 * holding one spin, so a second new claim has to be refused.
 */
#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/home/spin/SpinWheelRecords.h"
#include "src/net/APIHandler.h"
#include "src/net/TokenModel.h"

#include "common/DevServerApiFixture.h"
#include "engine/device/ScratchFolder.h"

#include "engine/device/DeviceFolders.h"
#include "src/home/HomeAPI.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

using nlohmann::ordered_json;

// The app's spin-wheel requests on libcurl against the devserver, as a signed-in guest.
class SpinWheelDevServerTest : public testing_support::DevServerApiTest {
protected:
    // The order matters: the persistent folder is set before the token file is written, the login
    // supplies the token, and Use(config) comes before TokenPath() is asked of the shared
    // AppConfig.
    SpinWheelDevServerTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        client = std::make_unique<httplib::Client>(base);
        const auto login = client->Post("/auth/login", R"({"loginType":"guest","guestId":"g1"})", "application/json");
        // The false argument makes the JSON parser return a discarded value instead of throwing on
        // bad text. With no reply at all the token stays empty, which the first test asserts
        // against.
        if (login) token = ordered_json::parse(login->body, nullptr, false)["data"].value("token", "");
        AppConfig config;
        config.TOKEN_DATA_PATH = "/token.dat";
        config.remoteConfigURLForSpinWheel = base + "/spin-wheel";
        config.remoteConfigURLForClaimFreeSpin = base + "/spin-wheel/free-spin";
        config.remoteConfigURLForPurchaseSpin = base + "/spin-wheel/purchase";
        Use(config);
        // No HomeAPI call here is handed a token, so the signed-in state is put in the token file
        // instead.
        TokenModel stored;
        stored.token = token;
        stored.isLoggedIn = true;
        FileEncryptor::Write(AppConfig::Instance()->TokenPath(), ToJsonText(stored));
    }
    // The folder path is static state that outlives the fixture. It is replaced here because the
    // scratch folder, a member, is destroyed right after this body.
    ~SpinWheelDevServerTest() override { engine::DeviceFolders::SetPersistent(""); }

    std::optional<WheelsData> Wheels() {
        std::optional<WheelsData> wheels;
        // Kept apart from wheels so that a failed reply also ends the wait; the caller then gets
        // an empty optional.
        bool done = false;
        HomeAPI(&api).GetSpinWheelData([&](bool ok, std::optional<WheelsData> data) {
            if (ok) wheels = std::move(data);
            done = true;
        });
        EXPECT_TRUE(WaitFor([&] { return done; }));
        return wheels;
    }
    struct Claimed {
        bool ok = false;
        std::optional<WheelRewardsData> reply;
    };
    // Sections are counted from 1, and vip 0 picks the regular wheel. A claimId given twice marks
    // the second call as a repeat of the first.
    Claimed Claim(int section, int vip, const std::string& id, const std::string& claimId = "") {
        Claimed claimed;
        bool done = false;
        HomeAPI(&api).ClaimSpinReward(true, section, vip, id, claimId, [&](bool ok, std::optional<WheelRewardsData> reply, bool) {
            claimed = {ok, std::move(reply)};
            done = true;
        });
        EXPECT_TRUE(WaitFor([&] { return done; }));
        return claimed;
    }
    // Asks the server directly instead of going through HomeAPI, so the balance does not depend on
    // the code under test. A missing reply or field gives -1.
    int Coins() {
        const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        auto reply = client->Get("/user-service/v4/user", headers);
        return reply ? ordered_json::parse(reply->body, nullptr, false)["data"]["score"].value("coins", -1) : -1;
    }

    engine::testing::ScratchFolder folder;
    std::unique_ptr<httplib::Client> client;
    std::string token;
};

TEST_F(SpinWheelDevServerTest, AClaimGrantsTheLandedSegmentAndPutsANewOneInItsPlace) {
    ASSERT_TRUE(started);
    ASSERT_FALSE(token.empty());
    const auto before = Wheels();
    ASSERT_TRUE(before);
    ASSERT_EQ(before->regular.spin_wheel_data.size(), 8u);
    ASSERT_EQ(before->vip.spin_wheel_data.size(), 8u);
    // The refusal at the end of this test relies on there being exactly one spin.
    ASSERT_EQ(before->userSpinInfo.available_spins, 1);
    // Later checks compare with this amount, so they do not depend on what a new account starts
    // with.
    const int coins = Coins();
    // Section 7 of the regular wheel holds 250 coins.
    const Claimed claimed = Claim(7, 0, before->regular.spin_wheel_id);
    ASSERT_TRUE(claimed.ok);
    ASSERT_TRUE(claimed.reply);
    EXPECT_EQ(claimed.reply->section_no, 7);
    EXPECT_EQ(Coins(), coins + 250);
    // The last spin is gone: the free spins come an hour later.
    EXPECT_GT(claimed.reply->next_spin_time, 0);
    const auto after = Wheels();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->userSpinInfo.available_spins, 0);
    // The claim's reply and a fresh read of the wheels must name the same time, or a countdown
    // would jump after a reload.
    EXPECT_EQ(after->userSpinInfo.next_spin_time, claimed.reply->next_spin_time);
    // Section 7 is index 6. The reply's type and value must match what the wheel holds there after
    // the claim, so they describe the new segment; the 250 coins won show up in the balance
    // instead.
    EXPECT_EQ(after->regular.spin_wheel_data[6].type, claimed.reply->type);
    EXPECT_EQ(after->regular.spin_wheel_data[6].value, claimed.reply->value);
    // Without spins the next claim is refused and grants nothing.
    EXPECT_FALSE(Claim(7, 0, before->regular.spin_wheel_id).ok);
    EXPECT_EQ(Coins(), coins + 250);
}

// A new account has spun no wheel: its spin badge starts at nothing reached, and each spin of
// its own counts, a repeated claim once.
TEST_F(SpinWheelDevServerTest, TheSpinBadgeCountsTheAccountsOwnSpinsFromNone) {
    ASSERT_TRUE(started);
    // Flattens the spin tiers into one text, such as "bronze 0/5; ", with " reached" or " claimed"
    // added where the flags are set. One comparison then covers counts, targets, flags and tier
    // order. It fetches anew on each call, so the same lambda serves before and after the spins.
    const auto spinTiers = [&] {
        const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        auto reply = client->Get("/achievements", headers);
        const ordered_json body = reply ? ordered_json::parse(reply->body, nullptr, false) : ordered_json();
        std::string seen;
        for (const auto& achievement : body["data"]["achievements"])
            if (achievement.value("activity", "") == "spin_wheel")
                for (const auto& tier : achievement["tiers"])
                    seen += tier.value("tier_type", "") + " " + std::to_string(tier.value("u_activity_count", -1)) + "/" +
                            std::to_string(tier.value("activity_count", -1)) + (tier.value("enabled", false) ? " reached" : "") +
                            (tier.value("claimed", false) ? " claimed" : "") + "; ";
        return seen;
    };
    EXPECT_EQ(spinTiers(), "bronze 0/5; silver 0/10; gold 0/25; ");
    const auto wheels = Wheels();
    ASSERT_TRUE(wheels);
    ASSERT_TRUE(Claim(7, 0, wheels->regular.spin_wheel_id, "claim-a").ok);
    // The account's single spin is already used, so this can succeed only because the id is
    // recognised. The count below therefore goes from 0 to 1 and not to 2.
    ASSERT_TRUE(Claim(7, 0, wheels->regular.spin_wheel_id, "claim-a").ok);  // the same claim again
    EXPECT_EQ(spinTiers(), "bronze 1/5; silver 1/10; gold 1/25; ");
}

TEST_F(SpinWheelDevServerTest, ARepeatedClaimIdIsAnsweredAsBeforeAndCountedOnce) {
    ASSERT_TRUE(started);
    const auto before = Wheels();
    ASSERT_TRUE(before);
    ASSERT_EQ(before->userSpinInfo.available_spins, 1);
    EXPECT_EQ(before->userSpinInfo.last_claim_id, "");
    const int coins = Coins();
    const Claimed first = Claim(7, 0, before->regular.spin_wheel_id, "claim-a");  // 250 coins
    ASSERT_TRUE(first.ok && first.reply);
    const auto counted = Wheels();
    ASSERT_TRUE(counted);
    // The wheels reply names the last counted claim, so it shows that claim-a went through even
    // without the claim's own reply.
    EXPECT_EQ(counted->userSpinInfo.last_claim_id, "claim-a");
    // The same claim again, as after a lost reply: the first answer, nothing spent or granted twice.
    const Claimed repeat = Claim(7, 0, before->regular.spin_wheel_id, "claim-a");
    ASSERT_TRUE(repeat.ok && repeat.reply);
    // Comparing the JSON texts covers the written fields in one go, the next spin time included.
    EXPECT_EQ(ToJsonText(*repeat.reply), ToJsonText(*first.reply));
    EXPECT_EQ(Coins(), coins + 250);
    const auto after = Wheels();
    ASSERT_TRUE(after);
    // One spin before and none now: the repeat took nothing further.
    EXPECT_EQ(after->userSpinInfo.available_spins, 0);
    // A new spin's claim is a new claim: without spins it is refused.
    EXPECT_FALSE(Claim(7, 0, before->regular.spin_wheel_id, "claim-b").ok);
    EXPECT_EQ(Coins(), coins + 250);
}

TEST_F(SpinWheelDevServerTest, APackClaimCarriesItsCardsAndPackToOpen) {
    ASSERT_TRUE(started);
    const auto wheels = Wheels();
    ASSERT_TRUE(wheels);
    const Claimed claimed = Claim(3, 0, wheels->regular.spin_wheel_id);  // the rookie pack
    ASSERT_TRUE(claimed.ok && claimed.reply);
    // front() below needs a non-empty list, so this must stop the test on failure.
    ASSERT_EQ(claimed.reply->reward_res.pack.size(), 1u);
    const PacksList& pack = claimed.reply->reward_res.pack.front();
    EXPECT_EQ(pack.cards.size(), 5u);
    EXPECT_EQ(pack.pack_ids.size(), 1u);
    EXPECT_FALSE(pack.pack_info.abs_pack_bottom_image_url.empty());
}

TEST_F(SpinWheelDevServerTest, BuyingSpinsSpendsTheirPriceAndFreeSpinsWaitForTheirClock) {
    ASSERT_TRUE(started);
    const auto wheels = Wheels();
    ASSERT_TRUE(wheels);
    const int coins = Coins();
    // -1 stands for no answer or a refusal, which a held count of 0 could not be confused with.
    int spins = -1;
    bool done = false;
    HomeAPI(&api).PurchaseSpin(true, wheels->vip.spin_wheel_id, [&](bool ok, int held, bool) {
        spins = ok ? held : -1;
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return done; }));
    // The callback gives the total now held, not the number bought: the guest's first spin plus
    // the wheels' no_of_spins.
    EXPECT_EQ(spins, 1 + wheels->no_of_spins);
    EXPECT_EQ(Coins(), coins - wheels->buy_price);
    // Without this reset the second wait would return at once, before the free-spin answer.
    done = false;
    // Starts as true so that the final check passes only if the callback really reported a
    // refusal.
    bool freeOk = true;
    HomeAPI(&api).ClaimFreeSpin(true, [&](bool ok, int) {
        freeOk = ok;
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return done; }));
    EXPECT_FALSE(freeOk) << "no free spins were due";
}

}  // namespace
}  // namespace game::testing
