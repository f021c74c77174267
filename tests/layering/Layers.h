#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace layering {

// The project's libraries as the build has them: each target, the folders it builds (relative to
// the tree's top, "src/store") and the targets it links. A file may include a file of its own
// target or of any target its target reaches through links; nothing else of the project.
class LayerMap {
public:
    // Reads the file the build writes: one line per target, "target<TAB>folders<TAB>links", the
    // folders and links separated by commas. Links that name no target of the file (system
    // libraries) are dropped. Nothing when a line has no target name.
    static std::optional<LayerMap> Parse(const std::string& text);

    // The target whose folder holds path (relative to the top), the deepest folder winning.
    std::optional<std::string> TargetOf(const std::string& path) const;
    // Whether a file of target from may include one of target to.
    bool MayInclude(const std::string& from, const std::string& to) const;

private:
    std::map<std::string, std::string> _folderTargets;      // folder -> target
    std::map<std::string, std::set<std::string>> _reaches;  // target -> itself and all it links
};

struct Violation {
    std::string file;
    int line = 0;
    std::string include;
    std::string from, to;
};

// The file an include names, as the compiler finds it, relative to top: a quoted include first
// beside the including file, then at the top (the project's include folder); an angle-bracket
// include at the top. Nothing for a file outside the tree (a library's header). An include that
// names a missing file under one of the tree's own folders still counts as that path.
std::optional<std::string> ResolveInclude(const std::filesystem::path& top, const std::string& includer,
                                          const std::string& include, bool quoted);

// The includes of text (the file at path, relative to top) that the layers forbid. A file of the
// tree that no target builds may include nothing of the project.
std::vector<Violation> CheckFile(const LayerMap& layers, const std::filesystem::path& top, const std::string& path,
                                 const std::string& text);

}  // namespace layering
