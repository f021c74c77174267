// The layering check of the build: reads the tree, the compile database and the libraries, and
// fails on any crossing the pending list does not name.
#include "layering/check/LayerCheck.h"

#include <cstring>
#include <iostream>

// Exits with 0 when nothing fails, 1 when there are layering errors, and 2 when the arguments are
// wrong or the check itself could not run, so a build script can tell the last two apart.
int main(int argc, char** argv) {
    layering::CheckOptions options;
    // Options come in pairs of flag and value. The loop stops before a last flag that has no
    // value, and the parity test below reports it: one full pair makes argc 3, a stray flag after
    // it makes 4.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--top") options.top = value;
        else if (flag == "--build") options.binaryDir = value;
        else if (flag == "--layers") options.layersFile = value;
        else if (flag == "--database") options.databaseFile = value;
        else if (flag == "--pending") options.pendingFile = value;
        else if (flag == "--nm") options.nm = value;
        else {
            std::cerr << "layer_check: unknown option " << flag << "\n";
            return 2;
        }
    }
    if (argc % 2 == 0 || options.top.empty() || options.layersFile.empty() || options.databaseFile.empty()) {
        std::cerr << "usage: layer_check --top DIR --build DIR --layers FILE --database FILE [--pending FILE] [--nm NM]\n";
        return 2;
    }
    const layering::CheckResult result = layering::RunCheck(options);
    if (!result.error.empty()) {
        std::cerr << "layer_check: " << result.error << "\n";
        return 2;
    }
    for (const layering::Crossing& crossing : result.failures) std::cerr << layering::Describe(crossing) << "\n";
    if (!result.failures.empty()) {
        std::cerr << "layer_check: " << result.failures.size() << " layering error(s)\n";
        return 1;
    }
    // With no failures left, whatever was found is covered by the pending list.
    const std::size_t tolerated = result.found.size();
    if (tolerated > 0) {
        std::cout << "layer_check: " << tolerated << " known crossing(s) tolerated by " << options.pendingFile << "\n";
    }
    return 0;
}
