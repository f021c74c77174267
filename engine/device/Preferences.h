#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// Key-value settings kept across runs in a JSON file. Save writes a temporary file beside it
// and renames it into place, so a crash leaves the old file or the new one, never half of
// either; unsaved changes are saved on destruction. A file that cannot be read as such a
// store is set aside as <file>.damaged and the store starts empty. Main thread only.
class Preferences {
public:
    explicit Preferences(std::string path);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The process-wide store, <persistent folder>/preferences.json; it follows the folder
    // when the app points that elsewhere, saving the store it leaves.
    static Preferences& Instance();

    // A key holding another type reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // False (logged, the changes kept for a later try) when the file cannot be written.
    bool Save();
    const std::string& path() const { return _path; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Set(const std::string& key, Value value);
    template <typename T>
    T Get(const std::string& key, T defaultValue) const;

    std::string _path;
    std::map<std::string, Value> _values;
    bool _dirty = false;
};

}  // namespace engine
