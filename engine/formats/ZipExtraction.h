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

// Bounds on what an archive may expand to. Past one the extraction stops, nothing of the
// archive stays, and the result's error names the bound. An archive whose directory declares
// more entries than maxEntries is refused before anything is written.
struct ZipLimits {
    std::uint64_t maxTotalBytes = 256ull << 20;  // all entries together
    std::uint64_t maxEntryBytes = 64ull << 20;   // any one entry
    // Expanded bytes per byte of archive, counted once the expansion passes RATIO_FREE_BYTES,
    // so that a small archive of plain text is not refused for packing well.
    std::uint64_t maxRatio = 100;
    std::uint64_t maxEntries = 10000;  // entries read, written or not
    static constexpr std::uint64_t RATIO_FREE_BYTES = 1ull << 20;
};

struct ZipExtractResult {
    // The archive was read to its end without a read error.
    bool readWhole = false;
    // Files, folders and links moved into the target; 0 when the archive was refused.
    int extracted = 0;
    // Refused and not written: a name or link leading out of the target, or not a file,
    // folder or symbolic link.
    std::vector<ZipEntryProblem> skipped;
    // Could not be written (a disk error, a link in the way, damaged content) or moved into the
    // target; any of these refuses the archive.
    std::vector<ZipEntryProblem> failed;
    // Why the archive could not be opened or read to its end; empty otherwise.
    std::string error;
    // The extraction stopped at one of its limits.
    bool limitReached = false;
    // Bytes of file content expanded.
    std::uint64_t bytesWritten = 0;

    bool Succeeded() const { return readWhole && skipped.empty() && failed.empty(); }
};

// Extracts a zip archive into the target folder (created when missing), overwriting what is
// there. The entries are written into a staging folder beside the target first and moved in
// only when the whole archive was read and written within the limits; a refused archive
// (a limit passed, damaged content, an entry that could not be written) leaves the target and
// the folder around it as they were. Entries whose names lead out of the target are skipped and
// do not refuse the rest. Nothing is ever written outside the target and its staging folder; file modes are
// normalised to 0644 and folders to 0755, and owners are not restored. Runs to completion on
// the calling thread, which may be a worker's, one extraction at a time.
ZipExtractResult ExtractZipFile(const std::filesystem::path& archivePath, const std::filesystem::path& target,
                                const ZipLimits& limits = {});
ZipExtractResult ExtractZipMemory(std::span<const std::uint8_t> archive, const std::filesystem::path& target,
                                  const ZipLimits& limits = {});

namespace detail {
// True for a relative path with no ".." part: joined to a folder, it stays inside it.
bool IsContainedArchivePath(std::string_view path);
}  // namespace detail

}  // namespace engine
