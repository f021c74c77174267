/*
 * Checks the spin wheel and streak reward requests of the home API against a fake HTTP client.
 * Some tests look only at what is sent, and the others feed in a reply, run frames and inspect
 * what the callbacks were given. Replies are mostly wrapped in the fixture's envelope, while the
 * failure cases also send raw text that cannot be read.
 */
#include "home/HomeEndpointFixture.h"

#include "src/home/HomeReplies.h"
#include "src/home/spin/SpinWheelRecords.h"
#include "src/home/HomeAPI.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using HomeRewardEndpointsTest = HomeEndpointTest;

TEST_F(HomeRewardEndpointsTest, EachRewardRequestGoesToItsAddressWithItsVerbAndBody) {
    AnswerAll(Envelope("{}"));
    // The empty callbacks are enough here, as only the outgoing requests are examined, and these
    // are recorded without running a frame.
    HomeAPI(&api).GetSpinWheelData({});
    HomeAPI(&api).ClaimSpinReward(true, 3, 1, "abc", "c-7", {});
    HomeAPI(&api).UpdateStreakReward(4, {});

    const auto& requests = http->Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Reading the wheel and claiming a spin share one address, so the verb and the body are what
    // tell them apart.
    const struct {
        engine::HttpMethod method;
        const char* url;
        const char* body;
    } expected[] = {
        {engine::HttpMethod::Get, "http://test/spin", ""},
        {engine::HttpMethod::Post, "http://test/spin", R"({"attributes":{"section_no":3,"vip":1,"spin_wheel_id":"abc","claim_id":"c-7"}})"},
        {engine::HttpMethod::Get, "http://test/streaks/4/claim", ""},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].method, expected[i].method) << i;
        EXPECT_EQ(requests[i].url, expected[i].url) << i;
        // The bodiless requests must read as empty here, while the claim's JSON is compared as
        // exact text, including the order of its members.
        EXPECT_EQ(Body(i), expected[i].body) << i;
        EXPECT_NE(engine::FindHeader(requests[i].headers, "signature"), nullptr) << i;
    }
    // The signature covers the text sent: the claim's differs from that of the bodiless request.
    EXPECT_NE(*engine::FindHeader(requests[1].headers, "signature"), *engine::FindHeader(requests[2].headers, "signature"));
}

TEST_F(HomeRewardEndpointsTest, ASpinClaimHandsOverTheLandedSegmentAndItsPack) {
    // The type is in capitals here and in small letters in the wheel data test; both spellings
    // have to map to a reward type.
    AnswerAll(Envelope(R"({"section_no":5,"type":"PACKS","value":2,"next_spin_time":1700003600,
        "image_url":"http://img/p.png","reward_res":{"pack":[{"pack_info":{"_id":"p1"},
        "cards":[{"_id":"c1"},{"_id":"c2"}],"pack_ids":["o1"]}]}})"));
    std::optional<WheelRewardsData> segment;
    bool answered = false;
    HomeAPI(&api).ClaimSpinReward(true, 5, 0, "w1", "c-1", [&](bool ok, std::optional<WheelRewardsData> data, bool isTimeout) {
        // Becomes true only for a success without a timeout, so one check covers a missing
        // callback as well as a failed one.
        answered = ok && !isTimeout;
        segment = std::move(data);
    });
    Frames();
    ASSERT_TRUE(answered);
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->section_no, 5);
    EXPECT_EQ(segment->RewardType(), CommonRewardType::Pack);
    EXPECT_EQ(segment->next_spin_time, 1700003600);
    EXPECT_EQ(segment->image_url, "http://img/p.png");
    // The size is asserted before the first pack is read, so a missing pack ends the test instead
    // of reading past the end.
    ASSERT_EQ(segment->reward_res.pack.size(), 1u);
    EXPECT_EQ(segment->reward_res.pack[0].pack_info._id, "p1");
    EXPECT_EQ(segment->reward_res.pack[0].cards.size(), 2u);
    EXPECT_EQ(segment->reward_res.pack[0].pack_ids, std::vector<std::string>{"o1"});
}

