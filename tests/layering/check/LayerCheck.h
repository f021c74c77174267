#pragma once

#include "layering/check/Crossing.h"

#include <string>
#include <vector>

namespace layering {

// Where the whole check reads the tree and the build.
struct CheckOptions {
    std::string top;           // the source tree
    std::string binaryDir;     // the build folder
    std::string layersFile;    // the build's picture of its libraries (Layers.txt)
    std::string databaseFile;  // compile_commands.json
    std::string pendingFile;   // the known crossings being removed; empty: none
    std::string nm = "nm";     // empty: no symbol check
    std::vector<std::string> roots = {"src", "engine", "app", "devserver", "tests"};  // folders of code
    std::vector<std::string> productRoots = {"src", "app"};  // where template paths are judged
};

struct CheckResult {
    std::vector<Crossing> found;     // every crossing of the tree
    std::vector<Crossing> failures;  // those the pending list does not name, and its stale lines
    std::string error;               // the check could not run (a file missing or unreadable)
    int files = 0;                   // project files read
};

CheckResult RunCheck(const CheckOptions& options);

}  // namespace layering
