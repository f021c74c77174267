/*
 * Keeps typed settings in memory and mirrors them to a JSON file. The constructor loads the file,
 * setters and deletions change the map and mark it dirty, and Save writes the whole map only when
 * it is dirty. Loading does not mark it dirty, so entries it drops stay in the file until a later
 * change is saved.
 */
#include "engine/device/Preferences.h"

#include "engine/device/AtomicFile.h"
#include "engine/device/DeviceFolders.h"
#include "engine/formats/BoundedJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

// Far beyond any real store; a bigger file is not ours.
constexpr std::uintmax_t MAX_FILE_BYTES = 16 * 1024 * 1024;

// Moves an unusable file out of the way so that a later Save does not replace it; if the rename
// fails, the file stays where it is and only the log tells.
void SetAside(const std::string& path, const char* why) {
    const std::string aside = path + ".damaged";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error)
        fmt::print(stderr, "preferences: {} is {} and cannot be set aside: {}\n", path, why, error.message());
    else
        fmt::print(stderr, "preferences: {} is {}; set aside as {}\n", path, why, aside);
}

std::optional<float> AsFloat(double value) {
    // Converting a finite double beyond float's range is undefined in C++, so 1e300 gives nothing
    // and Load drops that key.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

Preferences::Preferences(std::string path) : _path(std::move(path)) { Load(); }

Preferences::~Preferences() {
    // Building the JSON text can throw, and an exception leaving a destructor would end the
    // program.
    try {
        Save();
    } catch (...) {
        fmt::print(stderr, "preferences: could not save {} on exit\n", _path);
    }
}

Preferences& Preferences::Instance() {
    static std::unique_ptr<Preferences> instance;
    const std::string path = DeviceFolders::Persistent() + "/preferences.json";
    // A changed folder replaces the store: the new one loads first, then the old one is destroyed
    // and saves itself. References obtained before the change are then invalid, so call Instance
    // again rather than keep one.
    if (!instance || instance->path() != path) instance = std::make_unique<Preferences>(path);
    return *instance;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float Preferences::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

bool Preferences::HasKey(const std::string& key) const { return _values.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing and causes no write.
    if (_values.erase(key) > 0) _dirty = true;
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

bool Preferences::Save() {
    if (!_dirty) return true;
    nlohmann::json root = nlohmann::json::object();
    // Each value is written with its own JSON type. A whole float such as 2 is written as 2.0, so
    // Load reads it back as a float and not an int.
    for (const auto& entry : _values) std::visit([&](const auto& v) { root[entry.first] = v; }, entry.second);
    // Text that is not UTF-8 cannot be stored in JSON; its bad bytes become U+FFFD.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (auto error = WriteFileAtomically(_path, text)) {
        fmt::print(stderr, "preferences: cannot save {}: {}\n", _path, *error);
        return false;
    }
    // Cleared only after a successful write; a failure leaves the changes marked for the next
    // Save.
    _dirty = false;
    return true;
}

void Preferences::Load() {
    std::error_code error;
    // A missing file is the normal first run: the store starts empty and nothing is set aside.
    if (!std::filesystem::exists(_path, error)) return;
    const auto size = std::filesystem::file_size(_path, error);
    // The size is checked before reading, so an oversized file never reaches memory.
    if (error || size > MAX_FILE_BYTES) return SetAside(_path, "too large or unreadable");
    std::ifstream in(_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return SetAside(_path, "unreadable");
    const auto root = TryParseJson(text.str());
    if (root.is_discarded() || !root.is_object()) return SetAside(_path, "damaged");

    for (const auto& [key, value] : root.items()) {
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            // Unsigned values are tested in their own type first: 18446744073709551615 turns into
            // -1 as a signed 64-bit number and would pass the range test below.
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max()) continue;
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) continue;
            _values[key] = static_cast<int>(number);
        } else if (value.is_number_float()) {
            if (auto number = AsFloat(value.get<double>())) _values[key] = *number;
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        }
        // Other types were never written by us; they are dropped, as the keys of a damaged file.
    }
}

void Preferences::Set(const std::string& key, Value value) {
    // Replaces any earlier value, even one of another type.
    _values[key] = std::move(value);
    _dirty = true;
}

template <typename T>
T Preferences::Get(const std::string& key, T defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // No conversion between types: a key stored as int 3 read through GetFloat gives the caller's
    // default, not 3.0.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

}  // namespace engine
