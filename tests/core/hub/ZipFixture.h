#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// How MakeZip writes: the room it has for the whole archive, and whether entries are stored
// rather than deflated.
struct ZipOptions {
    std::size_t bufferBytes = 1 << 16;
    bool stored = false;
};

// A zip archive in memory, file entries named exactly as given (hostile names included).
inline std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& files, ZipOptions options = {}) {
    std::vector<char> buffer(options.bufferBytes);
    std::size_t used = 0;
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    if (options.stored) archive_write_set_options(zip, "zip:compression=store");
    archive_write_open_memory(zip, buffer.data(), buffer.size(), &used);
    for (const auto& [name, content] : files) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, static_cast<la_int64_t>(content.size()));
        archive_write_header(zip, entry);
        archive_write_data(zip, content.data(), content.size());
        archive_entry_free(entry);
    }
    archive_write_close(zip);
    archive_write_free(zip);
    return std::string(buffer.data(), used);
}

}  // namespace game::testing
