/*
 * Maps a face name to the candidate file names in a fixed table and searches the system font
 * folders for them. The answer, found or not, is kept in a map behind a mutex, so the folders are
 * walked once for each name. A face containing a slash is taken as a path and checked afresh on
 * each call, past both table and map.
 */
#include "engine/render/FontLocator.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* DEFAULT_FACE = "DejaVu Sans";
// Below these the font packages put their files, a few folders down.
constexpr const char* FONT_ROOTS[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
constexpr int MAX_DEPTH = 4;

struct Face {
    const char* name;
    std::vector<const char*> files;  // the first found wins
};

// Debian's packages: fonts-dejavu-core, fonts-bebas-neue, fonts-roboto, fonts-material-design-icons-iconfont,
// fonts-noto-color-emoji.
const std::vector<Face>& Faces() {
    static const std::vector<Face> faces = {
        {"DejaVu Sans", {"DejaVuSans.ttf"}},
        {"DejaVu Sans Bold", {"DejaVuSans-Bold.ttf"}},
        {"Bebas Neue", {"BebasNeue-Regular.otf", "BebasNeue-Regular.ttf", "BebasNeue.otf"}},
        {"Roboto", {"Roboto-Regular.ttf"}},
        {"Roboto Medium", {"Roboto-Medium.ttf"}},
        {"Roboto Bold", {"Roboto-Bold.ttf"}},
        {"Roboto Condensed", {"RobotoCondensed-Regular.ttf"}},
        {"Material Icons", {"MaterialIcons-Regular.ttf", "MaterialIcons-Regular.otf"}},
        {"Noto Color Emoji", {"NotoColorEmoji.ttf"}},
    };
    return faces;
}

bool IsFile(const fs::path& path) {
    // The overload with an error code reports an unreadable path as false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The first of the files below a root, searched a few folders deep.
std::optional<std::string> Search(const std::vector<const char*>& files) {
    for (const char* root : FONT_ROOTS) {
        std::error_code error;
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
        // Matches are gathered over the whole root before one is chosen, because the order of
        // files decides and not the order in which folders are listed. The earlier root wins over
        // the later, even with a less preferred file.
        std::map<std::string, std::string> found;
        // Stepped by hand because a range-based loop would throw on an error. Here an error ends
        // the walk, and what was found so far still counts.
        for (; !error && it != end; it.increment(error)) {
            // Entries directly in the root have depth 0, so a file in root/a/b/c/d, at depth 4, is
            // still seen, while a folder beside it is not entered.
            if (it.depth() >= MAX_DEPTH) it.disable_recursion_pending();
            const std::string name = it->path().filename().string();
            for (const char* file : files)
                if (name == file && IsFile(it->path())) found.emplace(name, it->path().string());
        }
        for (const char* file : files)
            if (auto hit = found.find(file); hit != found.end()) return hit->second;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindDefaultFont() { return FindFont(DEFAULT_FACE); }

std::optional<std::string> FindFont(std::string_view face) {
    if (face.find('/') != std::string_view::npos) {
        if (IsFile(fs::path(face))) return std::string(face);
        return std::nullopt;
    }
    static std::mutex lock;
    static std::map<std::string, std::optional<std::string>, std::less<>> known;
    // Held during the search too, so two threads asking for the same face do not both walk the
    // folders.
    std::lock_guard guard(lock);
    if (auto it = known.find(face); it != known.end()) return it->second;
    std::optional<std::string> path;
    for (const Face& f : Faces())
        if (face == f.name) path = Search(f.files);
    known.emplace(std::string(face), path);
    return path;
}

}  // namespace engine
