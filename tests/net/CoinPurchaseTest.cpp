/*
 * Checks how a purchase id gets into a request body and how long it lives. Begin draws an id and
 * builds the body; Repeat hands out that same body again, so a retry carries the id of the first
 * attempt. The next Begin draws a new one.
 */
#include "src/net/CoinPurchase.h"

#include "common/FakeNetOffers.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game::testing {
namespace {

TEST(CoinPurchaseTest, ThePurchaseIdGoesLastIntoTheAttributesOrTheFlatBody) {
    struct Case {
        const char* body;
        const char* sent;
    };
    // The id goes inside attributes when there is such an object, otherwise at the top level. Null
    // and fractional values survive the rewrite, and text that is not a JSON object comes back
    // unchanged.
    const Case cases[] = {
        {R"({"attributes":{"item_id":"p1","type":"pack","quantity":2,"is_dynamic":0}})",
         R"({"attributes":{"item_id":"p1","type":"pack","quantity":2,"is_dynamic":0,"purchase_id":"id-1"}})"},
        {R"({"item_id":"v1","type":"pack","quantity":1,"collection_ids":null})",
         R"({"item_id":"v1","type":"pack","quantity":1,"collection_ids":null,"purchase_id":"id-1"})"},
        {R"({"attributes":{"price":120.5},"extra":1})", R"({"attributes":{"price":120.5,"purchase_id":"id-1"},"extra":1})"},
        {"not json", "not json"},
        {"[1,2]", "[1,2]"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoinPurchase::WithPurchaseId(c.body, "id-1"), c.sent) << c.body;
}

TEST(CoinPurchaseTest, ARepeatSendsTheSameIdAndANewPurchaseDrawsAnother) {
    engine::World world;
    int drawn = 0;
    // Held in an optional so that the source can be removed halfway through the test.
    std::optional<testing_support::FakePurchaseIds> ids(std::in_place, [&] { return "id-" + std::to_string(++drawn); });
    CoinPurchase purchase;
    const std::string first = purchase.Begin(R"({"attributes":{"item_id":"p1"}})");
    EXPECT_EQ(first, R"({"attributes":{"item_id":"p1","purchase_id":"id-1"}})");
    EXPECT_FALSE(purchase.IsRepeat());
    EXPECT_EQ(purchase.Repeat(), first);
    EXPECT_EQ(purchase.Repeat(), first);
    EXPECT_TRUE(purchase.IsRepeat());
    // Getting id-2 also shows that the repeats drew nothing from the source.
    EXPECT_EQ(purchase.Begin(R"({"attributes":{"item_id":"p1"}})"), R"({"attributes":{"item_id":"p1","purchase_id":"id-2"}})");
    EXPECT_FALSE(purchase.IsRepeat());
    ids.reset();
    // Without a source, a lower-case GUID.
    CoinPurchase drawnByItself;
    drawnByItself.Begin("{}");
    const std::string& id = drawnByItself.PurchaseId();
    // 32 hex digits and four hyphens.
    ASSERT_EQ(id.size(), 36u) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
    EXPECT_EQ(drawnByItself.Body(), R"({"purchase_id":")" + id + R"("})");
}

}  // namespace
}  // namespace game::testing
