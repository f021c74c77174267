#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace devserver {

// The JSON object a sample-data file holds; an empty object when it is missing or not one.
nlohmann::ordered_json ReadJsonObject(const std::filesystem::path& file);
// The list at key, empty when there is none.
nlohmann::ordered_json ListAt(const nlohmann::ordered_json& object, const char* key);

}  // namespace devserver
