#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace layering {

// The project's libraries as the build has them: each target, the folders it builds (relative to
// the tree's top, "src/store"), the targets it links and, for a static library, its archive. A
// file may use a file of its own target or of any target its target reaches through links;
// nothing else of the project.
class LayerMap {
public:
    // Reads the file the build writes: one line per target, "target<TAB>folders<TAB>links" and
    // optionally "<TAB>archive", the folders and links separated by commas. Links that name no
    // target of the file (system libraries) are dropped. Nothing when a line has no target name.
    static std::optional<LayerMap> Parse(const std::string& text);

    // The target whose folder holds path (relative to the top), the deepest folder winning.
    std::optional<std::string> TargetOf(const std::string& path) const;
    // Whether a file of target from may use one of target to.
    bool MayInclude(const std::string& from, const std::string& to) const;
    // Whether a test area's file may use a fixture of another area: when from reaches every
    // target the other area links (its feature is from's own or below it).
    bool MayUseFixturesOf(const std::string& from, const std::string& to) const;
    bool Has(const std::string& target) const { return _reaches.count(target) > 0; }
    // Every target with an archive, and the archive's path.
    const std::map<std::string, std::string>& Archives() const { return _archives; }

private:
    std::map<std::string, std::string> _folderTargets;      // folder -> target
    std::map<std::string, std::set<std::string>> _reaches;  // target -> itself and all it links
    std::map<std::string, std::string> _archives;           // target -> its static library
    std::map<std::string, std::vector<std::string>> _links;  // target -> the targets it links
};

}  // namespace layering
