/*
 * Reads sample data leniently: input that is missing or of the wrong type yields an empty
 * container, not an error.
 */
#include "devserver/JsonFile.h"

#include <fstream>
#include <sstream>

namespace devserver {

nlohmann::ordered_json ReadJsonObject(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A missing file leaves the text empty, which parses to a discarded value here, not an
    // exception.
    auto data = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    return data.is_object() ? data : nlohmann::ordered_json::object();
}

nlohmann::ordered_json ListAt(const nlohmann::ordered_json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : nlohmann::ordered_json::array();
}

}  // namespace devserver
