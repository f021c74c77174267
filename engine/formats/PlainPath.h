#pragma once

#include <string_view>

namespace engine {

// True for one or more names joined by "/", none empty, "." or "..", and no NUL: joined to a
// folder, the path names something strictly inside it.
bool IsPlainRelativePath(std::string_view path);

}  // namespace engine
