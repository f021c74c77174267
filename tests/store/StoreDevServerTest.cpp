#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/model/DealRecords.h"
#include "src/model/PackDetail.h"
#include "src/net/APIHandler.h"
#include "src/net/NetServices.h"
#include "src/model/BoxData.h"
#include "src/store/BrandRecords.h"
#include "src/model/CoinsBundle.h"

#include "common/SampleDevServer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {
namespace {

// The store's catalogue on libcurl against the devserver on loopback.
class StoreDevServerTest : public ::testing::Test {
protected:
    StoreDevServerTest() {
        server = testing_support::StartSampleDevServer(started);
        const std::string base = testing_support::LoopbackBase(*server);
        AppConfig config;
        config.remoteConfigURLForStoreBrand = base + "/store-service";
        config.remoteConfigURLForStoreBrandv4 = base + "/store-service/v4";
        config.remoteConfigURLForStaging = base + "/catalogue-service";
        config.remoteConfigURLForPurchaseWithCoin = base + "/inventory-service";
        config.remoteConfigURLForStoreDeals = base + "/store-deals";
        config.appId = "test-app";
        config.signingSalt = "test-salt";
        AppConfig::SetInstance(config);
        NetServices::Reset();
        api.Init();
    }
    ~StoreDevServerTest() override {
        server->Stop();
        MainThreadQueue::Clear();
        AppConfig::SetInstance(std::nullopt);
    }

    bool WaitFor(const std::function<bool()>& predicate, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    std::unique_ptr<devserver::DevServer> server;
    bool started = false;
    engine::World world;
    APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
};

TEST_F(StoreDevServerTest, EveryTabsListIsServedWithPictures) {
    ASSERT_TRUE(started);
    std::vector<std::string> answers;
    std::string brand;
    api.GetAllBrands("0", "100", [&](bool ok, int, std::optional<BrandData> data) {
        answers.push_back(ok && data && !data->brands.empty() ? "brands" : "brands failed");
        if (data && !data->pack_brand_ids.empty()) brand = data->pack_brand_ids.front();
    });
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 1; }));
    ASSERT_FALSE(brand.empty());
    api.GetPacks(true, {}, "0", brand, "100", "false", [&](bool ok, std::vector<PackDetail> packs, bool) {
        answers.push_back(ok && !packs.empty() && !packs[0].abs_shop_banner_image_url.empty() ? "packs" : "packs failed");
    });
    api.GetPacks(true, {}, "0", brand, "100", "true", [&](bool ok, std::vector<PackDetail> packs, bool) {
        answers.push_back(ok && !packs.empty() ? "VIP packs" : "VIP packs failed");
    });
    api.GetBoxList("0", brand, "100", false, [&](bool ok, std::vector<BoxData> boxes, bool) {
        answers.push_back(ok && !boxes.empty() && !boxes[0].abs_side1_image_url.empty() ? "boxes" : "boxes failed");
    });
    api.GetStoreCoinsList([&](bool ok, int, std::vector<CoinsBundle> bundles) {
        answers.push_back(ok && !bundles.empty() && !bundles[0].abs_coin_image_url.empty() ? "coins" : "coins failed");
    });
    api.GetStoreDealsData(20, [&](bool ok, std::vector<StoreDealData> deals, bool) {
        answers.push_back(ok && !deals.empty() ? "deals" : "deals failed");
    });
    api.GetDealAvailableCount("d-starter", [&](bool ok, int left) {
        answers.push_back(ok && left > 0 ? "deal count" : "deal count failed");
    });
    api.GetUserPacks("0", 100, [&](bool ok, std::vector<PackDetail>, int, bool) {
        answers.push_back(ok ? "owned packs" : "owned packs failed");
    });
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 8; }));
    std::sort(answers.begin() + 1, answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"brands", "VIP packs", "boxes", "coins", "deal count", "deals",
                                                 "owned packs", "packs"}));
}

}  // namespace
}  // namespace game::testing
