/*
 * Turns the build's list of targets into lookups that say which target owns a path and which
 * targets it may use. Parse collects the direct links of the whole text first, then computes what
 * each target reaches, so a line may link a target listed further down. The queries only read the
 * finished maps.
 */
#include "layering/check/Layers.h"

#include <sstream>

namespace layering {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

}  // namespace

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
        // Missing columns become empty strings, so the reads of fields 1 to 3 stay in range.
        fields.resize(4);
        for (const std::string& folder : Split(fields[1], ',')) map._folderTargets[folder] = fields[0];
        links[fields[0]] = Split(fields[2], ',');
        if (!fields[3].empty()) map._archives[fields[0]] = fields[3];
    }
    for (const auto& [target, direct] : links) {
        std::set<std::string>& seen = map._reaches[target];
        // A target reaches itself, which lets its files include each other.
        seen.insert(target);
        std::vector<std::string> open = direct;
        while (!open.empty()) {
            const std::string next = open.back();
            open.pop_back();
            // The count test keeps links[next] from adding an entry during the loop over links.
            // The insert fails for a target already seen, so link cycles end.
            if (!links.count(next) || !seen.insert(next).second) continue;
            open.insert(open.end(), links[next].begin(), links[next].end());
        }
    }
    for (const auto& [target, direct] : links) {
        for (const std::string& link : direct) {
            if (links.count(link)) map._links[target].push_back(link);
        }
    }
    return map;
}

std::optional<std::string> LayerMap::TargetOf(const std::string& path) const {
    std::optional<std::string> found;
    std::size_t depth = 0;
    for (const auto& [folder, target] : _folderTargets) {
        // The slash test keeps "src/store" from claiming "src/storefront/a.h". For
        // "src/store/a.h", both "src" and "src/store" match, and the longer one wins.
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/' &&
            folder.size() >= depth) {
            found = target;
            depth = folder.size();
        }
    }
    return found;
}

bool LayerMap::MayInclude(const std::string& from, const std::string& to) const {
    auto reach = _reaches.find(from);
    return reach != _reaches.end() && reach->second.count(to) > 0;
}

bool LayerMap::MayUseFixturesOf(const std::string& from, const std::string& to) const {
    if (!Has(from) || !Has(to)) return false;
    const auto links = _links.find(to);
    if (links == _links.end()) return true;
    // Direct links are enough to test: a target that reaches a link also reaches everything below
    // that link.
    for (const std::string& link : links->second) {
        if (!MayInclude(from, link)) return false;
    }
    return true;
}

}  // namespace layering
