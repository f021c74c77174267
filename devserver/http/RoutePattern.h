#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// A path pattern such as "/api/v1/cards/{id}": literal segments, and {name} segments that match
// any one segment of a request path.
class RoutePattern {
public:
    explicit RoutePattern(std::string_view pattern);

    // The {name} values when the request's decoded segments match, else nothing.
    std::optional<std::map<std::string, std::string>> Match(const std::vector<std::string>& segments) const;
    // How many {name} segments the pattern has; among patterns that match, fewer wins.
    int ParamCount() const { return _paramCount; }

private:
    struct Segment {
        std::string text;  // the literal, or the parameter's name
        bool isParam = false;
    };
    std::vector<Segment> _segments;
    int _paramCount = 0;
};

// The name inside a "{name}" segment, or nothing for a literal segment.
std::optional<std::string_view> ParamName(std::string_view segment);

}  // namespace devserver
