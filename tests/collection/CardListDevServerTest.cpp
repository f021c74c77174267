/*
 * Runs the card list calls of CollectionAPI and CardsAPI over real HTTP against a local server.
 * The fixture points storage and configuration at test values, and each page helper turns an
 * asynchronous call into a blocking one: it sends the request, waits until the callback has filled
 * a local, and returns the rows. Missing cards page by a time stamp cursor, vault cards by page
 * number and keyword.
 */
#include "CollectionFixture.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/model/Card.h"
#include "src/model/FilterBody.h"
#include "src/net/APIHandler.h"

#include "common/SampleDevServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"
#include "src/core/cards/CardsAPI.h"
#include "src/collection/CollectionAPI.h"
#include "common/DevServerApiFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace game::testing {
namespace {

// The paged card lists of the REST client on libcurl against the devserver on loopback.
class CardListDevServerTest : public testing_support::DevServerApiTest {
protected:
    // Members are built before this body runs and destroyed after the destructor's body, so the
    // scratch folder exists for as long as the global setting points into it.
    CardListDevServerTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        Use(CollectionTestConfig(CollectionDevServerPaths(base)));
    }
    ~CardListDevServerTest() override { engine::DeviceFolders::SetPersistent(""); }
    std::vector<MetaCards> NeedPage(const std::string& cursor) {
        // Optional, because an empty page is a valid answer and has to differ from no answer yet.
        std::optional<std::vector<MetaCards>> page;
        // The CollectionAPI object is a temporary that is gone after this statement; the fixture's
        // api outlasts the request.
        CollectionAPI(&api).GetAllUserCardsWithMeta(CardBody{}, true, cursor, "0", [&](bool ok, std::vector<MetaCards> rows, std::string, bool) {
            EXPECT_TRUE(ok);
            page = std::move(rows);
        });
        // The callback writes to a local by reference, so the function has to stay here until it
        // has run. If the wait fails, the test is marked failed and the caller gets an empty page.
        EXPECT_TRUE(WaitFor([&] { return page.has_value(); }));
        return page.value_or(std::vector<MetaCards>{});
    }
    std::vector<Card> VaultPage(int page, const std::string& keyword) {
        std::optional<std::vector<Card>> rows;
        CardsAPI(&api).GetAllKeepsafeCards(page, keyword, [&](bool ok, std::vector<Card> cards, bool) {
            EXPECT_TRUE(ok);
            rows = std::move(cards);
        });
        EXPECT_TRUE(WaitFor([&] { return rows.has_value(); }));
        return rows.value_or(std::vector<Card>{});
    }

    engine::testing::ScratchFolder folder;
};

TEST_F(CardListDevServerTest, MissingCardsPageByTheTimeStampCursorUntilAnEmptyPage) {
    ASSERT_TRUE(started);
    // 108 of the sample's 432 designs are missing: 60, then 48, then none.
    const auto first = NeedPage("0");
    ASSERT_EQ(first.size(), 60u);
    // The last row's time stamp is the next cursor. The server returns rows strictly after it, so
    // no card appears twice: 108 - 60 = 48 remain.
    const auto second = NeedPage(first.back().created_date_time);
    ASSERT_EQ(second.size(), 48u);
    EXPECT_NE(second.front().card_meta_id, first.back().card_meta_id);
    EXPECT_GT(second.front().created_date_time, first.back().created_date_time);
    EXPECT_TRUE(NeedPage(second.back().created_date_time).empty());
}

TEST_F(CardListDevServerTest, VaultPagesAndFiltersByKeyword) {
    ASSERT_TRUE(started);
    // Counts successes only, so a refused card keeps the wait below from being met. All three must
    // be stored before listing, as the calls may still be under way when the loop ends.
    int written = 0;
    for (const char* id : {"m1-copy1", "m2-copy1", "m3-copy1"})
        CollectionAPI(&api).AddKeepSafeUserCard(id, [&](bool ok) { written += ok ? 1 : 0; });
    ASSERT_TRUE(WaitFor([&] { return written == 3; }));
    EXPECT_EQ(VaultPage(0, "").size(), 3u);
    // Pages count from 0 and three cards fit on the first, so a later page is empty rather than an
    // error.
    EXPECT_TRUE(VaultPage(2, "").empty());
    const auto found = VaultPage(0, "#1");
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().card_id, "m1-copy1");
    EXPECT_TRUE(found.front().keep_safe);
}

}  // namespace
}  // namespace game::testing
