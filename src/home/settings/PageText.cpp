/*
 * Turns HTML into plain text in one pass, without building a tree. Tags steer the pass: they
 * switch between title and body, open and close links, break lines or start a skipped stretch. The
 * characters between them are decoded by Entity and folded by Append into the title or the body,
 * and into the link's label as well while a link is open. Trimming and the length limit come last,
 * on the finished text.
 */
#include "src/home/settings/PageText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace game {

namespace {

// Works byte for byte, so a position in the lowered copy is the same position in the original;
// Attribute relies on that.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The tag's name, lower case, with a leading '/' for a closing tag.
std::string TagName(std::string_view tag) {
    // A slash counts only as the first character: "br/" gives "br" and "/P class" gives "/p". A
    // tag that starts with '!' gives an empty name, which matches no case in FromHtml.
    std::size_t end = 0;
    while (end < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[end])) || (end == 0 && tag[end] == '/'))) ++end;
    return Lower(tag.substr(0, end));
}

// The value of attribute name inside a tag, quoted or not; empty when absent.
std::string Attribute(std::string_view tag, std::string_view name) {
    const std::string lower = Lower(tag);
    for (std::size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
        // The name must follow white space, so href isn't taken from data-href; the search goes on
        // to the next match.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(lower[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size()) return "";
        const char quote = tag[i];
        if (quote == '"' || quote == '\'') {
            // Without a closing quote the value runs to the end of the tag.
            const std::size_t close = tag.find(quote, i + 1);
            return std::string(tag.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
        }
        std::size_t end = i;
        while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end]))) ++end;
        return std::string(tag.substr(i, end - i));
    }
    return "";
}

bool IsBlock(const std::string& name) {
    static const std::array<std::string_view, 16> blocks = {"p", "/p", "br", "div", "/div", "li", "h1", "/h1",
                                                            "h2", "/h2", "h3", "/h3", "tr", "ul", "/ul", "/li"};
    return std::find(blocks.begin(), blocks.end(), name) != blocks.end();
}

// Decodes the entity at text[at] ('&'), appending it to out; answers the characters it used.
std::size_t Entity(std::string_view text, std::size_t at, std::string& out) {
    static const std::array<std::pair<std::string_view, std::string_view>, 7> named = {
        {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}}};
    // One entity is decoded per call and the caller moves past it, so an escaped ampersand
    // followed by "lt;" stays as text and isn't decoded a second time. An unknown entity keeps its
    // '&', and its other characters follow as ordinary text.
    for (const auto& [entity, value] : named) {
        if (text.substr(at, entity.size()) == entity) {
            out += value;
            return entity.size();
        }
    }
    out += '&';
    return 1;
}

// Adds c, folding runs of white space into one space and dropping spaces at a line start.
void Append(std::string& out, char c) {
    if (std::isspace(static_cast<unsigned char>(c))) {
        if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
        return;
    }
    out += c;
}

// Adds no break at the very start or after another break, so the end of one paragraph and the
// start of the next give a single new line.
void LineBreak(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty() && out.back() != '\n') out += '\n';
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = Lower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

PageText PageText::FromHtml(const std::string& html) {
    PageText page;
    std::string out, title, linkText;
    std::string skipUntil;  // the closing tag that ends a script, style or head
    std::string href;
    bool inTitle = false, inLink = false;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const std::size_t close = html.find('>', i);
            const std::string_view tag = std::string_view(html).substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            // An unclosed '<' takes the rest of the page as its tag, which still moves i on and
            // ends the loop.
            i = close == std::string::npos ? html.size() : close + 1;
            const std::string name = TagName(tag);
            if (!skipUntil.empty()) {
                if (name == skipUntil) skipUntil.clear();
                continue;
            }
            if (name == "script" || name == "style") skipUntil = "/" + name;
            else if (name == "title") inTitle = true;
            else if (name == "/title") inTitle = false;
            else if (name == "a") { inLink = true; href = Attribute(tag, "href"); linkText.clear(); }
            else if (name == "/a" && inLink) {
                inLink = false;
                // The first link to an address wins, and a relative address gets no button. The
                // words of a link left out here are still in the body text.
                const bool known = std::any_of(page.links.begin(), page.links.end(), [&](const Link& l) { return l.url == href; });
                if (IsWebAddress(href) && !known && page.links.size() < MAX_LINKS)
                    page.links.push_back({Trimmed(linkText).empty() ? href : Trimmed(linkText), href});
            } else if (IsBlock(name)) LineBreak(out);
            continue;
        }
        std::string piece;
        i += html[i] == '&' ? Entity(html, i, piece) : (piece = html[i], 1);
        if (!skipUntil.empty()) continue;
        std::string& target = inTitle ? title : out;
        for (char c : piece) {
            Append(target, c);
            if (inLink) Append(linkText, c);
        }
    }
    page.title = Trimmed(title);
    page.text = Trimmed(out);
    if (page.text.size() > MAX_TEXT) {
        // The last line break at or before the limit is the cut. With none, the cut is at 60000
        // and steps back over UTF-8 continuation bytes: a three-byte character starting at 59999
        // would be split there, so at becomes 59999 and the whole character goes.
        const std::size_t cut = page.text.rfind('\n', MAX_TEXT);
        std::size_t at = cut == std::string::npos || cut == 0 ? MAX_TEXT : cut;
        while (at > 0 && (static_cast<unsigned char>(page.text[at]) & 0xC0) == 0x80) --at;  // not inside a character
        page.text.resize(at);
    }
    return page;
}

}  // namespace game
