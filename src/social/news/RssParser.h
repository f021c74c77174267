#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One RSS 2.0 feed document: its channel and the channel's articles in document order.
class RssParser {
public:
    // One article; a field is empty (nullopt) when its element is missing.
    struct items {
        std::optional<std::string> title;
        std::optional<std::string> category;
        std::optional<std::string> creator;  // "dc:creator"
        std::optional<std::string> guid;
        std::optional<std::string> link;
        std::optional<std::string> pubDate;
        std::optional<std::string> description;
        // The address of the first image of the description ("" when it has none).
        std::optional<std::string> matchString;
    };
    struct channel {
        std::string title;
        std::string link;
        std::string description;
        std::string docs;
        std::string managingEditor;
        std::string webMaster;
        std::string lastBuildDate;
        std::vector<items> item;
    };

    // Nothing unless the text is a document whose "rss" root holds a "channel" with
    // "title", "link" and "description".
    static std::optional<RssParser> Parse(std::string_view text);
    // The address of the first <img ... src="..."> of an HTML text, "" when there is none.
    static std::string FirstImageAddress(const std::string& html);

    channel channels;
};

}  // namespace game
