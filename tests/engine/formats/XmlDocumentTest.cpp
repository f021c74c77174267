/*
 * Tests the XML reader from parsing to navigation. Parse returns a document that is either valid
 * or carries an error text, and elements are reached from Root by child name. A step to something
 * absent gives an element that does not exist instead of failing, so lookups can be chained
 * without checks between them. The later tests cover text joining, malformed input, entities and
 * moving a document.
 */
#include "engine/formats/XmlDocument.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Covers the forms a feed mixes: a named and a numeric character reference, CDATA with markup
// inside, and an element with a namespace prefix.
constexpr std::string_view FEED = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0" xmlns:media="http://search.yahoo.com/mrss/">
  <channel>
    <title>League News</title>
    <item>
      <title>Rookie &amp; veteran</title>
      <link>https://news.example/1</link>
      <description><![CDATA[<p>Big <b>win</b></p>]]></description>
      <media:content url="https://img.example/1.jpg" medium="image"/>
    </item>
    <item>
      <title>Caf&#233; talk</title>
    </item>
  </channel>
</rss>)";

TEST(XmlDocumentTest, NavigatesAFeed) {
    XmlDocument doc = XmlDocument::Parse(FEED);
    ASSERT_TRUE(doc.IsValid()) << doc.Error();
    XmlElement rss = doc.Root();
    EXPECT_EQ(rss.Name(), "rss");
    EXPECT_EQ(rss.Attribute("version"), "2.0");
    XmlElement channel = rss.Child("channel");
    EXPECT_EQ(channel.Child("title").Text(), "League News");
    // One title and two items; the line breaks and indentation between them are not counted as
    // children.
    EXPECT_EQ(channel.Children().size(), 3u);

    auto items = channel.Children("item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Child("title").Text(), "Rookie & veteran");
    EXPECT_EQ(items[0].Child("description").Text(), "<p>Big <b>win</b></p>");
    // The prefix is part of the name as written; it is not resolved to its namespace.
    EXPECT_EQ(items[0].Child("media:content").Attribute("url"), "https://img.example/1.jpg");
    EXPECT_EQ(items[1].Child("title").Text(), "Caf\xc3\xa9 talk");
}

TEST(XmlDocumentTest, MissingPartsAreEmptyAndChainSafely) {
    XmlDocument doc = XmlDocument::Parse(FEED);
    XmlElement item = doc.Root().Child("channel").Child("item");
    EXPECT_FALSE(item.Child("enclosure").Exists());
    // An absent attribute is an empty optional, while absent text and names, as below, are empty
    // strings.
    EXPECT_EQ(item.Child("enclosure").Attribute("url"), std::nullopt);
    EXPECT_EQ(item.Attribute("missing"), std::nullopt);
    EXPECT_EQ(item.Child("nope").Child("deeper").Text(), "");
    EXPECT_EQ(item.Child("nope").Name(), "");
    EXPECT_TRUE(item.Child("nope").Children().empty());
}

TEST(XmlDocumentTest, TextJoinsTextAndCdataButNotChildElements) {
    // The pieces are "a < ", "b & c", ", " and "d". The word inside the child element is left out,
    // but the text after that element still belongs to the parent.
    XmlDocument doc = XmlDocument::Parse("<d>a &lt; <![CDATA[b & c]]>, <i>skip</i>d</d>");
    ASSERT_TRUE(doc.IsValid()) << doc.Error();
    EXPECT_EQ(doc.Root().Text(), "a < b & c, d");
}

TEST(XmlDocumentTest, MalformedTextIsAnErrorValue) {
    // A lone XML declaration is refused as well, since there is no root element after it.
    for (std::string_view text : {"", "   ", "not xml", "<rss>", "<a></b>", "<a b='1></a>", "<?xml version='1.0'?>",
                                  "<a><!-- unclosed </a>", "\xff\xfe\x00"}) {
        XmlDocument doc = XmlDocument::Parse(text);
        EXPECT_FALSE(doc.IsValid()) << text;
        EXPECT_NE(doc.Error(), "") << text;
        EXPECT_FALSE(doc.Root().Exists()) << text;
    }
}

TEST(XmlDocumentTest, DeclaredEntitiesAreNeverExpanded) {
    XmlDocument doc = XmlDocument::Parse(
        R"(<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/hostname"><!ENTITY y "boom">]><r>&x;&y;</r>)");
    ASSERT_TRUE(doc.IsValid()) << doc.Error();
    EXPECT_EQ(doc.Root().Text(), "&x;&y;");
}

TEST(XmlDocumentTest, MovedDocumentKeepsItsElements) {
    XmlDocument first = XmlDocument::Parse("<a><b>kept</b></a>");
    XmlDocument second = std::move(first);
    EXPECT_EQ(second.Root().Child("b").Text(), "kept");
    EXPECT_FALSE(first.IsValid());  // NOLINT: the moved-from state is defined
    EXPECT_FALSE(first.Root().Exists());
}

}  // namespace
}  // namespace engine
