/*
 * Copies a file's bytes unchanged into a string through a binary stream.
 */
#include "common/ReadAll.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
