#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace devserver {

// The JSON object a sample-data file holds; an empty object when it is missing or not one.
nlohmann::ordered_json ReadJsonObject(const std::filesystem::path& file);
// The list at key, empty when there is none.
nlohmann::ordered_json ListAt(const nlohmann::ordered_json& object, const char* key);
// The text at key, empty when there is none.
std::string TextAt(const nlohmann::ordered_json& object, const char* key);
// The object at key, made empty first when there is none.
nlohmann::ordered_json& ObjectAt(nlohmann::ordered_json& object, const char* key);
// True when filter, a list of wanted values, is empty or missing, or holds value.
bool AllowedBy(const nlohmann::ordered_json& filter, const nlohmann::ordered_json& value);

}  // namespace devserver
