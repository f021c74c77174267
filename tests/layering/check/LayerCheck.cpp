/*
 * Runs the layering check from start to end. The layers, the compile database and the optional
 * pending list are read first, and a failure there returns with just the error set. A background
 * task then lists the archives' symbols while the calling thread walks includes and template
 * paths. Their crossings are joined in result.found, which the pending list filters into
 * result.failures. SourceFiles has no lock, so it stays with the calling thread; the task touches
 * only the layer map, the options and nmError.
 */
#include "layering/check/LayerCheck.h"

#include "layering/check/CompileDatabase.h"
#include "layering/check/IncludeWalk.h"
#include "layering/check/Layers.h"
#include "layering/check/PendingList.h"
#include "layering/check/SourceFiles.h"
#include "layering/check/SymbolCheck.h"
#include "layering/check/TemplateCheck.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <set>
#include <thread>

namespace layering {

namespace fs = std::filesystem;

namespace {

// Paths come back relative to top with forward slashes, sorted because a directory walk has no
// fixed order. A root that is not a directory is passed over.
std::vector<std::string> CodeFilesUnder(const std::string& top, const std::vector<std::string>& roots) {
    std::vector<std::string> files;
    for (const std::string& root : roots) {
        std::error_code error;
        if (!fs::is_directory(fs::path(top) / root, error)) continue;
        for (auto it = fs::recursive_directory_iterator(fs::path(top) / root, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const std::string extension = it->path().extension().string();
            if (!it->is_regular_file(error) || (extension != ".h" && extension != ".cpp")) continue;
            files.push_back(fs::relative(it->path(), top).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// nm over every archive, a few at a time.
std::optional<std::map<std::string, ArchiveSymbols>> ReadArchives(const LayerMap& layers, const std::string& nm,
                                                                  std::string& error) {
    const std::vector<std::pair<std::string, std::string>> archives(layers.Archives().begin(), layers.Archives().end());
    std::map<std::string, ArchiveSymbols> symbols;
    std::mutex guard;
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        // The atomic increment hands out each index once. With two archives, 0 and 1 are drawn by
        // some worker, and a worker that draws 2 or more stops.
        for (std::size_t i; (i = next++) < archives.size();) {
            const auto output = ListSymbols(nm, archives[i].second);
            ArchiveSymbols parsed = output ? ParseSymbols(*output) : ArchiveSymbols{};
            // Taken after listing and parsing, so the slow part runs in parallel; it guards both
            // symbols and error.
            std::lock_guard lock(guard);
            if (!output) error = "cannot list the symbols of " + archives[i].second + " with " + nm;
            symbols.emplace(archives[i].first, std::move(parsed));
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) workers.emplace_back(work);
    // The workers hold references to these locals, so they must end before error is read or the
    // function returns.
    for (std::thread& worker : workers) worker.join();
    if (!error.empty()) return std::nullopt;
    return symbols;
}

}  // namespace

CheckResult RunCheck(const CheckOptions& options) {
    CheckResult result;
    SourceFiles files;
    const std::string* layersText = files.Text(options.layersFile);
    const auto layers = layersText ? LayerMap::Parse(*layersText) : std::nullopt;
    if (!layers) {
        result.error = "cannot read the build's layers from " + options.layersFile;
        return result;
    }
    const std::string* database = files.Text(options.databaseFile);
    const auto units = database ? ParseCompileDatabase(*database) : std::nullopt;
    if (!units) {
        result.error = "cannot read the compile database " + options.databaseFile;
        return result;
    }
    std::string pendingText;
    if (!options.pendingFile.empty()) {
        const std::string* text = files.Text(options.pendingFile);
        if (!text) {
            result.error = "cannot read the pending list " + options.pendingFile;
            return result;
        }
        pendingText = *text;
    }

    // nm reads the archives while the walk reads the tree.
    std::string nmError;
    // launch::async forces a separate thread; the default policy could put the work off until
    // get(). An empty nm gives no symbols and no error.
    auto archives = std::async(std::launch::async, [&] {
        return options.nm.empty() ? std::optional<std::map<std::string, ArchiveSymbols>>()
                                  : ReadArchives(*layers, options.nm, nmError);
    });

    IncludeWalk walk(*layers, files, options.top, options.binaryDir,
                     std::set<std::string>(options.roots.begin(), options.roots.end()));
    // Taken by reference, since the walk has a map of pointers to units.
    for (const CompileUnit& unit : *units) walk.WalkUnit(unit);
    walk.WalkRest();
    result.found = walk.Crossings();
    result.files = static_cast<int>(walk.Visited().size());

    TemplateCheck templates(*layers, files, options.top);
    templates.Read(CodeFilesUnder(options.top, options.productRoots));
    const auto prefab = templates.Crossings();
    result.found.insert(result.found.end(), prefab.begin(), prefab.end());

    // get() waits for the task, so nmError is complete once it returns.
    if (const auto symbols = archives.get()) {
        const auto needed = CheckSymbols(*layers, *symbols);
        result.found.insert(result.found.end(), needed.begin(), needed.end());
    } else if (!options.nm.empty()) {
        // found is partly filled by now but failures is still empty, so a caller must look at
        // error first.
        result.error = nmError;
        return result;
    }

    std::string shownList = options.pendingFile;
    // With top "/w", "/w/tests/list.txt" is shown as "tests/list.txt"; a path outside top stays
    // whole.
    if (shownList.rfind(options.top + "/", 0) == 0) shownList = shownList.substr(options.top.size() + 1);
    result.failures = PendingList::Parse(pendingText, shownList).Filter(result.found);
    return result;
}

}  // namespace layering
