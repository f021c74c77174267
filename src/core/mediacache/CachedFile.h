#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace game {

// Whether a regular file is at the path; an unreadable path is none.
inline bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace game
