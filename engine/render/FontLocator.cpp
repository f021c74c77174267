#include "engine/render/FontLocator.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

constexpr const char* FONT_FILE = "DejaVuSans.ttf";

// Where distributions put it: Debian's fonts-dejavu-core first.
constexpr const char* FONT_FOLDERS[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",
    "/usr/share/fonts/truetype",
    "/usr/local/share/fonts",
    "/usr/share/fonts",
};

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::string> FindDefaultFont() {
    for (const char* folder : FONT_FOLDERS) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / FONT_FILE;
        if (IsFile(candidate)) return candidate.string();
    }
    // Some layouts nest it one level deeper (fonts/dejavu-sans-fonts/...).
    for (const char* folder : FONT_FOLDERS) {
        std::error_code error;
        std::filesystem::directory_iterator it(folder, error), end;
        for (; !error && it != end; it.increment(error)) {
            const auto candidate = it->path() / FONT_FILE;
            if (IsFile(candidate)) return candidate.string();
        }
    }
    return std::nullopt;
}

}  // namespace engine
