#include "engine/formats/ZipExtraction.h"

#include "engine/formats/ZipDirectory.h"
#include "engine/formats/ZipStaging.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

namespace {

struct ReaderFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriterFree {
    void operator()(archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderFree>;
using Writer = std::unique_ptr<archive, WriterFree>;

// libarchive resolves relative names against the process's working folder, which other
// threads share, so names are checked here and joined to the canonical target instead. The
// absolute-path flag would refuse every joined name; RefusalReason does its work.
constexpr int SECURE_FLAGS = ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS;

std::string ErrorOf(archive* a) {
    const char* text = archive_error_string(a);
    return text ? text : "unknown error";
}

// Names as the locale spells them when they convert, else as UTF-8: the C locale has no
// spelling for a non-ASCII name.
std::optional<std::string> NameOf(archive_entry* entry) {
    const char* name = archive_entry_pathname(entry);
    if (!name) name = archive_entry_pathname_utf8(entry);
    return name ? std::optional<std::string>(name) : std::nullopt;
}

std::optional<std::string> LinkTargetOf(archive_entry* entry) {
    const char* target = archive_entry_symlink(entry);
    if (!target) target = archive_entry_symlink_utf8(entry);
    return target ? std::optional<std::string>(target) : std::nullopt;
}

// Why an entry must not be written, or nothing when it may.
std::optional<std::string> RefusalReason(archive_entry* entry) {
    auto name = NameOf(entry);
    if (!name) return "unreadable name";
    if (!detail::IsContainedArchivePath(*name)) return "path leads out of the target folder";
    if (archive_entry_hardlink(entry) || archive_entry_hardlink_utf8(entry)) return "hard link";
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
        return std::nullopt;
    case AE_IFLNK: {
        // A relative target without ".." resolves below the link's own folder.
        auto linkTarget = LinkTargetOf(entry);
        if (!linkTarget || !detail::IsContainedArchivePath(*linkTarget)) return "link points out of the target folder";
        return std::nullopt;
    }
    default:
        return "not a file, folder or link";
    }
}

std::string TooManyEntriesText(const ZipLimits& limits) {
    return "the archive holds more than " + std::to_string(limits.maxEntries) + " entries";
}

enum class CopyOutcome { Done, ReadFailed, WriteFailed, LimitReached };

// What the archive may still expand to, counted as its content is written.
class ExpansionBudget {
public:
    ExpansionBudget(const ZipLimits& limits, std::uint64_t archiveBytes) : _limits(limits), _archiveBytes(archiveBytes) {}

