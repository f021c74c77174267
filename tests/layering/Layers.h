#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace layering {

// The picture of the architecture: each layer and the layers directly beneath it. A file may
// include its own layer and anything reachable downward from it; nothing else.
const std::map<std::string, std::set<std::string>>& AllowedEdges();

// The layer a source path (relative to the tree's top, "src/core/hub/GameManager.h") lives in,
// or nothing for a path outside engine/ and src/.
std::optional<std::string> LayerOf(const std::string& path);

// Whether a file of layer from may include one of layer to.
bool MayInclude(const std::string& from, const std::string& to);

struct Violation {
    std::string file;
    int line = 0;
    std::string include;
    std::string from, to;
};

// The includes of text (a file at path) that break the table.
std::vector<Violation> CheckFile(const std::string& path, const std::string& text);

}  // namespace layering
