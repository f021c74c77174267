/*
 * Logs in as a guest and checks that the user record already carries the auction fees and limits,
 * with no auction request sent first.
 */
#include "DevServerFixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

class AuctionFeesTest : public ProjectDataTest {
protected:
    // Returns an empty token when the reply is not a JSON object; the test stops on that before it
    // reads the record.
    std::string LogInAsGuest() const {
        const ordered_json login = {{"loginType", "guest"}, {"guestId", "fees-guest"}};
        auto reply = ordered_json::parse(Request("POST", "/auth/login", {}, login.dump()).body, nullptr, false);
        return reply.is_object() ? reply["data"].value("token", "") : "";
    }
};

// The auction screens read the fees from the own record, before any auction call is made.
TEST_F(AuctionFeesTest, TheOwnRecordCarriesTheAuctionFeesFromTheStart) {
    const std::string token = LogInAsGuest();
    ASSERT_FALSE(token.empty());
    const auto reply = ordered_json::parse(Request("GET", "/user-service/v4/user", {{"Authorization", "Bearer " + token}}).body,
                                           nullptr, false);
    ASSERT_TRUE(reply.is_object());
    const ordered_json fees = reply["data"]["auctionBaseData"];
    EXPECT_EQ(fees["listing_fees"], 50);
    EXPECT_EQ(fees["feature_fees"], 100);
    EXPECT_EQ(fees["deduction_per"], 10);
    EXPECT_EQ(fees["no_bid_refund_per"], 50);
    EXPECT_EQ(fees["per_day_limit"], 3);
    // A fresh account has used none of its daily limit of 3.
    EXPECT_EQ(fees["todays_count"], 0);
}

}  // namespace
}  // namespace devserver::testing
