#pragma once

#include "engine/formats/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// The JSON mapping of the plain records exchanged with the servers and stored in files.
// Reading is lenient: unknown keys are ignored, missing or null keys keep the record's
// defaults, a whole number may come as digits in a text and a text as a whole number. Anything
// else of the wrong kind throws, which the callers turn into a parse failure; so does a number
// that does not fit its member. Writing follows the order of the members as listed.
namespace game::detail {

using Json = nlohmann::ordered_json;

[[noreturn]] inline void WrongType(const char* key) {
    throw std::invalid_argument(std::string("wrong type for \"") + key + "\"");
}

// Whole numbers, checked to fit the member: a reply must never make a conversion overflow.
template <typename T>
T ReadInteger(const Json& value, const char* key) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) WrongType(key);
        return static_cast<T>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(Limits::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))) {
            WrongType(key);
        }
        return static_cast<T>(v);
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // The bounds are powers of two, exact in a double.
        const double upper = std::ldexp(1.0, Limits::digits);
        const double lower = Limits::is_signed ? -upper : 0.0;
        if (!std::isfinite(v) || v != std::trunc(v) || v < lower || v >= upper) WrongType(key);
        return static_cast<T>(v);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::size_t used = 0;
        long long v = 0;
        try {
            v = std::stoll(text, &used, 10);
        } catch (const std::exception&) {
            WrongType(key);
        }
        if (used != text.size() || v < static_cast<long long>(Limits::min()) ||
            (v > 0 && static_cast<unsigned long long>(v) > static_cast<unsigned long long>(Limits::max()))) {
            WrongType(key);
        }
        return static_cast<T>(v);
    }
    WrongType(key);
}

template <typename T>
void ReadValue(const Json& value, const char* key, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) WrongType(key);
        field = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        field = ReadInteger<T>(value, key);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) WrongType(key);
        field = value.get<T>();
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(value, key));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) {
            field = value.get<std::string>();
        } else if (value.is_number_integer()) {
            field = value.dump();
        } else {
            WrongType(key);
        }
    } else {
        from_json(value, field);
    }
}

template <typename T>
void ReadValue(const Json& value, const char* key, std::vector<T>& field) {
    if (!value.is_array()) WrongType(key);
    std::vector<T> items;
    items.reserve(value.size());
    for (const Json& item : value) {
        T element{};
        if (!item.is_null()) ReadValue(item, key, element);
        items.push_back(std::move(element));
    }
    field = std::move(items);
}

template <typename T>
void ReadValue(const Json& value, const char* key, std::optional<T>& field) {
    T inner{};
    ReadValue(value, key, inner);
    field = std::move(inner);
}

template <typename T>
void ReadField(const Json& object, const char* key, T& field) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    ReadValue(*it, key, field);
}

template <typename T>
void WriteField(Json& object, const char* key, const T& field) {
    if constexpr (std::is_enum_v<T>) {
        object[key] = static_cast<std::underlying_type_t<T>>(field);
    } else {
        object[key] = field;
    }
}

template <typename T>
void WriteField(Json& object, const char* key, const std::optional<T>& field) {
    if (field) {
        WriteField(object, key, *field);
    } else {
        object[key] = nullptr;
    }
}

inline void RequireObject(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("a record must be a JSON object");
}

}  // namespace game::detail

#define HUDDLE_JSON_READ_FIELD(member) ::game::detail::ReadField(nlohmann_json_j, #member, nlohmann_json_t.member);
#define HUDDLE_JSON_WRITE_FIELD(member) ::game::detail::WriteField(nlohmann_json_j, #member, nlohmann_json_t.member);

// Declares the JSON mapping of a record, its members being the JSON keys (in namespace game).
#define JSON_RECORD(Type, ...)                                                                        \
    inline void to_json(::game::detail::Json& nlohmann_json_j, const Type& nlohmann_json_t) {         \
        nlohmann_json_j = ::game::detail::Json::object();                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HUDDLE_JSON_WRITE_FIELD, __VA_ARGS__))               \
    }                                                                                                 \
    inline void from_json(const ::game::detail::Json& nlohmann_json_j, Type& nlohmann_json_t) {       \
        ::game::detail::RequireObject(nlohmann_json_j);                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HUDDLE_JSON_READ_FIELD, __VA_ARGS__))                \
    }

namespace game {

// Parses a JSON text as a record; throws on text that is not JSON or does not fit the record.
template <typename T>
T ParseRecord(const std::string& text) {
    T record{};
    from_json(engine::ParseJson<detail::Json>(text), record);
    return record;
}

// Parses a JSON text as a record; nothing when it does not fit.
template <typename T>
std::optional<T> TryParseRecord(const std::string& text) {
    try {
        return ParseRecord<T>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The compact JSON text of a record; invalid UTF-8 in a text is replaced, never thrown on.
template <typename T>
std::string ToJsonText(const T& record) {
    detail::Json json;
    to_json(json, record);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace game
