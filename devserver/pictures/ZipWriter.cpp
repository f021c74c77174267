/*
 * Builds a zip archive wholly in memory: libarchive's writer hands its output to a callback that
 * appends it to a string, and that string is returned once the archive is closed. A failed header,
 * data write or close returns an empty string instead, so a partial archive does not reach the
 * caller.
 */
#include "devserver/pictures/ZipWriter.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace devserver {

namespace {

la_ssize_t AppendToString(struct archive*, void* out, const void* data, size_t size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    return static_cast<la_ssize_t>(size);
}

struct ArchiveDeleter {
    void operator()(struct archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(struct archive_entry* e) const { archive_entry_free(e); }
};

}  // namespace

std::string ZipArchive(const std::vector<std::pair<std::string, std::string>>& files) {
    // Declared before the writer so that it outlives it: freeing an archive that is still open
    // closes it first, which can append here again.
    std::string out;
    std::unique_ptr<struct archive, ArchiveDeleter> zip(archive_write_new());
    if (!zip || archive_write_set_format_zip(zip.get()) != ARCHIVE_OK ||
        archive_write_open(zip.get(), &out, nullptr, AppendToString, nullptr) != ARCHIVE_OK)
        return {};
    for (const auto& [name, bytes] : files) {
        std::unique_ptr<struct archive_entry, EntryDeleter> entry(archive_entry_new());
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        if (archive_write_header(zip.get(), entry.get()) != ARCHIVE_OK) return {};
        // The call returns the bytes taken, or a negative code, so an empty file passes as 0 == 0.
        if (archive_write_data(zip.get(), bytes.data(), bytes.size()) != static_cast<la_ssize_t>(bytes.size())) return {};
    }
    // Closing writes the zip's central directory; out is complete only after it.
    if (archive_write_close(zip.get()) != ARCHIVE_OK) return {};
    return out;
}

}  // namespace devserver
