#pragma once

#include <string>

namespace game {

// The last segment of a URL's path, without its query or fragment: the name a download is kept under.
inline std::string FileNameOf(const std::string& url) {
    const std::size_t slash = url.find_last_of('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    return name.substr(0, name.find_first_of("?#"));
}

// Whether the name is one plain file in a folder: not empty, no folder part, no "." or "..", no NUL.
inline bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace game