    // The limit that one more entry passes, or nothing.
    std::optional<std::string> StartEntry() {
        _entry = 0;
        if (++_entries > _limits.maxEntries) return TooManyEntriesText(_limits);
        return std::nullopt;
    }
    // The limit that n more bytes of the current entry would pass, or nothing.
    std::optional<std::string> Take(std::uint64_t n) {
        if (n > _limits.maxEntryBytes - _entry)
            return "an entry expands past " + std::to_string(_limits.maxEntryBytes) + " bytes";
        if (n > _limits.maxTotalBytes - _total)
            return "the archive expands past " + std::to_string(_limits.maxTotalBytes) + " bytes";
        const std::uint64_t total = _total + n;
        if (total > ZipLimits::RATIO_FREE_BYTES && _limits.maxRatio > 0 && total / _limits.maxRatio > _archiveBytes)
            return "the archive expands more than " + std::to_string(_limits.maxRatio) + " times its size";
        _entry += n;
        _total = total;
        return std::nullopt;
    }
    std::uint64_t Total() const { return _total; }

private:
    ZipLimits _limits;
    std::uint64_t _archiveBytes = 0;
    std::uint64_t _entry = 0;
    std::uint64_t _total = 0;
    std::uint64_t _entries = 0;
};

CopyOutcome CopyData(archive* reader, archive* writer, ExpansionBudget& budget, std::string& limit) {
    for (;;) {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int status = archive_read_data_block(reader, &block, &size, &offset);
        if (status == ARCHIVE_EOF) return CopyOutcome::Done;
        // A bad checksum is only a warning to libarchive; here it means damaged content.
        if (status != ARCHIVE_OK) return CopyOutcome::ReadFailed;
        if (auto passed = budget.Take(size)) {
            limit = *passed;
            return CopyOutcome::LimitReached;
        }
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK) return CopyOutcome::WriteFailed;
    }
}

// Writes one checked entry whose name is already joined to the target; false with the
// reason when it could not be written whole, and then no half-written file stays. A damaged
// body also marks the read as broken; a limit met sets `limit`.
bool WriteEntry(archive* reader, archive* writer, archive_entry* entry, const std::filesystem::path& destination,
                ExpansionBudget& budget, std::string& reason, bool& readBroken, std::string& limit) {
    if (archive_write_header(writer, entry) < ARCHIVE_WARN) {
        reason = ErrorOf(writer);
        return false;
    }
    bool isFile = archive_entry_filetype(entry) == AE_IFREG;
    CopyOutcome outcome = isFile ? CopyData(reader, writer, budget, limit) : CopyOutcome::Done;
    int finished = archive_write_finish_entry(writer);
    if (outcome == CopyOutcome::LimitReached) {
        reason = limit;
    } else if (outcome == CopyOutcome::ReadFailed) {
        readBroken = true;
        reason = ErrorOf(reader);
    } else if (outcome == CopyOutcome::WriteFailed || finished < ARCHIVE_WARN) {
        reason = ErrorOf(writer);
    }
    if (!reason.empty() && isFile) {
        std::error_code ec;
        std::filesystem::remove(destination, ec);
    }
    return reason.empty();
}

ZipExtractResult Failure(std::string error) {
    ZipExtractResult result;
    result.error = std::move(error);
    return result;
}

// Writes every entry below root, as far as the checks and the budget allow.
ZipExtractResult ExtractInto(archive* reader, const std::filesystem::path& root, ExpansionBudget& budget) {
    ZipExtractResult result;
    Writer writer(archive_write_disk_new());
    if (!writer || archive_write_disk_set_options(writer.get(), SECURE_FLAGS) != ARCHIVE_OK) {
        return Failure("cannot set up the extraction");
    }
    bool readBroken = false;
    for (;;) {
        archive_entry* entry = nullptr;
        int status = archive_read_next_header(reader, &entry);
        if (status == ARCHIVE_EOF) break;
        if (status < ARCHIVE_WARN) {
            readBroken = true;
            result.error = ErrorOf(reader);
            break;
        }
        std::string name = NameOf(entry).value_or("");
        if (auto passed = budget.StartEntry()) {
            readBroken = true;
            result.limitReached = true;
            result.error = *passed;
            break;
        }
        if (auto reason = RefusalReason(entry)) {
            result.skipped.push_back({name, *reason});
            continue;  // the next header read skips the body
        }
        // Joined as text, so even a name that slipped past the checks stays below the root.
        // Both are set as plain bytes, which the writer uses whatever the locale.
        std::filesystem::path destination = root.native() + "/" + name;
        archive_entry_copy_pathname(entry, destination.c_str());
        auto type = archive_entry_filetype(entry);
        if (type == AE_IFLNK) archive_entry_copy_symlink(entry, LinkTargetOf(entry)->c_str());
        if (type != AE_IFLNK) archive_entry_set_perm(entry, type == AE_IFDIR ? 0755 : 0644);
        std::string reason;
        std::string limit;
        if (WriteEntry(reader, writer.get(), entry, destination, budget, reason, readBroken, limit)) {
            ++result.extracted;
            continue;
        }
        result.failed.push_back({name, reason});
        if (!limit.empty()) {
            // Whatever follows would only expand further.
            readBroken = true;
            result.limitReached = true;
            result.error = limit;
            break;
        }
        if (readBroken && result.error.empty()) result.error = reason;
    }
    archive_write_close(writer.get());  // applies the folder modes deferred by libarchive
    result.readWhole = !readBroken;
    result.bytesWritten = budget.Total();
    return result;
}

// Extractions one at a time: each stages beside its target under a fixed name.
std::mutex& StagingLock() {
    static std::mutex lock;
    return lock;
}

// Extracts into a staging folder beside the target and moves the entries in only when the
// whole archive was read and written: a refused or broken archive leaves the target as it was.
ZipExtractResult Extract(archive* reader, const std::filesystem::path& target, ExpansionBudget& budget) {
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::weakly_canonical(std::filesystem::absolute(target, ec), ec);
    if (ec) return Failure("target folder: " + ec.message());
    const auto type = std::filesystem::status(root, ec).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory)
        return Failure("target folder: not a folder");
    std::lock_guard lock(StagingLock());
    detail::ZipStaging staging(root);
    std::string error;
    const auto staged = staging.Open(error);
    if (!staged) return Failure(error);
    ZipExtractResult result = ExtractInto(reader, *staged, budget);
    if (result.readWhole && result.failed.empty()) {
        staging.MoveIn(result.failed);
        if (!result.failed.empty()) result.error = "could not move the entries into the target folder";
    } else {
        result.extracted = 0;
    }
    return result;
}

