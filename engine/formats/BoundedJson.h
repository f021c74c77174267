#pragma once

#include "engine/formats/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The deepest nesting of arrays and objects accepted in text from outside (replies, payloads,
// stored files). A JSON value's copy, comparison and dump recurse once per level, so a deeper
// value could exhaust the stack long after it was parsed.
inline constexpr int MAX_JSON_DEPTH = 256;

// The byte offset at which an array or object first opens deeper than the limit; nothing when
// none does. Brackets inside strings do not count.
std::optional<std::size_t> FindExcessNesting(std::string_view text, int limit = MAX_JSON_DEPTH);

// Parses text from outside as Json::parse does; nesting past MAX_JSON_DEPTH throws the same
// parse_error as broken text, so callers handle both alike.
template <typename Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    if (const auto at = FindExcessNesting(text)) {
        throw Json::parse_error::create(101, *at + 1,
                                        "nesting deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels", nullptr);
    }
    return Json::parse(text);
}

// As ParseJson, but text that is not JSON or nests too deep gives a discarded value.
template <typename Json = nlohmann::json>
Json TryParseJson(std::string_view text) {
    if (FindExcessNesting(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

// Compiled once, in BoundedJson.cpp, for both value types.
extern template nlohmann::json ParseJson<nlohmann::json>(std::string_view);
extern template nlohmann::ordered_json ParseJson<nlohmann::ordered_json>(std::string_view);
extern template nlohmann::json TryParseJson<nlohmann::json>(std::string_view);
extern template nlohmann::ordered_json TryParseJson<nlohmann::ordered_json>(std::string_view);

}  // namespace engine
