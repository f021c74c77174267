/*
 * Runs the blocked-users screen against a fake server that answers the list in pages of a hundred,
 * and checks loading, unblocking and the empty state. The list handler reads blockedCount at each
 * request, so a test has to set it before Open creates the screen. Unblock replies are scripted
 * separately, and Frames must run after a tap before its outcome can be checked.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/social/users/BlockedUsersTableView.h"
#include "src/ui/TableView.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game::testing {
namespace {

constexpr char UNBLOCK_B0[] = "http://test/user/v2/user/b0/unblock";

// The blocked-users screen over the fake server, with 150 blocked users.
class BlockedUsersTest : public HubTest {
protected:
    BlockedUsersTest() {
        Initialize();
        http->SetHandler([this](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
            // Returning nullopt declines the request, so this handler does not answer an unblock.
            if (request.url.find("/v2/user/blocked-list") == std::string::npos) return std::nullopt;
            // The page number is the last digit of the address, which limits the handler to pages
            // 0 to 9. With 150 users, page 0 holds b0 to b99, page 1 holds b100 to b149, and page
            // 2 is an empty list.
            const int page = request.url.back() - '0';
            nlohmann::json list = nlohmann::json::array();
            for (int i = page * 100; i < std::min(blockedCount, page * 100 + 100); ++i)
                list.push_back({{"user_id", "b" + std::to_string(i)}, {"nick_name", "B" + std::to_string(i)}});
            return engine::FakeReply::Text(Envelope(nlohmann::json{{"count", blockedCount}, {"list", list}}.dump()));
        });
    }
    BlockedUsersTableView& Open() {
        auto* root = engine::Resources::Instantiate(BlockedUsersTableView::TEMPLATE);
        Frames();
        return *root->GetComponent<BlockedUsersTableView>();
    }
    // A row counts only while it is visible, because an inactive one can still carry b0's details.
    // The result is null when no such row shows.
    BlockedUserItem* FirstRow(BlockedUsersTableView& view) {
        for (auto* row : view.gameObject().GetComponentsInChildren<BlockedUserItem>())
            if (row->details.user_id == "b0" && row->gameObject().activeInHierarchy()) return row;
        return nullptr;
    }

    int blockedCount = 150;
};

TEST_F(BlockedUsersTest, ListsEveryBlockedUserPastTheFirstHundred) {
    auto& view = Open();
    ASSERT_EQ(view.Items().size(), 150u);
    EXPECT_EQ(view.Items().back().user_id, "b149");
    EXPECT_FALSE(view.noDataobject->activeSelf());
}

TEST_F(BlockedUsersTest, ADoubleTapUnblocksOnceAndARefusalKeepsTheRow) {
    blockedCount = 1;
    auto& view = Open();
    BlockedUserItem* row = FirstRow(view);
    ASSERT_NE(row, nullptr);
    Reply(engine::HttpMethod::Delete, UNBLOCK_B0, R"({"status":500,"message":"try later","timestamp":"1"})");
    row->OnUnBlockTapAction();
    // The second tap comes before any frame has run, so the first request is still unanswered and
    // no other may be sent.
    row->OnUnBlockTapAction();
    Frames();
    EXPECT_EQ(CountRequests(UNBLOCK_B0), 1);
    EXPECT_EQ(view.Items().size(), 1u) << "the server refused";

    Reply(engine::HttpMethod::Delete, UNBLOCK_B0, Envelope("null"));
    // The same row must accept a tap again after the refusal, which is why the total goes from 1
    // to 2.
    row->OnUnBlockTapAction();
    Frames();
    EXPECT_EQ(CountRequests(UNBLOCK_B0), 2);
    EXPECT_TRUE(view.Items().empty());
    EXPECT_TRUE(view.noDataobject->activeSelf());
}

TEST_F(BlockedUsersTest, NoBlockedUsersShowsTheEmptyState) {
    blockedCount = 0;
    auto& view = Open();
    EXPECT_TRUE(view.Items().empty());
    EXPECT_TRUE(view.noDataobject->activeSelf());
}

}  // namespace
}  // namespace game::testing
