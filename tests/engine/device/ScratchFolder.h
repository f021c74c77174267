/*
 * Gives a test a folder of its own on disk, with helpers that write and read whole files in it.
 * The folder lives exactly as long as the object, so anything that still uses its files must be
 * destroyed first.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace engine::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "huddle-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports a failure without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // Two copies would both remove the same folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string File(std::string_view name) const { return (_path / name).string(); }

    std::string Write(std::string_view name, std::string_view contents) const {
        const std::string file = File(name);
        // The temporary stream closes at the end of this statement, so the contents are written
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }
    // A file that cannot be opened reads as empty text.
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace engine::testing
