/*
 * Checks the online probe against a scripted HTTP client: how a page is fetched and cut, and which
 * replies count as being online. The client and the probe address are static state of
 * MosvalUtility, so the fixture sets them for each test and clears them afterwards. Replies are
 * scripted for one address, and the client's request list shows how many tries were made.
 */
#include "src/core/permissions/MosvalUtility.h"

#include "engine/net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

constexpr char PAGE[] = "http://probe.test/time-stamp";

class MosvalUtilityTest : public ::testing::Test {
protected:
    MosvalUtilityTest() {
        MosvalUtility::SetHttpClient(http);
        MosvalUtility::probeUri = PAGE;
    }
    ~MosvalUtilityTest() override {
        MosvalUtility::SetHttpClient(nullptr);
        MosvalUtility::probeUri.clear();
    }

    // Initialised before the constructor body runs, so the client already exists when it is handed
    // to MosvalUtility.
    std::shared_ptr<engine::FakeHttpClient> http = std::make_shared<engine::FakeHttpClient>();
};

TEST_F(MosvalUtilityTest, OnlyASuccessfulPageThatStartsWithTheMarkerCountsAsOnline) {
    const std::string page = R"({"status":200,"message":"OK","timestamp":1735300000000})";
    struct Case {
        const char* name;
        engine::FakeReply reply;
        bool online;
        std::size_t requests;  // a failed probe is tried three times
    };
    engine::FakeReply offline;
    offline.connectionFailure = true;
    // The statuses mark the upper limit: 299 already fails here, while the next test still gets
    // its text with 298. In the marker row, 90 spaces come before the page and only 80 characters
    // are kept, so the marker is cut off altogether.
    const std::vector<Case> cases = {
        {"online", engine::FakeReply::Text(page), true, 1},
        {"error status", engine::FakeReply::Text(page, 500), false, 3},
        {"status 299", engine::FakeReply::Text(page, 299), false, 3},
        {"a captive portal", engine::FakeReply::Text("<html>Sign in to the network</html>"), false, 3},
        {"marker past the start", engine::FakeReply::Text(std::string(90, ' ') + page), false, 3},
        {"no connection", offline, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client for each row starts with an empty request list, so the count is that row's
        // own tries; it must be handed over again because MosvalUtility still holds the previous
        // one.
        http = std::make_shared<engine::FakeHttpClient>();
        MosvalUtility::SetHttpClient(http);
        http->Script(engine::HttpMethod::Get, PAGE, c.reply);
        EXPECT_EQ(MosvalUtility::IsInternetAvailable(), c.online);
        EXPECT_EQ(http->Requests().size(), c.requests);
    }
}

TEST_F(MosvalUtilityTest, ThePageTextIsCutToItsFirstEightyCharacters) {
    // 200 characters go in and 80 come out.
    http->Script(engine::HttpMethod::Get, PAGE, engine::FakeReply::Text(std::string(200, 'x'), 298));
    EXPECT_EQ(MosvalUtility::GetHtmlFromUri(PAGE), std::string(80, 'x'));
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].timeoutSeconds, 10.0);
    // An empty address gives empty text instead of an error.
    EXPECT_EQ(MosvalUtility::GetHtmlFromUri(""), "");
}

}  // namespace
}  // namespace game
