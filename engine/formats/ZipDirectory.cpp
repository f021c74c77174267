/*
 * Finds the entry count by scanning the end of a zip archive backwards for its end-of-directory
 * record. The path overload reads just that tail from disk and hands it to the span overload,
 * which does the parsing.
 */
#include "engine/formats/ZipDirectory.h"

#include <fstream>
#include <vector>

namespace engine::detail {

namespace {

constexpr std::size_t RECORD_BYTES = 22;
constexpr std::uint16_t ZIP64_COUNT = 0xFFFF;

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

std::optional<std::uint64_t> DeclaredZipEntries(std::span<const std::uint8_t> tail) {
    // Guards the subtraction below, which would wrap around for a shorter tail.
    if (tail.size() < RECORD_BYTES) return std::nullopt;
    // The record's comment runs to the end of the archive, so its length tells the record from
    // the same four bytes met inside the comment.
    for (std::size_t at = tail.size() - RECORD_BYTES + 1; at-- > 0;) {
        if (Read32(tail, at) != 0x06054b50) continue;
        // A 30-byte tail with the signature at 0 needs a comment length of 8, as 0 + 22 + 8 = 30;
        // with another length the scan goes on.
        if (at + RECORD_BYTES + Read16(tail, at + 20) != tail.size()) continue;
        const std::uint16_t total = Read16(tail, at + 10);
        if (total == ZIP64_COUNT) return std::nullopt;
        return total;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> DeclaredZipEntries(const std::filesystem::path& archive) {
    std::ifstream in(archive, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size <= 0) return std::nullopt;
    // A 100000-byte file gives a length of 65557, read from offset 34443; a file shorter than the
    // limit is read whole.
    const std::streamoff length = std::min<std::streamoff>(size, ZIP_DIRECTORY_TAIL);
    std::vector<std::uint8_t> tail(static_cast<std::size_t>(length));
    in.seekg(size - length);
    if (!in.read(reinterpret_cast<char*>(tail.data()), length)) return std::nullopt;
    return DeclaredZipEntries(tail);
}

}  // namespace engine::detail
