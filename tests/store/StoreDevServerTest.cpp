/*
 * Sends the store's calls over real HTTP, so that addresses, served JSON and record types are
 * tested together. Each callback adds one short text to a list, and the test waits until the
 * expected number has arrived. Replies may come in any order, so the lists are sorted before they
 * are compared.
 */
#include "src/base/AppConfig.h"
#include "src/model/DealRecords.h"
#include "src/model/PackDetail.h"
#include "src/net/APIHandler.h"
#include "src/model/BoxData.h"
#include "src/store/brands/BrandRecords.h"
#include "src/model/CoinsBundle.h"
#include "src/model/FreePackRecords.h"
#include "src/store/vip/UserVIPResponseData.h"

#include "common/DevServerApiFixture.h"
#include "src/store/StoreAPI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The store's catalogue on libcurl against the devserver on loopback.
class StoreDevServerTest : public testing_support::DevServerApiTest {
protected:
    // Each service is a path below the one base address of the server. The v4 address lies inside
    // the store service, as "/store-service/v4".
    StoreDevServerTest() {
        AppConfig config;
        config.remoteConfigURLForStoreBrand = base + "/store-service";
        config.remoteConfigURLForStoreBrandv4 = base + "/store-service/v4";
        config.remoteConfigURLForStaging = base + "/catalogue-service";
        config.remoteConfigURLForPurchaseWithCoin = base + "/inventory-service";
        config.remoteConfigURLForStoreDeals = base + "/store-deals";
        config.remoteConfigURLForUser = base + "/user-service";
        Use(config);
    }
};

TEST_F(StoreDevServerTest, EveryTabsListIsServedWithPictures) {
    // Without a running server the waits below could only time out, so the test ends here.
    ASSERT_TRUE(started);
    std::vector<std::string> answers;
    // Filled from the first id in the brand reply and needed by the pack and box calls, which is
    // why the brands are awaited on their own before the rest is sent.
    std::string brand;
    StoreAPI(&api).GetAllBrands("0", "100", [&](bool ok, int, std::optional<BrandData> data) {
        // A failure adds a text too. The wait then still completes, and the comparison at the end
        // names the call that failed.
        answers.push_back(ok && data && !data->brands.empty() ? "brands" : "brands failed");
        if (data && !data->pack_brand_ids.empty()) brand = data->pack_brand_ids.front();
    });
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 1; }));
    ASSERT_FALSE(brand.empty());
    StoreAPI(&api).GetPacks(true, {}, "0", brand, "100", "false", [&](bool ok, std::vector<PackDetail> packs, bool) {
        answers.push_back(ok && !packs.empty() && !packs[0].abs_shop_banner_image_url.empty() ? "packs" : "packs failed");
    });
    StoreAPI(&api).GetPacks(true, {}, "0", brand, "100", "true", [&](bool ok, std::vector<PackDetail> packs, bool) {
        answers.push_back(ok && !packs.empty() ? "VIP packs" : "VIP packs failed");
    });
    StoreAPI(&api).GetBoxList("0", brand, "100", false, [&](bool ok, std::vector<BoxData> boxes, bool) {
        answers.push_back(ok && !boxes.empty() && !boxes[0].abs_side1_image_url.empty() ? "boxes" : "boxes failed");
    });
    StoreAPI(&api).GetStoreCoinsList([&](bool ok, int, std::vector<CoinsBundle> bundles) {
        answers.push_back(ok && !bundles.empty() && !bundles[0].abs_coin_image_url.empty() ? "coins" : "coins failed");
    });
    StoreAPI(&api).GetStoreDealsData(20, [&](bool ok, std::vector<StoreDealData> deals, bool) {
        answers.push_back(ok && !deals.empty() ? "deals" : "deals failed");
    });
    // Depends on the server's data holding a deal of this id with some left; a count of 0 is
    // reported as a failure.
    StoreAPI(&api).GetDealAvailableCount("d-starter", [&](bool ok, int left) {
        answers.push_back(ok && left > 0 ? "deal count" : "deal count failed");
    });
    // Success alone is enough here: a user who owns no packs is a valid answer.
    StoreAPI(&api).GetUserPacks("0", 100, [&](bool ok, std::vector<PackDetail>, int, bool) {
        answers.push_back(ok ? "owned packs" : "owned packs failed");
    });
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 8; }));
    // The brands are known to be first and stay in place. The other seven are sorted by character
    // code, which puts the capital V of "VIP packs" ahead of the small letters.
    std::sort(answers.begin() + 1, answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"brands", "VIP packs", "boxes", "coins", "deal count", "deals",
                                                 "owned packs", "packs"}));
}

TEST_F(StoreDevServerTest, TheVIPRowAndTheFreePackTimerAreServed) {
    ASSERT_TRUE(started);
    std::vector<std::string> answers;
    StoreAPI(&api).GetUserVIPStatus([&](bool ok, std::optional<UserVIPResponseData> row) {
        // The value is made part of the text, so the comparison checks the served expiry and,
        // below, the 3600 of the timer as well as success.
        answers.push_back(ok && row ? "vip " + std::to_string(row->expires_at) : "vip failed");
    });
    StoreAPI(&api).GetFreePackRemainingTime([&](bool ok, std::optional<RemainingTimerModel> timer) {
        answers.push_back(ok && timer ? "free pack " + std::to_string(timer->t) : "free pack failed");
    });
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 2; }));
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"free pack 3600", "vip 1700090000"}));
}

}  // namespace
}  // namespace game::testing
