/*
 * Walks a cache folder and everything beneath it, deleting zero-byte files whose name marks them
 * as a staged temporary or as a picture. One predicate judges each entry and the walk removes what
 * it accepts. Filesystem failures arrive as error codes, so they end in a skipped entry or a
 * warning.
 */
#include "app/CacheSweep.h"

#include "engine/log/Log.h"
#include "engine/net/StagedFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 6> PICTURE_EXTENSIONS = {".png", ".jpg", ".jpeg", ".gif", ".webp", ".bmp"};

bool IsPictureName(const fs::path& file) {
    std::string extension = file.extension().string();
    // Lower-casing lets ".PNG" match the table. The unsigned char parameter matters because
    // tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(PICTURE_EXTENSIONS.begin(), PICTURE_EXTENSIONS.end(), extension) != PICTURE_EXTENSIONS.end();
}

bool IsBroken(const fs::directory_entry& entry) {
    std::error_code ec;
    // symlink_status describes the link itself, so a link to an empty picture is no regular file
    // here and stays.
    if (!fs::is_regular_file(entry.symlink_status(ec)) || ec) return false;
    if (entry.file_size(ec) != 0 || ec) return false;
    const fs::path& file = entry.path();
    return engine::StagedFile::IsTemporaryName(file.filename().string()) || IsPictureName(file);
}

}  // namespace

int RemoveBrokenCacheFiles(const std::string& folder) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return 0;
    int removed = 0;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        // A failed removal has its own code: sharing ec would end the whole walk at one locked
        // file.
        std::error_code removeError;
        if (IsBroken(*it) && fs::remove(it->path(), removeError)) ++removed;
    }
    if (ec) engine::Log::Warning("app", "the cache folder could not be read through: " + ec.message());
    if (removed > 0) engine::Log::Info("app", "removed " + std::to_string(removed) + " empty files from the cache");
    return removed;
}

}  // namespace app
