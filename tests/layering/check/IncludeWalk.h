#pragma once

#include "layering/check/CompileDatabase.h"
#include "layering/check/Crossing.h"
#include "layering/check/Layers.h"
#include "layering/check/SourceFiles.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace layering {

// Follows every include the compiler reads, unit by unit, and reports the ones the layers forbid:
// a file uses only files of its own target and of the targets it links; a test area
// (tests/<area>/) may use tests/common besides, and what tests/common pulls into an area's unit
// must be within that area's links too. An include through a macro is refused.
class IncludeWalk {
public:
    // top: the tree; binaryDir: the build folder (generated files: read, never a layer of
    // their own). roots: the tree's top folders holding code.
    IncludeWalk(const LayerMap& layers, SourceFiles& files, std::string top, std::string binaryDir,
                std::set<std::string> roots);

    // A unit of a target the map knows; units of other targets (precompiled-header owners,
    // benchmarks) are skipped.
    void WalkUnit(const CompileUnit& unit);
    // Every code file under the roots that no unit reached, with its target's flags (or the
    // top as the one include folder), so that nothing in the tree goes unread.
    void WalkRest();

    // Each crossing once, in file and line order.
    std::vector<Crossing> Crossings() const;
    // The project files read so far, relative to the top.
    const std::set<std::string>& Visited() const { return _visited; }

private:
    struct Context {
        std::string target;  // the unit's target
        const CompileUnit* unit = nullptr;
        std::string key;   // tells contexts apart in the visit memo
        std::string dirs;  // the include folders alone, for the resolution memo
    };

    // path relative to the top when it is a file of the tree (not of the build folder).
    std::optional<std::string> ProjectPath(const std::string& absolute) const;
    bool Generated(const std::string& absolute) const;
    std::optional<std::string> Resolve(const std::string& includer, const IncludeDirective& include,
                                       const Context& context);
    std::optional<std::string> Search(const std::string& includer, const IncludeDirective& include,
                                      const CompileUnit* unit);
    void Visit(const std::string& absolute, const Context& context);
    void Check(const std::string& shownPath, const std::optional<std::string>& from, const IncludeDirective& include,
               const std::optional<std::string>& resolved, const std::string& includerRelative, const Context& context);
    void Add(Crossing crossing);

    const LayerMap& _layers;
    SourceFiles& _files;
    std::string _top, _binaryDir;
    std::set<std::string> _roots;
    std::map<std::string, const CompileUnit*> _firstUnitOf;  // target -> a unit of it
    std::set<std::pair<std::string, std::string>> _seen;     // (file, context key)
    std::set<std::string> _visited;
    std::map<std::tuple<std::string, std::string, std::string, bool>, std::optional<std::string>> _resolved;
    std::map<std::tuple<std::string, int, std::string>, Crossing> _crossings;
};

}  // namespace layering
