/*
 * Measures bracket depth in one flat pass over the raw text, so ParseJson and TryParseJson can
 * turn down deep nesting before the parser builds a value. The scan checks no other syntax; broken
 * text is left to the parser.
 */
#include "engine/formats/BoundedJson.h"

namespace engine {

std::optional<std::size_t> FindExcessNesting(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character cannot end the string
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limit) return i;
                break;
            case ']':
            case '}':
                // A stray closer must not take the depth below zero, or later openers would be
                // undercounted: "]][[" ends at 2, not 0.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

template nlohmann::json ParseJson<nlohmann::json>(std::string_view);
template nlohmann::ordered_json ParseJson<nlohmann::ordered_json>(std::string_view);
template nlohmann::json TryParseJson<nlohmann::json>(std::string_view);
template nlohmann::ordered_json TryParseJson<nlohmann::ordered_json>(std::string_view);

}  // namespace engine
