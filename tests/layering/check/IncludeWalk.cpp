/*
 * Follows includes from the build's compile units through the tree and collects those that cross a
 * layer or name their file through a macro. WalkUnit starts at a unit with that unit's flags;
 * WalkRest then takes the code files no unit reached, borrowing the flags of their target's first
 * unit, so it must run after the units. Both go through Visit, which scans a file, resolves its
 * includes, checks each one and descends into it. Absolute normalized paths are used for walking,
 * paths relative to the top for layers and reports.
 */
#include "layering/check/IncludeWalk.h"

#include <filesystem>

namespace layering {

namespace fs = std::filesystem;

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool IsCodeFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc" || extension == ".inl";
}

std::string Normal(const fs::path& path) { return path.lexically_normal().generic_string(); }

}  // namespace

// Trailing slashes go because the prefix tests add their own: "/t/" would ask for "/t//", which no
// normalized path starts with. A lone "/" is kept.
IncludeWalk::IncludeWalk(const LayerMap& layers, SourceFiles& files, std::string top, std::string binaryDir,
                         std::set<std::string> roots)
    : _layers(layers), _files(files), _top(Normal(top)), _binaryDir(binaryDir.empty() ? "" : Normal(binaryDir)),
      _roots(std::move(roots)) {
    while (_top.size() > 1 && _top.back() == '/') _top.pop_back();
    while (_binaryDir.size() > 1 && _binaryDir.back() == '/') _binaryDir.pop_back();
}

// With the top at "/t", "/t/src/A.h" gives "src/A.h". A build folder inside the tree is excluded,
// so its files do not count as project sources.
std::optional<std::string> IncludeWalk::ProjectPath(const std::string& absolute) const {
    if (!StartsWith(absolute, _top + "/") || Generated(absolute)) return std::nullopt;
    return absolute.substr(_top.size() + 1);
}

bool IncludeWalk::Generated(const std::string& absolute) const {
    // Without the test for empty, the prefix would be "/" and every absolute path would count as
    // generated.
    return !_binaryDir.empty() && StartsWith(absolute, _binaryDir + "/");
}

std::optional<std::string> IncludeWalk::Resolve(const std::string& includer, const IncludeDirective& include,
                                                const Context& context) {
    const auto slash = includer.rfind('/');
    // The key uses the includer's folder, not its name, since files in one folder with the same
    // search dirs resolve an include alike. Failed searches are remembered too. The cache assumes
    // that files do not come or go during the walk.
    auto key = std::make_tuple(context.dirs, includer.substr(0, slash == std::string::npos ? 0 : slash), include.operand,
                               include.quoted);
    if (auto found = _resolved.find(key); found != _resolved.end()) return found->second;
    auto resolved = Search(includer, include, context.unit);
    _resolved.emplace(std::move(key), resolved);
    return resolved;
}

// The compiler's order: beside the includer ("..." only), -iquote ("..." only), -I, -isystem.
std::optional<std::string> IncludeWalk::Search(const std::string& includer, const IncludeDirective& include,
                                               const CompileUnit* unit) {
    const fs::path operand(include.operand);
    if (operand.is_absolute()) return Normal(operand);
    std::vector<std::string> candidates;
    if (include.quoted) candidates.push_back(Normal(fs::path(includer).parent_path() / operand));
    auto addAll = [&](const std::vector<std::string>& dirs) {
        for (const std::string& dir : dirs) candidates.push_back(Normal(fs::path(dir) / operand));
    };
    if (unit) {
        if (include.quoted) addAll(unit->quoteDirs);
        addAll(unit->includeDirs);
        addAll(unit->systemDirs);
    } else {
        // With no unit there are no search folders, so the top stands in for them.
        candidates.push_back(Normal(fs::path(_top) / operand));
    }
    for (const std::string& candidate : candidates) {
        if (_files.Exists(candidate)) return candidate;
    }
    // A missing file named from a folder of the tree ("src/...", "../store/...") still counts as
    // that file: the walk of a tree that does not compile yet must not wave it through.
    std::vector<std::string> missing = {Normal(fs::path(_top) / operand)};
    // Only a quoted include that starts with a dot is also tried beside its includer, and first:
    // "../store/X.h" in src/home becomes src/store/X.h. The first candidate is that path, because
    // quoted includes put it there.
    if (include.quoted && include.operand.rfind(".", 0) == 0) missing.insert(missing.begin(), candidates.front());
    for (const std::string& candidate : missing) {
        const auto relative = ProjectPath(candidate);
        if (relative && _roots.count(relative->substr(0, relative->find('/')))) return candidate;
    }
    return std::nullopt;
}

void IncludeWalk::WalkUnit(const CompileUnit& unit) {
    if (unit.target.empty() || !_layers.Has(unit.target)) return;
    // The address is kept for WalkRest, so the caller's units must stay alive and in place until
    // then. Later units of the target do not replace the first.
    _firstUnitOf.emplace(unit.target, &unit);
    Context context{unit.target, &unit, unit.target, ""};
    for (const auto* dirs : {&unit.quoteDirs, &unit.includeDirs, &unit.systemDirs}) {
        // The separators keep the three lists apart, so moving a folder from one list to another
        // gives a different key.
        for (const std::string& dir : *dirs) context.dirs += dir + "|";
        context.dirs += "/";
    }
    context.key += "|" + context.dirs;
    // Defines belong in the key because they can change which includes the scan finds; the same
    // header is walked again under other defines.
    for (const auto& [name, value] : unit.defines) context.key += "|" + name + "=" + value;
    // Forced includes go first, as the compiler reads them before the file.
    for (const std::string& forced : unit.forcedIncludes) Visit(forced, context);
    Visit(unit.file, context);
}

