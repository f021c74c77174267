#include "layering/Layers.h"

#include <regex>
#include <sstream>

namespace layering {

namespace {

const std::vector<std::string> FEATURES = {"signin", "home",      "store",    "collection", "social",
                                           "market", "contest",   "minigames", "packwars",  "cardhunter"};

// Engine folders that build as one library.
const std::map<std::string, std::string> ENGINE_FOLDERS = {
    {"formats", "engine/formats"}, {"core", "engine/core"},   {"time", "engine/core"},
    {"tasks", "engine/core"},      {"scene", "engine/core"},  {"resources", "engine/core"},
    {"log", "engine/log"},         {"media", "engine/media"}, {"net", "engine/net"},
    {"device", "engine/device"},   {"ui", "engine/ui"},       {"anim", "engine/ui"},
    {"render", "engine/render"},   {"services", "engine/services"}, {"testing", "engine/testing"},
};

std::map<std::string, std::set<std::string>> BuildEdges() {
    std::map<std::string, std::set<std::string>> edges = {
        {"engine/log", {}},
        {"engine/formats", {}},
        {"engine/core", {"engine/formats", "engine/log"}},
        {"engine/media", {"engine/core", "engine/log"}},
        {"engine/net", {"engine/formats", "engine/log"}},
        {"engine/device", {"engine/media"}},
        {"engine/ui", {"engine/device"}},
        {"engine/render", {"engine/ui"}},
        {"engine/services", {"engine/core"}},
        {"engine/testing", {"engine/render", "engine/net", "engine/services"}},
        // The system sees the whole engine but its harness.
        {"base", {"engine/render", "engine/net", "engine/services"}},
        {"platform", {"base"}},
        {"model", {"base"}},
        {"net", {"model", "platform"}},
        {"ui", {"model", "platform"}},
        {"core", {"net", "ui"}},
        {"content", {}},
    };
    for (const std::string& feature : FEATURES) {
        edges[feature] = {"core"};
        edges["content"].insert(feature);
    }
    return edges;
}

void Reach(const std::string& layer, std::set<std::string>& seen) {
    const auto& edges = AllowedEdges();
    auto found = edges.find(layer);
    if (found == edges.end()) return;
    for (const std::string& below : found->second) {
        if (seen.insert(below).second) Reach(below, seen);
    }
}

}  // namespace

const std::map<std::string, std::set<std::string>>& AllowedEdges() {
    static const auto edges = BuildEdges();
    return edges;
}

std::optional<std::string> LayerOf(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '/');) parts.push_back(part);
    if (parts.size() < 2) return std::nullopt;
    if (parts[0] == "engine") {
        if (parts.size() < 3) return std::nullopt;
        auto folder = ENGINE_FOLDERS.find(parts[1]);
        if (folder == ENGINE_FOLDERS.end()) return "engine/" + parts[1];  // a folder the table lacks
        return folder->second;
    }
    if (parts[0] != "src") return std::nullopt;
    if (parts.size() == 2) return "content";
    return parts[1];
}

bool MayInclude(const std::string& from, const std::string& to) {
    if (from == to) return true;
    std::set<std::string> reachable;
    Reach(from, reachable);
    return reachable.count(to) > 0;
}

std::vector<Violation> CheckFile(const std::string& path, const std::string& text) {
    static const std::regex INCLUDE(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Violation> found;
    const auto from = LayerOf(path);
    if (!from) return found;
    std::stringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, INCLUDE)) continue;
        const std::string include = match[1];
        const auto to = LayerOf(include);
        if (!to || MayInclude(*from, *to)) continue;
        found.push_back({path, number, include, *from, *to});
    }
    return found;
}

}  // namespace layering
