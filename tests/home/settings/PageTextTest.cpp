/*
 * Exercises the reduction of a web page's HTML to a title, readable text and a short list of
 * links. The first suite runs small pages through one shared check of title and text, with a row
 * for each kind of markup. The two tests after it cover what the table cannot: which links are
 * kept and how they are labelled, and the limits on a very large page.
 */
#include "src/home/settings/PageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The name becomes part of the generated test's name, so it must be unique and hold no blanks or
// punctuation.
struct PageCase {
    const char* name;
    std::string html;
    std::string title;
    std::string text;
};

class PageTextCases : public ::testing::TestWithParam<PageCase> {};

// Blocks, list items and breaks start new lines, while white space inside a block shrinks to one
// blank. An entity outside the handled set, such as &copy;, stays as written.
TEST_P(PageTextCases, ReadsTheTextAPersonWouldSee) {
    const PageCase& c = GetParam();
    const PageText page = PageText::FromHtml(c.html);
    EXPECT_EQ(page.title, c.title);
    EXPECT_EQ(page.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTextCases,
    ::testing::Values(
        PageCase{"blocks", "<html><head><title> FAQ </title></head><body><h1>Help</h1><p>One\n  two</p><p>Three</p></body></html>",
                 "FAQ", "Help\nOne two\nThree"},
        PageCase{"scriptsAndStylesAreNoText",
                 "<style>p { color: red }</style><p>Kept</p><script>var a = '<p>no</p>';</script><p>Also</p>", "", "Kept\nAlso"},
        PageCase{"entities", "<p>Fish &amp; chips &lt;3 &quot;hot&quot; &#39;now&#39; &copy;</p>", "",
                 "Fish & chips <3 \"hot\" 'now' &copy;"},
        PageCase{"listItemsAndBreaks", "<ul><li>A</li><li>B</li></ul>line<br>next", "", "A\nB\nline\nnext"},
        PageCase{"unclosedTagEndsTheText", "<p>Before</p><a href=\"http://x", "", "Before"},
        PageCase{"plainText", "no markup at all", "", "no markup at all"},
        PageCase{"empty", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageTextTest, WebLinksAreKeptOnceInPageOrderAndOtherSchemesDropped) {
    const PageText page = PageText::FromHtml(
        "<a href=\"https://a.example/1\">First</a> <a href='javascript:alert(1)'>Bad</a> "
        "<A HREF=http://b.example/2>Second</A> <a href=\"https://a.example/1\">Again</a> "
        "<a href=\"file:///etc/passwd\">File</a> <a href=\"https://c.example/3\"> </a>");
    // ASSERT stops the test here, since the lines below index into the list.
    ASSERT_EQ(page.links.size(), 3u);
    EXPECT_EQ(page.links[0].label, "First");
    EXPECT_EQ(page.links[0].url, "https://a.example/1");
    EXPECT_EQ(page.links[1].label, "Second");
    EXPECT_EQ(page.links[1].url, "http://b.example/2");
    EXPECT_EQ(page.links[2].label, "https://c.example/3");  // no text: the address names it
    // Dropping a link's address does not drop its words: Bad, Again and File remain in the text.
    EXPECT_EQ(page.text, "First Bad Second Again File");
}

TEST(PageTextTest, AHugePageIsCutAtALineAndAtMostEightLinksAreKept) {
    std::string html;
    // These paragraphs come to about 66,900 bytes of text, enough to pass the 60,000 limit.
    for (int i = 0; i < 4000; ++i) html += "<p>line " + std::to_string(i) + " \xc3\xa9\xc3\xa9\xc3\xa9</p>";
    for (int i = 0; i < 20; ++i) html += "<a href=\"https://x.example/" + std::to_string(i) + "\">l</a>";
    const PageText page = PageText::FromHtml(html);
    EXPECT_LE(page.text.size(), 60000u);
    EXPECT_GT(page.text.size(), 50000u);
    // The accented letter takes two bytes, so this ending shows that the cut did not split one.
    EXPECT_TRUE(page.text.ends_with("\xc3\xa9")) << page.text.substr(page.text.size() - 10);
    EXPECT_EQ(page.links.size(), 8u);
}

}  // namespace
}  // namespace game