// libarchive converts entry names to the thread's locale, and the C locale has no spelling
// for a non-ASCII name. For the extraction only, this thread reads names as UTF-8.
class Utf8Names {
public:
    Utf8Names() : _utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (_utf8) _previous = uselocale(_utf8);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;
    ~Utf8Names() {
        if (!_utf8) return;
        uselocale(_previous);
        freelocale(_utf8);
    }

private:
    locale_t _utf8 = nullptr;
    locale_t _previous = nullptr;
};

// An archive whose directory declares more entries than the limit is refused before anything is written.
std::optional<ZipExtractResult> TooManyEntries(std::optional<std::uint64_t> declared, const ZipLimits& limits) {
    if (!declared || *declared <= limits.maxEntries) return std::nullopt;
    ZipExtractResult result = Failure(TooManyEntriesText(limits));
    result.limitReached = true;
    return result;
}

ZipExtractResult OpenAndExtract(const std::function<int(archive*)>& open, const std::filesystem::path& target,
                                ExpansionBudget budget) {
    Utf8Names utf8Names;
    Reader reader(archive_read_new());
    if (!reader) return Failure("out of memory");
    archive_read_support_format_zip(reader.get());
    if (open(reader.get()) != ARCHIVE_OK) return Failure(ErrorOf(reader.get()));
    return Extract(reader.get(), target, budget);
}

}  // namespace

ZipExtractResult ExtractZipFile(const std::filesystem::path& archivePath, const std::filesystem::path& target,
                                const ZipLimits& limits) {
    if (auto refused = TooManyEntries(detail::DeclaredZipEntries(archivePath), limits)) return *refused;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(archivePath, ec);
    return OpenAndExtract([&](archive* a) { return archive_read_open_filename(a, archivePath.c_str(), 64 * 1024); },
                          target, ExpansionBudget(limits, ec ? 0 : size));
}

ZipExtractResult ExtractZipMemory(std::span<const std::uint8_t> bytes, const std::filesystem::path& target,
                                  const ZipLimits& limits) {
    const std::size_t tail = std::min(bytes.size(), detail::ZIP_DIRECTORY_TAIL);
    if (auto refused = TooManyEntries(detail::DeclaredZipEntries(bytes.last(tail)), limits)) return *refused;
    static const std::uint8_t NONE = 0;
    const void* data = bytes.empty() ? &NONE : bytes.data();
    return OpenAndExtract([&](archive* a) { return archive_read_open_memory(a, data, bytes.size()); }, target,
                          ExpansionBudget(limits, bytes.size()));
}

namespace detail {

bool IsContainedArchivePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace detail

}  // namespace engine
