/*
 * Caches file texts, scans and existence tests for the life of the object. Returned pointers stay
 * valid as entries are added, since map nodes do not move and nothing is erased. There is no
 * locking.
 */
#include "layering/check/SourceFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace layering {

const std::string* SourceFiles::Text(const std::string& path) {
    auto found = _texts.find(path);
    if (found == _texts.end()) {
        std::unique_ptr<std::string> text;
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream buffer;
            buffer << in.rdbuf();
            text = std::make_unique<std::string>(buffer.str());
        }
        // A failed read is stored as null too, so it is not tried again.
        found = _texts.emplace(path, std::move(text)).first;
    }
    return found->second.get();
}

const ScannedSource* SourceFiles::Scan(const std::string& path, const std::map<std::string, std::string>& defines) {
    std::string key;
    // Values are part of the key, so A=1 and A=2 get separate scans of the same file.
    for (const auto& [name, value] : defines) key += name + "=" + value + "\n";
    const auto slot = std::make_pair(path, key);
    if (auto found = _scans.find(slot); found != _scans.end()) return &found->second;
    const std::string* text = Text(path);
    if (!text) return nullptr;
    return &_scans.emplace(slot, ScanSource(*text, defines)).first->second;
}

bool SourceFiles::Exists(const std::string& path) {
    auto found = _exists.find(path);
    if (found == _exists.end()) {
        // With the error code, a path that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        found = _exists.emplace(path, std::filesystem::is_regular_file(path, error)).first;
    }
    return found->second;
}

}  // namespace layering