// The first case sends two packs and expects only s1 with its single card, so s2 is ignored. An
// empty list and a missing one must both still succeed, but without a pack.
TEST_F(HomeRewardEndpointsTest, AStreakClaimGivesTheFirstPackOrNeitherWhenNoneCame) {
    const struct {
        const char* data;
        bool hasPack;
        std::string packId;
        std::size_t cards;
    } cases[] = {
        {R"({"status":1,"pack":[{"pack_info":{"_id":"s1"},"cards":[{"_id":"c1"}]},{"pack_info":{"_id":"s2"}}]})", true,
         "s1", 1},
        {R"({"status":1,"pack":[]})", false, "", 0},
        {R"({"status":1})", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        AnswerAll(Envelope(c.data));
        // These start empty for each case, so nothing is carried over from the one before, and an
        // unset ok means that no callback came.
        std::optional<bool> ok;
        std::optional<PackDetail> pack;
        std::optional<std::vector<Card>> cards;
        HomeAPI(&api).UpdateStreakReward(2, [&](bool success, std::optional<PackDetail> p, std::optional<std::vector<Card>> list, bool) {
            ok = success;
            pack = std::move(p);
            cards = std::move(list);
        });
        Frames();
        ASSERT_EQ(ok, std::optional<bool>(true));
        EXPECT_EQ(pack.has_value(), c.hasPack);
        // Pack and cards are expected to come together or not at all.
        EXPECT_EQ(cards.has_value(), c.hasPack);
        if (pack) {
            EXPECT_EQ(pack->_id, c.packId);
            EXPECT_EQ(cards->size(), c.cards);
        }
    }
}

TEST_F(HomeRewardEndpointsTest, TheStreakClaimAnswersAtTheNextDrainTheOthersAtOnce) {
    // The empty pack list is enough for both calls, since only the order of their answers matters.
    AnswerAll(Envelope(R"({"pack":[]})"));
    std::vector<std::string> order;
    HomeAPI(&api).UpdateStreakReward(1, [&](bool, std::optional<PackDetail>, std::optional<std::vector<Card>>, bool) {
        order.push_back("streak");
    });
    HomeAPI(&api).ClaimSpinReward(true, 1, 0, "w", "c-1", [&](bool, std::optional<WheelRewardsData>, bool) {
        order.push_back("spin");
    });
    Frames();
    // The streak claim is called first but recorded last: its answer waits for the drain, while
    // the spin claim's does not.
    EXPECT_EQ(order, (std::vector<std::string>{"spin", "streak"}));
}

TEST_F(HomeRewardEndpointsTest, EmptyOrRefusedRepliesFailWithEmptyPayloads) {
    const struct {
        std::string reply;
        // For example, "0none1" is a failure without data that is reported as a timeout.
        const char* claimAnswer;  // ok, payload, isTimeout
    } cases[] = {
        {"", "0none1"},
        {"{not json", "0none1"},
        {Envelope("{}", 500), "0none0"},
    };
    // An empty reply and broken JSON both count as a timeout for the spin claim. A readable
    // envelope with status 500 is a plain refusal, so its last digit is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        AnswerAll(c.reply);
        std::vector<std::string> answers;
        HomeAPI(&api).GetSpinWheelData([&](bool ok, std::optional<WheelsData> data) {
            answers.push_back(std::to_string(ok) + (data ? "data" : "none"));
        });
        HomeAPI(&api).ClaimSpinReward(true, 1, 0, "w", "c-1", [&](bool ok, std::optional<WheelRewardsData> data, bool isTimeout) {
            answers.push_back(std::to_string(ok) + (data ? "data" : "none") + std::to_string(isTimeout));
        });
        HomeAPI(&api).UpdateStreakReward(1, [&](bool ok, std::optional<PackDetail> pack, std::optional<std::vector<Card>> cards, bool) {
            // Either payload alone would count as data, so "none" means that both are empty.
            answers.push_back(std::to_string(ok) + (pack || cards ? "data" : "none"));
        });
        Frames();
        // The streak answer is last in call order and also the one that waits, so the order of
        // this list is fixed.
        EXPECT_EQ(answers, (std::vector<std::string>{"0none", c.claimAnswer, "0none"}));
    }
}

TEST_F(HomeRewardEndpointsTest, TheWheelDataCarriesBothWheelsAndTheUsersSpins) {
    // The first segment has no value and the second no thumbnail, so segments with missing members
    // must still be read.
    AnswerAll(Envelope(R"({"regular":{"spin_wheel_id":"r","vip":0,"spin_wheel_data":[{"section_no":1,"type":"cards",
        "thumb_image_url":"http://img/t.png"},{"section_no":2,"type":"coins","value":50}]},
        "vip":{"spin_wheel_id":"v","vip":1,"spin_wheel_data":[{"section_no":1,"type":"vip","value":24}]},
        "userSpinInfo":{"available_spins":2,"next_spin_time":0},"buy_price":100,"no_of_spins":5})"));
    std::optional<WheelsData> wheels;
    HomeAPI(&api).GetSpinWheelData([&](bool ok, std::optional<WheelsData> data) {
        // Data is kept only on success, so a failed reply stops at the assertion below and not at
        // a field.
        if (ok) wheels = std::move(data);
    });
    Frames();
    ASSERT_TRUE(wheels);
    EXPECT_EQ(wheels->regular.spin_wheel_id, "r");
    ASSERT_EQ(wheels->regular.spin_wheel_data.size(), 2u);
    EXPECT_EQ(wheels->regular.spin_wheel_data[0].RewardType(), CommonRewardType::Cards);
    EXPECT_EQ(wheels->regular.spin_wheel_data[0].thumb_image_url, "http://img/t.png");
    EXPECT_EQ(wheels->regular.spin_wheel_data[1].value, 50);
    // The first vip is the wheel, the second its own flag from the reply.
    EXPECT_EQ(wheels->vip.vip, 1);
    EXPECT_EQ(wheels->vip.spin_wheel_data[0].RewardType(), CommonRewardType::VIP);
    EXPECT_EQ(wheels->userSpinInfo.available_spins, 2);
    EXPECT_EQ(wheels->buy_price, 100);
    EXPECT_EQ(wheels->no_of_spins, 5);
}

}  // namespace
}  // namespace game::testing
