#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The whole of a file as text; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& file);

}  // namespace testing_support
