#pragma once

#include <string>
#include <vector>

namespace game {

// The readable content of an HTML page, as the in-app page view shows it: the text of its
// body with a line break per block, and the page's web links, which open in the browser.
struct PageText {
    struct Link {
        std::string label;
        std::string url;
    };
    std::string title;
    std::string text;
    std::vector<Link> links;  // http and https only, in page order, each address once

    static constexpr std::size_t MAX_LINKS = 8;
    // Text past this many characters is cut at a line; a page of a few kilobytes is usual.
    static constexpr std::size_t MAX_TEXT = 60000;

    static PageText FromHtml(const std::string& html);
};

}  // namespace game
