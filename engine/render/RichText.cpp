#include "engine/render/RichText.h"

#include "engine/formats/HtmlColour.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> ParseSize(std::string_view value) {
    value = Unquoted(value);
    int size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size < 1) return std::nullopt;
    return std::min(size, MAX_FONT_SIZE);
}

// Applies one tag body (between '<' and '>') to the stack of styles; tag names in any case.
void ApplyTag(std::string_view tag, std::vector<TextStyle>& stack, std::vector<char>& kinds) {
    const std::string name = Text::LowerTagName(tag);
    const std::string_view body = name;
    if (!body.empty() && body.front() == '/') {
        const char kind = body.size() > 1 ? body[1] : 0;  // 'b', 'i', 's'ize or 'c'olor
        for (std::size_t i = kinds.size(); i-- > 0;) {
            if (kinds[i] != kind) continue;
            // Closes the innermost open tag of that kind and whatever was opened inside it.
            kinds.resize(i);
            stack.resize(i + 1);
            return;
        }
        return;
    }
    TextStyle next = stack.back();
    char kind = 0;
    if (body == "b") {
        next.bold = true;
        kind = 'b';
    } else if (body == "i") {
        next.italic = true;
        kind = 'i';
    } else if (body.starts_with("size=")) {
        if (auto size = ParseSize(body.substr(5))) next.size = *size;
        kind = 's';
    } else if (body.starts_with("color=")) {
        if (auto c = ParseHtmlColour(Unquoted(body.substr(6)))) next.color = Color::FromBytes(c->r, c->g, c->b, c->a);
        kind = 'c';
    }
    stack.push_back(next);
    kinds.push_back(kind);
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), style});
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
    TextStyle first = base;
    first.size = std::clamp(first.size, 1, MAX_FONT_SIZE);
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, text, first);
        return runs;
    }
    std::vector<TextStyle> stack{first};
    std::vector<char> kinds;  // the kind of each open tag; stack has one more entry
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // A tag body holds no '<': jumping to the next one keeps the scan linear.
        const std::size_t next = text.find_first_of("<>", i + 1);
        if (next == std::string_view::npos) break;
        if (text[next] == '<') {
            i = next;
            continue;
        }
        // A tag is what Text strips, so the drawn text matches its VisibleText.
        const std::string_view rest = text.substr(i);
        const std::size_t close = next - i;
        if (!Text::StripRichText(rest.substr(0, close + 1)).empty()) {
            i = next;
            continue;
        }
        Append(runs, text.substr(plainStart, i - plainStart), stack.back());
        ApplyTag(rest.substr(1, close - 1), stack, kinds);
        i += close + 1;
        plainStart = i;
    }
    Append(runs, text.substr(plainStart), stack.back());
    return runs;
}

}  // namespace engine
