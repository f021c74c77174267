#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ZipEntryProblem {
    std::string name;  // the entry's name as the archive gives it
    std::string reason;
};

struct ZipExtractResult {
    // The archive was read to its end without a read error.
    bool readWhole = false;
    // Files, folders and links written.
    int extracted = 0;
    // Refused and not written: a name or link leading out of the target, or not a file,
    // folder or symbolic link.
    std::vector<ZipEntryProblem> skipped;
    // Could not be written (a disk error, a link in the way, damaged content); no partial
    // file is left behind.
    std::vector<ZipEntryProblem> failed;
    // Why the archive could not be opened or read to its end; empty otherwise.
    std::string error;

    bool Succeeded() const { return readWhole && skipped.empty() && failed.empty(); }
};

// Extracts a zip archive into the target folder (created when missing), overwriting what is
// there. Nothing is ever written outside the target; file modes are normalised to 0644 and
// folders to 0755, and owners are not restored. Runs to completion on the calling thread.
ZipExtractResult ExtractZipFile(const std::filesystem::path& archivePath, const std::filesystem::path& target);
ZipExtractResult ExtractZipMemory(std::span<const std::uint8_t> archive, const std::filesystem::path& target);

namespace detail {
// True for a relative path with no ".." part: joined to a folder, it stays inside it.
bool IsContainedArchivePath(std::string_view path);
}  // namespace detail

}  // namespace engine