void IncludeWalk::WalkRest() {
    for (const std::string& root : _roots) {
        std::error_code error;
        const fs::path folder = fs::path(_top) / root;
        if (!fs::is_directory(folder, error)) continue;
        for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error)) {
            const std::string path = Normal(it->path());
            // The added slash lets the build folder itself match, so the walk does not descend
            // into it.
            if (Generated(path + "/")) {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file(error) || !IsCodeFile(it->path())) continue;
            const auto relative = ProjectPath(path);
            // A header already reached from a unit was checked under real flags and is not
            // repeated here.
            if (!relative || _visited.count(*relative)) continue;
            const std::string target = _layers.TargetOf(*relative).value_or("");
            const auto unit = _firstUnitOf.find(target);
            const CompileUnit* flags = unit == _firstUnitOf.end() ? nullptr : unit->second;
            std::string dirs = "rest|";
            if (flags) {
                for (const auto* list : {&flags->quoteDirs, &flags->includeDirs, &flags->systemDirs}) {
                    for (const std::string& dir : *list) dirs += dir + "|";
                    dirs += "/";
                }
            }
            // The "rest" prefix keeps these visits apart from those of the units, while files of
            // one target share their visits.
            Visit(path, Context{target, flags, "rest|" + target, dirs});
        }
    }
}

void IncludeWalk::Visit(const std::string& absolute, const Context& context) {
    // Marking the file before its includes are followed ends the recursion when headers include
    // each other.
    if (!_seen.insert({absolute, context.key}).second) return;
    const auto relative = ProjectPath(absolute);
    if (!relative && !Generated(absolute)) return;  // a library's header
    if (relative) _visited.insert(*relative);
    // A generated file lies in no layer's folder, so it counts as part of the target being
    // compiled. A unity batch in the build folder is judged this way.
    const std::optional<std::string> from =
        relative ? _layers.TargetOf(*relative) : std::optional<std::string>(context.target);
    static const std::map<std::string, std::string> NO_DEFINES;
    // The result is still read after deeper visits have scanned more files, so SourceFiles must
    // keep earlier scans in place.
    const ScannedSource* scan = _files.Scan(absolute, context.unit ? context.unit->defines : NO_DEFINES);
    if (!scan) return;
    const std::string shown = relative.value_or(absolute);
    for (const IncludeDirective& include : scan->includes) {
        if (include.macro) {
            Add({"macro", shown, include.line, include.operand,
                 "#include " + include.operand + ": an include must name its file in quotes or brackets, not through a macro"});
            continue;
        }
        const auto resolved = Resolve(absolute, include, context);
        if (!resolved) continue;
        Check(shown, from, include, ProjectPath(*resolved), relative.value_or(""), context);
        // A missing file under a project folder is still checked above, but there is nothing in it
        // to walk.
        if (_files.Exists(*resolved)) Visit(*resolved, context);
    }
}

void IncludeWalk::Check(const std::string& shownPath, const std::optional<std::string>& from,
                        const IncludeDirective& include, const std::optional<std::string>& resolved,
                        const std::string& includerRelative, const Context& context) {
    if (!resolved) return;  // a library's header or a generated one
    const auto to = _layers.TargetOf(*resolved);
    const std::string toName = to.value_or("no target");
    const bool inTests = StartsWith(includerRelative, "tests/") && StartsWith(*resolved, "tests/");
    // Test files may use tests/common freely, and other tests' fixtures where the layers allow it.
    // This takes the place of the link rule in both checks below.
    const bool sharedFixture = inTests && (StartsWith(*resolved, "tests/common/") ||
                                           (from && to && _layers.MayUseFixturesOf(*from, *to)));
    const std::string spelled = include.quoted ? "\"" + include.operand + "\"" : "<" + include.operand + ">";
    // The first check judges the file by the target whose folder holds it, whoever compiles it. A
    // file or an include without a target fails here, so the second check can rely on both being
    // present.
    if (!from || !to || !(sharedFixture || _layers.MayInclude(*from, *to))) {
        const std::string who = from ? *from : "a file no target builds";
        Add({"include", shownPath, include.line, *resolved,
             who + " may not include " + *resolved + " (" + toName + ", " + spelled + "): " + who +
                 (to ? " does not link " + *to : " is no layer of the build")});
        return;
    }
    // The second check judges the target doing the compile: a header may be allowed its include
    // and still bring that target a file it does not link.
    if (!sharedFixture && !context.target.empty() && !_layers.MayInclude(context.target, *to)) {
        Add({"include", shownPath, include.line, *resolved,
             context.target + " compiles " + shownPath + ", which includes " + *resolved + " (" + toName + "): " +
                 context.target + " does not link " + toName});
    }
}

void IncludeWalk::Add(Crossing crossing) {
    auto key = std::make_tuple(crossing.file, crossing.line, crossing.what);
    // A header is visited once per context, so the same crossing can turn up many times. The first
    // for a file, line and name is kept, and later ones are dropped even if their message differs.
    _crossings.emplace(std::move(key), std::move(crossing));
}

std::vector<Crossing> IncludeWalk::Crossings() const {
    std::vector<Crossing> all;
    // The map's order sorts the report by file, then line, then name, whatever order the units
    // were walked in.
    for (const auto& [key, crossing] : _crossings) all.push_back(crossing);
    return all;
}

}  // namespace layering
