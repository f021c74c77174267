/*
 * Exercises the news screen from feed text up to the paged list: the parser's records, the date
 * and link handling of a cell, and the controller's loading, searching and recovery. The screen
 * tests script replies for exact addresses on the fake client, open the panel from its template
 * and move the virtual clock. They then compare the queries sent and the titles of the rows.
 * Replies have to be scripted before the step that triggers their request, and Open has to run
 * before Title is used.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/social/news/NewsFeedCell.h"
#include "src/social/news/NewsFeedPanel.h"
#include "src/social/news/NewsFeedViewController.h"
#include "src/social/news/RssParser.h"

#include "engine/device/UrlOpener.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

#include <string>

namespace game::testing {
namespace {

constexpr char FEED[] = "http://test/feed/";

// A feed document of count articles named prefix + number.
std::string Feed(int count, const std::string& prefix) {
    // Title, link and description are all present, since a channel holding just a title and a link
    // is among the documents the parser refuses. With a count of 0 the result is a channel without
    // articles, which the search test uses for an empty result.
    std::string text = R"(<?xml version="1.0"?><rss version="2.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><channel>)"
                       "<title>News</title><link>http://test/</link><description>d</description>";
    // Numbers start at 0, so Feed(10, "p1-") runs from p1-0 to p1-9 and a row's title tells both
    // its page and its place there.
    for (int i = 0; i < count; ++i)
        text += "<item><title>" + prefix + std::to_string(i) + "</title><link>http://test/a/" + prefix + std::to_string(i) +
                "</link><pubDate>Tue, 05 Mar 2024 14:00:00 +0000</pubDate></item>";
    return text + "</channel></rss>";
}

TEST(RssParserTest, ReadsTheChannelAndEachArticleWithItsPicture) {
    // The three articles differ in what they lack: the first is complete, the second has no title
    // and no picture, the third has nothing but a title. The dc prefix is not declared in this
    // text, yet the creator must still be read.
    const auto feed = RssParser::Parse(R"(<?xml version="1.0"?><rss><channel><title>T</title><link>L</link>
        <description>D</description><lastBuildDate>B</lastBuildDate>
        <item><title>One &amp; two</title><link>http://x/1</link><dc:creator>Ann</dc:creator><category>C</category>
          <guid>G</guid><pubDate>P</pubDate>
          <description><![CDATA[<p><IMG class="a" SRC='http://x/p1.jpg' alt="q"/></p><img src="http://x/p2.jpg">]]></description></item>
        <item><link>http://x/2</link><description>no picture here</description></item>
        <item><title>Bare</title></item>
        </channel></rss>)");
    ASSERT_TRUE(feed.has_value());
    EXPECT_EQ(feed->channels.title, "T");
    EXPECT_EQ(feed->channels.link, "L");
    EXPECT_EQ(feed->channels.description, "D");
    EXPECT_EQ(feed->channels.lastBuildDate, "B");
    ASSERT_EQ(feed->channels.item.size(), 3u);
    const RssParser::items& first = feed->channels.item[0];
    EXPECT_EQ(first.title, "One & two");
    EXPECT_EQ(first.creator, "Ann");
    EXPECT_EQ(first.category, "C");
    EXPECT_EQ(first.guid, "G");
    EXPECT_EQ(first.pubDate, "P");
    // The picture is the source of the first img tag in the description. The tag is in capitals,
    // its address is in single quotes and another attribute comes before it, and none of this may
    // hide it; the second picture is passed over.
    EXPECT_EQ(first.matchString, "http://x/p1.jpg");
    const RssParser::items& second = feed->channels.item[1];
    EXPECT_FALSE(second.title.has_value());
    // A description without a picture gives an empty string, while an article without a
    // description (the third) gives no value at all.
    EXPECT_EQ(second.matchString, "");
    EXPECT_FALSE(feed->channels.item[2].description.has_value());
    EXPECT_FALSE(feed->channels.item[2].matchString.has_value());
}

TEST(RssParserTest, DocumentsThatAreNoFeedAreRefused) {
    // In turn: no text, a channel that is not closed, a page that is not RSS, a channel with too
    // little in it, and an article outside a channel. Each gives no value instead of a partly
    // filled feed.
    for (const char* text : {"", "<rss><channel><title>T</title></rss>", "<html><body/></html>",
                             "<rss><channel><title>T</title><link>L</link></channel></rss>",
                             "<rss><item><title>x</title></item></rss>"})
        EXPECT_FALSE(RssParser::Parse(text).has_value()) << text;
}

TEST(NewsFeedCellTest, TheZoneTextIsRemovedAndTheBlankBeforeItStays) {
    EXPECT_EQ(NewsFeedCell::DateText("Tue, 05 Mar 2024 14:00:00 +0000"), "Tue, 05 Mar 2024 14:00:00 ");
    EXPECT_EQ(NewsFeedCell::DateText("Tue, 05 Mar 2024 14:00:00 GMT"), "Tue, 05 Mar 2024 14:00:00 GMT");
    EXPECT_EQ(NewsFeedCell::DateText(std::nullopt), "");
}

// The news screen on the virtual clock, its feed on the fake client.
class NewsFeedTest : public HubTest {
protected:
    // The feed address enters the shared configuration before Initialize runs and before a panel
    // exists. Launching is switched off so that a tapped link is recorded without starting a
    // browser.
    NewsFeedTest() {
        AppConfig config = Config();
        config.feedUrl = FEED;
        AppConfig::SetInstance(config);
        engine::UrlOpener::Instance().SetLaunchEnabled(false);
        Initialize();
    }
    // Keeps the controller for Title as well as returning it. Nothing is loaded yet at this point;
    // the first page waits for the clock.
    NewsFeedViewController& Open() {
        auto* root = engine::Resources::Instantiate(NewsFeedPanel::TEMPLATE_PATH);
        controller = root->GetComponent<NewsFeedViewController>();
        return *controller;
    }
    // Page(2, 4) answers "?paged=2" with the articles p2-0 to p2-3.
    void Page(int page, int count) {
        Reply(engine::HttpMethod::Get, std::string(FEED) + "?paged=" + std::to_string(page), Feed(count, "p" + std::to_string(page) + "-"));
    }
    // Requests to other addresses are left out, and the order of sending is kept, so a repeated or
    // early request shows in the comparison.
    std::vector<std::string> FeedRequests() const {
        std::vector<std::string> urls;
        for (const auto& url : RequestedUrls())
            if (url.starts_with(FEED)) urls.push_back(url.substr(std::string(FEED).size()));
        return urls;
    }
    // "-" stands for a row that does not exist, an empty text for an article without a title.
    std::string Title(int row) const {
        const RssParser::items* article = controller->Article(row);
        return article ? article->title.value_or("") : "-";
    }

    NewsFeedViewController* controller = nullptr;
};

TEST_F(NewsFeedTest, TheFirstPageComesAfterFourTenthsAndPagingStopsAfterPageFour) {
    // A fifth page is ready although it must not be asked for, so the limit, and not a lacking
    // reply, is what ends the list.
    for (int page = 1; page <= 5; ++page) Page(page, 10);
    auto& view = Open();
    harness.StepSeconds(0.35);
    EXPECT_TRUE(FeedRequests().empty());
    harness.StepSeconds(0.2);
    Frames();
    EXPECT_EQ(FeedRequests(), (std::vector<std::string>{"?paged=1"}));
    EXPECT_EQ(view.MaxRssFeeds(), 10);
    // The first three calls load pages 2 to 4 and the last two send nothing. Running the frames
    // after each call lets its page arrive before the next is asked for.
    for (int i = 0; i < 5; ++i) {
        view.LoadMoreRssFeedAction();
        Frames();
    }
    EXPECT_EQ(FeedRequests(), (std::vector<std::string>{"?paged=1", "?paged=2", "?paged=3", "?paged=4"}));
    // The number names the page to load next, hence 5 after four pages; row 39 is then the tenth
    // article of page 4.
    EXPECT_EQ(view.pageNo, 5);
    EXPECT_EQ(view.MaxRssFeeds(), 40);
    EXPECT_EQ(Title(0), "p1-0");
    EXPECT_EQ(Title(39), "p4-9");
}

TEST_F(NewsFeedTest, AShortPageKeepsRowsInOrderAndEndsThePaging) {
    Page(1, 10);
    Page(2, 4);
    // Page 3 would be full, so only the four articles of page 2 can be the reason that it is not
    // requested.
    Page(3, 10);
    auto& view = Open();
    harness.StepSeconds(0.5);
    view.LoadMoreRssFeedAction();
    Frames();
    view.LoadMoreRssFeedAction();
    Frames();
    EXPECT_EQ(FeedRequests(), (std::vector<std::string>{"?paged=1", "?paged=2"}));
    EXPECT_EQ(view.MaxRssFeeds(), 14);
    EXPECT_EQ(Title(9), "p1-9");
    EXPECT_EQ(Title(10), "p2-0");
    EXPECT_EQ(Title(13), "p2-3");
    EXPECT_EQ(Title(14), "-");
}

TEST_F(NewsFeedTest, TheListAsksForTheNextPageOnlyWhileMovingTowardsItsEnd) {
    Page(1, 10);
    Page(2, 10);
    auto& view = Open();
    harness.StepSeconds(0.5);
    view.OnRowFilled(7);  // near the end, but the list stands still
    Frames();
    EXPECT_EQ(FeedRequests().size(), 1u);
    view.scrollRect->SetVelocity({0, 400});
    view.OnRowFilled(6);  // moving, but not yet near the end
    Frames();
    EXPECT_EQ(FeedRequests().size(), 1u);
    // The speed is set again because the frames run since then may have slowed the list. With ten
    // rows loaded, row 7 counts as near the end and row 6 does not.
    view.scrollRect->SetVelocity({0, 400});
    view.OnRowFilled(7);
    Frames();
    EXPECT_EQ(FeedRequests(), (std::vector<std::string>{"?paged=1", "?paged=2"}));
    EXPECT_TRUE(view.canCallRefresh);
}

TEST_F(NewsFeedTest, TheSearchIsSentEncodedThreeQuartersOfASecondAfterTheLastKey) {
    Page(1, 10);
    Page(2, 10);
    // The blanks before the word are trimmed; those inside become %20, the ampersand %26 and the
    // slash %2F.
    Reply(engine::HttpMethod::Get, std::string(FEED) + "?s=rookie%20%26%20draft%2Fday", Feed(3, "s-"));
    Reply(engine::HttpMethod::Get, std::string(FEED) + "?s=nothing", Feed(0, "n-"));
    auto& view = Open();
    harness.StepSeconds(0.5);
    view.searchInputField->SetText("  rookie");
    harness.StepSeconds(0.5);
    // Typing restarts the wait. The first text would have been due 0.25 seconds from here, but
    // nothing is sent after 0.6 seconds, and at 0.8 only the full text goes out.
    view.searchInputField->SetText("  rookie & draft/day");
    harness.StepSeconds(0.6);
    EXPECT_EQ(FeedRequests(), (std::vector<std::string>{"?paged=1"}));
    harness.StepSeconds(0.2);
    Frames();
    EXPECT_EQ(FeedRequests(), (std::vector<std::string>{"?paged=1", "?s=rookie%20%26%20draft%2Fday"}));
    EXPECT_EQ(view.MaxRssFeeds(), 3);
    EXPECT_EQ(Title(0), "s-0");
    EXPECT_FALSE(view.noNewsFound->activeSelf());

    view.searchInputField->SetText("nothing");
    harness.StepSeconds(0.8);
    Frames();
    EXPECT_EQ(view.MaxRssFeeds(), 0);
    EXPECT_TRUE(view.noNewsFound->activeSelf());

    // Clearing reloads page 1 at once; the next load is page 2.
    view.searchInputField->SetText("");
    Frames();
    EXPECT_EQ(FeedRequests().back(), "?paged=1");
    EXPECT_EQ(view.MaxRssFeeds(), 10);
    EXPECT_FALSE(view.noNewsFound->activeSelf());
    view.LoadMoreRssFeedAction();
    Frames();
    EXPECT_EQ(FeedRequests().back(), "?paged=2");
}

TEST_F(NewsFeedTest, ASearchTakesThePlaceOfAPageOnItsWay) {
    auto slow = engine::FakeReply::Text(Feed(10, "p1-"));
    // Holds page 1 back so that it is still on its way when the search starts, just after the load
    // at 0.4 seconds. Its ten articles must neither replace the two found nor be added to them.
    slow.delayPolls = 30;
    http->Script(engine::HttpMethod::Get, std::string(FEED) + "?paged=1", slow);
    Reply(engine::HttpMethod::Get, std::string(FEED) + "?s=qb", Feed(2, "s-"));
    auto& view = Open();
    harness.StepSeconds(0.45);
    view.OnSearchEnter("qb");
    harness.StepSeconds(1);
    EXPECT_EQ(view.MaxRssFeeds(), 2);
    EXPECT_EQ(Title(0), "s-0");
}

TEST_F(NewsFeedTest, AFailedPageAddsNothingAndMayBeAskedAgain) {
    Reply(engine::HttpMethod::Get, std::string(FEED) + "?paged=1", "<html>not a feed</html>");
    auto& view = Open();
    harness.StepSeconds(0.5);
    Frames();
    EXPECT_EQ(view.MaxRssFeeds(), 0);
    // The page number moves on only with a page that could be read, so the next load asks for page
    // 1 again.
    EXPECT_EQ(view.pageNo, 1);
    EXPECT_TRUE(view.noNewsFound->activeSelf());
    Page(1, 10);
    view.LoadMoreRssFeedAction();
    Frames();
    EXPECT_EQ(view.MaxRssFeeds(), 10);
    EXPECT_FALSE(view.noNewsFound->activeSelf());
}

TEST_F(NewsFeedTest, ATappedArticleOpensInTheBrowserOnlyForWebAddresses) {
    auto& go = engine::GameObject::Create("Cell");
    auto& cell = go.AddComponent<NewsFeedCell>();
    // The opener is shared by the whole process, so the test counts from what it had recorded
    // before. Two taps then add one entry, because the file address is ignored.
    const std::size_t before = engine::UrlOpener::Instance().Opened().size();
    RssParser::items item;
    item.title = "Story";
    item.link = "https://news.example/story";
    cell.Load(item, nullptr);
    cell.OnTapNewsFeed();
    item.link = "file:///etc/passwd";
    cell.Load(item, nullptr);
    cell.OnTapNewsFeed();
    const auto& opened = engine::UrlOpener::Instance().Opened();
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), "https://news.example/story");
}

}  // namespace
}  // namespace game::testing
