// Extracts arbitrary bytes as a zip into a scratch folder and checks that nothing landed
// outside the target and that no link inside it points out.
#include "engine/formats/ZipExtraction.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A private folder for the run, removed when the fuzzer exits.
struct Scratch {
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "huddle-fuzz-zip-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

const fs::path& ScratchRoot() {
    static const Scratch scratch;
    return scratch.root;
}

void CheckConfined(const fs::path& root, const fs::path& target) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& path = it->path();
        auto [rootEnd, pathAt] = std::mismatch(target.begin(), target.end(), path.begin(), path.end());
        if (path != target && rootEnd != target.end()) std::abort();  // written beside the target
        if (fs::is_symlink(it->symlink_status())) {
            std::string to = fs::read_symlink(path, ec).string();
            if (!engine::detail::IsContainedArchivePath(to)) std::abort();  // a link leading out
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& root = ScratchRoot();
    const fs::path target = root / "target";
    engine::ExtractZipMemory({data, size}, target);
    CheckConfined(root, target);
    std::error_code ec;
    fs::remove_all(target, ec);
    return 0;
}
