/*
 * Turns the text of an RSS document into a channel and its articles. Parse checks the root and the
 * required channel elements first and then reads each item through ReadItem, which also picks an
 * image address out of the description. Missing article elements are tolerated, while a missing
 * channel element rejects the whole document.
 */
#include "src/social/news/RssParser.h"

#include "engine/formats/Regex.h"
#include "engine/formats/XmlDocument.h"
#include "engine/formats/XmlElement.h"

namespace game {

namespace {

// The last child of that name, as the feed's readers take it.
engine::XmlElement LastChild(const engine::XmlElement& parent, std::string_view name) {
    const auto children = parent.Children(name);
    return children.empty() ? engine::XmlElement() : children.back();
}

// Keeps a missing element (nullopt) apart from one that is present but empty.
std::optional<std::string> TextOf(const engine::XmlElement& parent, std::string_view name) {
    const engine::XmlElement child = parent.Child(name);
    if (!child.Exists()) return std::nullopt;
    return child.Text();
}

RssParser::items ReadItem(const engine::XmlElement& node) {
    RssParser::items item;
    item.title = TextOf(node, "title");
    item.link = TextOf(node, "link");
    item.category = TextOf(node, "category");
    item.creator = TextOf(node, "dc:creator");
    item.guid = TextOf(node, "guid");
    item.pubDate = TextOf(node, "pubDate");
    item.description = TextOf(node, "description");
    // Without a description matchString stays nullopt; a description without an image gives "".
    if (item.description) item.matchString = RssParser::FirstImageAddress(*item.description);
    return item;
}

}  // namespace

std::string RssParser::FirstImageAddress(const std::string& html) {
    // Case is ignored and either kind of quote is accepted, so an IMG tag with src='x.png' yields
    // x.png; an unquoted address does not match. Being static, the pattern is built once.
    static const engine::Regex image(R"((?i)<img.+?src=["'](.+?)["'].*?>)");
    const auto match = image.Match(html);
    if (!match || match->groups.size() < 2 || !match->groups[1].success) return "";
    return match->groups[1].value;
}

std::optional<RssParser> RssParser::Parse(std::string_view text) {
    const engine::XmlDocument document = engine::XmlDocument::Parse(text);
    if (!document.IsValid()) return std::nullopt;
    const engine::XmlElement rss = document.Root();
    // An Atom document, whose root is "feed", is turned away here.
    if (rss.Name() != "rss") return std::nullopt;
    const engine::XmlElement channel = LastChild(rss, "channel");
    const auto title = TextOf(channel, "title");
    const auto link = TextOf(channel, "link");
    const auto description = TextOf(channel, "description");
    if (!title || !link || !description) return std::nullopt;
    RssParser feed;
    feed.channels.title = *title;
    feed.channels.link = *link;
    feed.channels.description = *description;
    feed.channels.lastBuildDate = TextOf(channel, "lastBuildDate").value_or("");
    // A channel without items is still a valid feed with an empty list.
    for (const engine::XmlElement& node : channel.Children("item")) feed.channels.item.push_back(ReadItem(node));
    return feed;
}

}  // namespace game
