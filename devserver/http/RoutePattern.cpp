/*
 * Compiles a path pattern into segments once and compares request paths against it segment by
 * segment. Pattern and request must be split the same way, by SplitPath, for literals to compare
 * equal.
 */
#include "devserver/http/RoutePattern.h"

#include "devserver/http/UrlParts.h"

namespace devserver {

RoutePattern::RoutePattern(std::string_view pattern) {
    for (auto& text : SplitPath(pattern)) {
        auto name = ParamName(text);
        if (name) {
            _segments.push_back({std::string(*name), true});
            ++_paramCount;
        } else {
            _segments.push_back({std::move(text), false});
        }
    }
}

std::optional<std::map<std::string, std::string>> RoutePattern::Match(
    const std::vector<std::string>& segments) const {
    if (segments.size() != _segments.size()) return std::nullopt;
    std::map<std::string, std::string> params;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (_segments[i].isParam) {
            // A name used twice in one pattern keeps the value of its later segment.
            params[_segments[i].text] = segments[i];
        } else if (_segments[i].text != segments[i]) {
            return std::nullopt;
        }
    }
    return params;
}

std::optional<std::string_view> ParamName(std::string_view segment) {
    // At least one character must stand between the braces, so "{}" is a literal.
    if (segment.size() < 3 || segment.front() != '{' || segment.back() != '}') return std::nullopt;
    return segment.substr(1, segment.size() - 2);
}

}  // namespace devserver
