/*
 * Turns the build's list of targets into a map of which target may include which, then holds a
 * source text against it. Parsing takes two passes, since a target's reach can be followed only
 * once the links of all lines are known. CheckFile resolves each include line to a path in the
 * tree, finds the targets of both ends by folder and records a violation unless the first reaches
 * the second. Folders are matched as text, so paths must stay relative to the top, with forward
 * slashes.
 */
#include "layering/Layers.h"

#include <regex>
#include <sstream>

namespace layering {

namespace fs = std::filesystem;

namespace {

// The tree's own top folders: an include starting with one of them is a project file.
const std::set<std::string> PROJECT_ROOTS = {"src", "engine", "app", "devserver", "tests"};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// The path without "." and ".." steps, or nothing when it climbs out of the top.
std::optional<std::string> Normal(const fs::path& path) {
    const std::string text = path.lexically_normal().generic_string();
    if (text.empty() || text == "." || text.rfind("..", 0) == 0 || path.is_absolute()) return std::nullopt;
    return text;
}

bool UnderProjectRoot(const std::string& path) {
    const auto slash = path.find('/');
    return slash != std::string::npos && PROJECT_ROOTS.count(path.substr(0, slash)) > 0;
}

}  // namespace

// A folder listed twice belongs to the later line's target. A target listed twice keeps the
// folders of both lines but only the later links.
std::optional<LayerMap> LayerMap::Parse(const std::string& text) {
    std::map<std::string, std::vector<std::string>> links;
    LayerMap map;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::stringstream columns(line);
        for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
        if (fields.empty() || fields[0].empty()) return std::nullopt;
        // A line may end early: a name, a tab and "src/core" give two fields. The padding keeps
        // the reads of fields[1] and fields[2] within bounds.
        fields.resize(3);
        for (const std::string& folder : Split(fields[1], ',')) map._folderTargets[folder] = fields[0];
        links[fields[0]] = Split(fields[2], ',');
    }
    for (const auto& [target, direct] : links) {
        std::set<std::string>& seen = map._reaches[target];
        seen.insert(target);
        std::vector<std::string> open = direct;
        while (!open.empty()) {
            const std::string next = open.back();
            open.pop_back();
            // The failed insert ends cycles and skips targets already reached. If home links store
            // and store links core, home's set grows from home alone to home and store, then to
            // all three.
            if (!links.count(next) || !seen.insert(next).second) continue;
            open.insert(open.end(), links[next].begin(), links[next].end());
        }
    }
    return map;
}

std::optional<std::string> LayerMap::TargetOf(const std::string& path) const {
    std::optional<std::string> found;
    std::size_t depth = 0;
    for (const auto& [folder, target] : _folderTargets) {
        // The slash after the folder keeps "src/store" from claiming "src/storefront/A.h". A path
        // equal to the folder itself has no target.
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/' &&
            folder.size() >= depth) {
            found = target;
            depth = folder.size();
        }
    }
    return found;
}

bool LayerMap::MayInclude(const std::string& from, const std::string& to) const {
    // A target the map does not know may include nothing, not even its own files.
    auto reach = _reaches.find(from);
    return reach != _reaches.end() && reach->second.count(to) > 0;
}

std::optional<std::string> ResolveInclude(const fs::path& top, const std::string& includer, const std::string& include,
                                          bool quoted) {
    std::vector<fs::path> candidates;
    if (quoted) candidates.push_back(fs::path(includer).parent_path() / include);
    candidates.push_back(fs::path(include));
    for (const fs::path& candidate : candidates) {
        const auto normal = Normal(candidate);
        if (normal && fs::is_regular_file(top / *normal)) return normal;
    }
    // No file was found, so the first folder decides: "src/store/Gone.h" is still returned, while
    // "gtest/gtest.h" is taken for a library's header.
    const auto normal = Normal(include);
    if (normal && UnderProjectRoot(*normal)) return normal;
    return std::nullopt;
}

std::vector<Violation> CheckFile(const LayerMap& layers, const fs::path& top, const std::string& path,
                                 const std::string& text) {
    static const std::regex INCLUDE(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Violation> found;
    const auto from = layers.TargetOf(path);
    std::stringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, INCLUDE)) continue;
        const std::string include = match[2];
        const auto file = ResolveInclude(top, path, include, match[1] == "\"");
        if (!file) continue;
        const auto to = layers.TargetOf(*file);
        // Both ends need a target before the layers are asked; if either has none, the include is
        // reported.
        if (from && to && layers.MayInclude(*from, *to)) continue;
        found.push_back({path, number, include, from.value_or("(no target)"), to.value_or("(no target)")});
    }
    return found;
}

}  // namespace layering
