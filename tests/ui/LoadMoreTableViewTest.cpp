/*
 * Tests a table with a load-more button that sits below the last row and asks for the next page.
 * The fixture places the button in the viewport and hands it to the table. The two hooks count
 * their calls, so a test can see how far a request got.
 */
#include "TableFixture.h"

#include "src/ui/LoadMoreTableView.h"

namespace {

class LoadMoreTest : public uitest::TableTest<game::LoadMoreTableView> {
protected:
    LoadMoreTest() {
        auto& viewport = Content().gameObject().parent()->transform();
        button = &builder.Panel(viewport.gameObject(), "LoadMore", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {12, 0}, {200, 80}))
                      .transform();
        table->loadMore = button;
        table->content = &Content();
    }
    // The URL is not empty and the call reports success, so a request can run through to its end.
    void Hooks() {
        table->OnGetURL = [this](game::TableView&) {
            ++urls;
            return std::string("page");
        };
        table->OnAPICall = [this](game::TableView&) {
            ++calls;
            return true;
        };
    }
    engine::RectTransform* button = nullptr;
    int urls = 0;
    int calls = 0;
};

TEST_F(LoadMoreTest, ButtonFollowsTheLastRowAndHidesWithoutRows) {
    Wake(3);
    table->Reload();
    EXPECT_EQ(button->gameObject().parent(), &Content().gameObject());
    EXPECT_TRUE(button->gameObject().activeSelf());
    // The x of 12 is kept. The y of 40 is half the button's height of 80, which rests its lower
    // edge on the bottom of the content.
    EXPECT_EQ(button->anchoredPosition(), engine::Vector2(12, 40));
    // The button's 80 plus 300 for the three rows.
    EXPECT_EQ(Content().size().y, 380);

    rows = 0;
    table->Reload();
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(LoadMoreTest, PagesUpToMaxPageCount) {
    struct Case {
        int pageNo, maxPageCount;
        int pageAfter;
        bool asks;
    };
    // Page 5 of 5 stays and makes no call, page 4 of 5 moves on to 5, and a maximum of -1 sets no
    // limit, so 40 becomes 41.
    for (const Case c : {Case{5, 5, 5, false}, Case{4, 5, 5, true}, Case{40, -1, 41, true}}) {
        Wake(3);
        Hooks();
        table->Reload();
        // Cleared after the reload so that the checks count the action alone.
        urls = calls = 0;
        table->pageNo = c.pageNo;
        table->maxPageCount = c.maxPageCount;
        table->LoadMoreAction();
        // The URL is asked for even on the last page; it is the call after it that the page limit
        // holds back.
        EXPECT_EQ(urls, 1) << c.pageNo;
        EXPECT_EQ(calls, c.asks ? 1 : 0) << c.pageNo;
        EXPECT_EQ(table->PageNo(), c.pageAfter) << c.pageNo;
        EXPECT_FALSE(button->gameObject().activeSelf()) << c.pageNo;
        EXPECT_NE(button->gameObject().parent(), &Content().gameObject()) << c.pageNo;
    }
}

// With OnAPICall unset the action stops before it asks for a URL, and page number and button stay
// as they were.
TEST_F(LoadMoreTest, MissingHookDoesNothing) {
    Wake(3);
    table->Reload();
    table->OnGetURL = [this](game::TableView&) {
        ++urls;
        return std::string();
    };
    table->LoadMoreAction();
    EXPECT_EQ(urls, 0);
    EXPECT_EQ(table->PageNo(), 0);
    EXPECT_TRUE(button->gameObject().activeSelf());
}

}  // namespace
