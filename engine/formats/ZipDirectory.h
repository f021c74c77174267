#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine::detail {

// Bytes at the end of an archive that hold its end-of-directory record and the longest comment.
inline constexpr std::size_t ZIP_DIRECTORY_TAIL = 22 + 0xFFFF;

// The number of entries the archive's end-of-directory record declares, read from the last
// bytes of the archive (at most ZIP_DIRECTORY_TAIL of them). Nothing when no record ends the
// bytes exactly or when the count is left to a zip64 record: the caller then counts as it reads.
std::optional<std::uint64_t> DeclaredZipEntries(std::span<const std::uint8_t> tail);
std::optional<std::uint64_t> DeclaredZipEntries(const std::filesystem::path& archive);

}  // namespace engine::detail
