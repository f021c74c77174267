/*
 * Reads JSON leniently: a value that is missing or of another type comes back as an empty one, so
 * callers need no checks of their own.
 */
#include "devserver/http/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace devserver {

nlohmann::ordered_json ReadJsonObject(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a missing file's empty text parses to a discarded value, which is no
    // object either.
    auto data = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    return data.is_object() ? data : nlohmann::ordered_json::object();
}

nlohmann::ordered_json ListAt(const nlohmann::ordered_json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : nlohmann::ordered_json::array();
}

std::string TextAt(const nlohmann::ordered_json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A value of another type at key is overwritten. The reference points into object, whose members
// lie in a vector, so adding keys to object later can invalidate it.
nlohmann::ordered_json& ObjectAt(nlohmann::ordered_json& object, const char* key) {
    if (!object.contains(key) || !object[key].is_object()) object[key] = nlohmann::ordered_json::object();
    return object[key];
}

bool AllowedBy(const nlohmann::ordered_json& filter, const nlohmann::ordered_json& value) {
    if (!filter.is_array() || filter.empty()) return true;
    return std::find(filter.begin(), filter.end(), value) != filter.end();
}

}  // namespace devserver
