/*
 * Puts thirteen cards in the vault through the server's own endpoints and reads them back in pages
 * of twelve. Thirteen is one more than a page, so the second page holds a single card and the
 * third none.
 */
#include "DevServerFixture.h"

#include "devserver/Endpoints.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

constexpr char VAULT[] = "/inventory-service/user-inventory/keepsafe/cards";

// Thirteen copies in the vault, m1-copy1 to m13-copy1, in the order they were put there.
class VaultPagesTest : public DevServerTest {
protected:
    void SetUp() override {
        StartServer();
        InstallEndpoints(*server);
        // The replies are not checked here; a card that was not stored shows up as a wrong id list
        // in the test.
        for (int n = 1; n <= 13; ++n) Request("PUT", std::string(VAULT) + "/m" + std::to_string(n) + "-copy1");
    }
    std::vector<std::string> Page(const std::string& query) const {
        std::vector<std::string> ids;
        auto reply = ordered_json::parse(Request("GET", std::string(VAULT) + query).body, nullptr, false);
        // An entry that is no card id marks a malformed reply, so a test that expects an empty
        // page can't pass on an error.
        if (!reply.is_object() || !reply["data"].is_array()) return {"no list"};
        for (const auto& row : reply["data"]) ids.push_back(row.value("card_id", ""));
        return ids;
    }
};

TEST_F(VaultPagesTest, PagesCountFromZeroSoThatEachCopyShowsOnce) {
    const std::vector<std::string> first = {"m1-copy1", "m2-copy1", "m3-copy1", "m4-copy1", "m5-copy1", "m6-copy1",
                                            "m7-copy1", "m8-copy1", "m9-copy1", "m10-copy1", "m11-copy1", "m12-copy1"};
    EXPECT_EQ(Page("?p=0&l=12&keyword="), first);
    // Page 1 skips 1 * 12 cards and leaves the thirteenth. Were pages counted from one, p=0 and
    // p=1 could both show the first twelve.
    EXPECT_EQ(Page("?p=1&l=12&keyword="), std::vector<std::string>{"m13-copy1"});
    EXPECT_TRUE(Page("?p=2&l=12&keyword=").empty());
    EXPECT_EQ(Page("?l=12").size(), 12u);     // no page: the first
    EXPECT_EQ(Page("?p=-1&l=12").size(), 12u);  // a page below the first: the first
}

}  // namespace
}  // namespace devserver::testing
