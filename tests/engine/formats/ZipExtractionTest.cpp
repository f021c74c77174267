/*
 * Tests zip extraction into a folder, mostly on archives that WriteZip builds in a scratch
 * directory, and some whose bytes are then damaged or altered. Each run yields a ZipExtractResult,
 * which the tests compare with what is really on disk. Entries whose path or link leads outside
 * are skipped while the rest is kept, but a failed write or a passed bound drops the whole
 * archive. Accepted entries are staged beside the target and then merged into it. The last tests
 * check the directory count and the path rule on their own.
 */
#include "engine/formats/Guid.h"
#include "engine/formats/ZipDirectory.h"
#include "engine/formats/ZipExtraction.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ZipItem {
    enum class Kind { File, Folder, Link } kind = Kind::File;
    std::string name;
    std::string content;  // the file's bytes, or the link's target
};

ZipItem File(std::string name, std::string content) {
    return {ZipItem::Kind::File, std::move(name), std::move(content)};
}
ZipItem Folder(std::string name) { return {ZipItem::Kind::Folder, std::move(name), {}}; }
ZipItem Link(std::string name, std::string to) { return {ZipItem::Kind::Link, std::move(name), std::move(to)}; }

// Writes the items, names as given, into a zip file with libarchive's writer.
void WriteZip(const fs::path& path, const std::vector<ZipItem>& items, const char* options = nullptr) {
    // Fatal assertions need a function that returns void, and a failing one leaves only WriteZip:
    // the calling test goes on.
    archive* zip = archive_write_new();
    ASSERT_EQ(archive_write_set_format_zip(zip), ARCHIVE_OK);
    // Names are stored as UTF-8, which the accented file name in the first test relies on.
    ASSERT_EQ(archive_write_set_options(zip, "hdrcharset=UTF-8"), ARCHIVE_OK);
    // Null keeps the writer's default compression; CorruptArchivesFailCleanly passes an option to
    // store the bytes unpacked.
    if (options) {
        ASSERT_EQ(archive_write_set_options(zip, options), ARCHIVE_OK);
    }
    ASSERT_EQ(archive_write_open_filename(zip, path.c_str()), ARCHIVE_OK) << archive_error_string(zip);
    for (const auto& item : items) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, item.name.c_str());
        switch (item.kind) {
        case ZipItem::Kind::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            // The size has to be set before the header is written, because libarchive accepts no
            // more data for an entry than its header declares.
            archive_entry_set_size(entry, static_cast<la_int64_t>(item.content.size()));
            break;
        case ZipItem::Kind::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            break;
        case ZipItem::Kind::Link:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_perm(entry, 0777);
            archive_entry_set_symlink(entry, item.content.c_str());
            break;
        }
        ASSERT_EQ(archive_write_header(zip, entry), ARCHIVE_OK) << archive_error_string(zip);
        // Folders have no body, and a link's target already went into the entry through
        // archive_entry_set_symlink.
        if (item.kind == ZipItem::Kind::File) {
            archive_write_data(zip, item.content.data(), item.content.size());
        }
        archive_entry_free(entry);
    }
    // Closing writes the central directory at the end of the file. The tests read the archive
    // right after this function returns, so it must be complete by then.
    archive_write_close(zip);
    archive_write_free(zip);
}

// A file that cannot be opened reads as an empty string, so an empty result does not show that the
// file exists. That is why empty.txt is checked with is_regular_file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::string text = ReadFile(path);
    return {text.begin(), text.end()};
}

// A set makes the comparison independent of the order in which the problems were reported.
std::set<std::string> Names(const std::vector<ZipEntryProblem>& problems) {
    std::set<std::string> names;
    for (const auto& p : problems) names.insert(p.name);
    return names;
}

// Everything below a folder, links not followed, as paths relative to it.
std::set<std::string> Tree(const fs::path& folder) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        paths.insert(fs::relative(entry.path(), folder).string());
    }
    return paths;
}

// A scratch folder holding the archive, the extraction target and, beside it, a folder
// that hostile entries aim at.
class ZipExtractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This also creates _root, where WriteZip puts the archive.
        fs::create_directories(_outside);
        fs::create_directories(_target);
    }
    void TearDown() override { fs::remove_all(_root); }

    // Members are initialised in the order they are declared, so _root must stay first. The GUID
    // gives each test its own folder, and tests running side by side do not meet.
    fs::path _root = fs::temp_directory_path() / ("huddle-zip-" + NewGuid());
    fs::path _zip = _root / "archive.zip";
    // The work folder holds just the target and its neighbour, so a listing of it reveals anything
    // that escaped by one level or was left over from staging.
    fs::path _target = _root / "work" / "target";
    fs::path _outside = _root / "work" / "outside";
};

TEST_F(ZipExtractionTest, ExtractsFilesFoldersAndInnerLinks) {
    WriteZip(_zip, {Folder("logos/"), File("logos/NE_logo.png", "png-bytes"), File("deep/er/x.txt", "x"),
                    File("empty.txt", ""), Link("current", "logos/NE_logo.png"), File("caf\xc3\xa9.png", "utf8")});
    for (bool fromMemory : {false, true}) {
        // Removes what the first pass wrote, and makes the extraction create the target itself.
        fs::remove_all(_target);
        ZipExtractResult result =
            fromMemory ? ExtractZipMemory(ReadBytes(_zip), _target) : ExtractZipFile(_zip, _target);
        EXPECT_TRUE(result.Succeeded()) << result.error;
        // One folder, four files and one link. The folders deep and deep/er have no entries of
        // their own and are not counted.
        EXPECT_EQ(result.extracted, 6);
        EXPECT_EQ(ReadFile(_target / "logos/NE_logo.png"), "png-bytes");
        EXPECT_EQ(ReadFile(_target / "deep/er/x.txt"), "x");
        EXPECT_TRUE(fs::is_regular_file(_target / "empty.txt"));
        // The link is kept as a link with its stored text; reading through it on the next line
        // shows that it resolves inside the target.
        EXPECT_EQ(fs::read_symlink(_target / "current"), "logos/NE_logo.png");
        EXPECT_EQ(ReadFile(_target / "current"), "png-bytes");
        EXPECT_EQ(ReadFile(_target / "caf\xc3\xa9.png"), "utf8");  // whatever the process's locale
    }
}

TEST_F(ZipExtractionTest, EntriesLeadingOutOfTheTargetAreSkippedAndReported) {
    const std::string absolute = (_outside / "absolute.txt").string();
    // The bad entries climb at once, climb after going down, or start at the root. For links it is
    // the target that counts: sub/../.. goes down one level and up two, ending above the folder.
    WriteZip(_zip, {
                       File("../x", "dot-dot"),
                       File("../outside/y", "dot-dot"),
                       File("a/../../z", "dot-dot"),
                       File(absolute, "absolute"),
                       Link("escape", "../outside"),
                       Link("etc", "/etc"),
                       Link("sneaky", "sub/../.."),
                       File("kept.txt", "kept"),
                   });
    ZipExtractResult result = ExtractZipFile(_zip, _target);

    // Skipping does not stop the reading: the archive is read to its end and kept.txt is
    // extracted, yet Succeeded is false because entries were left out.
    EXPECT_TRUE(result.readWhole) << result.error;
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(Names(result.skipped),
              (std::set<std::string>{"../x", "../outside/y", "a/../../z", absolute, "escape", "etc", "sneaky"}));
    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(result.extracted, 1);
    EXPECT_EQ(Tree(_target), std::set<std::string>{"kept.txt"});
    EXPECT_EQ(Tree(_root / "work"), (std::set<std::string>{"outside", "target", "target/kept.txt"}));
    // This is one level above the folder listed in the previous check.
    EXPECT_FALSE(fs::exists(_root / "x"));
}

TEST_F(ZipExtractionTest, WritingThroughALinkIsRefused) {
    // The link itself stays inside; the last entry would be written through it. The file
    // already there must survive the refusal.
    fs::create_directories(_target / "sub");
    std::ofstream(_target / "sub/file.txt") << "mine";
    WriteZip(_zip, {Folder("sub/"), Link("via", "sub"), File("via/file.txt", "through")});
    ZipExtractResult result = ExtractZipFile(_zip, _target);
    // The name has no dot-dot and passes the path rule, so the entry is reported as failed and not
    // as skipped. Unlike a skipped entry, it costs the whole archive: the link via is not there
    // afterwards either.
    EXPECT_EQ(Names(result.failed), std::set<std::string>{"via/file.txt"});
    EXPECT_EQ(ReadFile(_target / "sub/file.txt"), "mine");
    EXPECT_EQ(Tree(_target), (std::set<std::string>{"sub", "sub/file.txt"})) << "the refused archive left nothing";
}

TEST_F(ZipExtractionTest, TargetReachedThroughALinkedFolderStillWorks) {
    // A link on the way to the target is followed, unlike one inside it. The folder fresh does not
    // exist yet and has to be created through the link.
    fs::create_directory_symlink(_root / "work", _root / "linked");
    WriteZip(_zip, {File("a/b.txt", "b")});
    ZipExtractResult result = ExtractZipFile(_zip, _root / "linked" / "fresh");
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(ReadFile(_root / "work/fresh/a/b.txt"), "b");
}

TEST_F(ZipExtractionTest, OverwritesFilesAlreadyThere) {
    // The old text is longer on purpose: writing over it without truncating would leave "new
    // content that is longer".
    std::ofstream(_target / "team.png") << "old content that is longer";
    WriteZip(_zip, {File("team.png", "new")});
    EXPECT_TRUE(ExtractZipFile(_zip, _target).Succeeded());
    EXPECT_EQ(ReadFile(_target / "team.png"), "new");
}

// The offset of the first entry's content: after its local header, name and extra field.
std::size_t FirstContentOffset(const std::vector<std::uint8_t>& zip) {
    // The fixed part of a local header is 30 bytes, with the name length at 26 and the extra
    // field's length at 28, low byte first. For a.txt with an extra field of 28 bytes the content
    // would start at 30 + 5 + 28 = 63.
    return 30 + (zip[26] | zip[27] << 8) + (zip[28] | zip[29] << 8);
}

std::vector<std::uint8_t> Flipped(std::vector<std::uint8_t> bytes, std::size_t at) {
    // XOR with a nonzero value is certain to change the byte, and at() throws if the offset is out
    // of range. The vector is taken by value, so the caller's archive stays intact for the other
    // cases.
    bytes.at(at) ^= 0x55;
    return bytes;
}

TEST_F(ZipExtractionTest, CorruptArchivesFailCleanly) {
    const std::string content(5000, 'a');
    WriteZip(_zip, {File("a.txt", content), File("b.txt", "bbbb")});
    const std::vector<std::uint8_t> deflated = ReadBytes(_zip);
    // This overwrites the same file, so the compressed archive has to be read into memory before
    // it.
    WriteZip(_zip, {File("a.txt", content), File("b.txt", "bbbb")}, "zip:compression=store");
    const std::vector<std::uint8_t> stored = ReadBytes(_zip);
    const std::size_t deflatedAt = FirstContentOffset(deflated), storedAt = FirstContentOffset(stored);
    // In order: no bytes, a bare signature, no signature at all, a cut four bytes into the
    // compressed data, a cut halfway through the 5000 stored bytes, and two archives of full
    // length with one changed byte.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'P', 'K', 3, 4},
        std::vector<std::uint8_t>(300, 0x5A),
        std::vector<std::uint8_t>(deflated.begin(), deflated.begin() + static_cast<long>(deflatedAt + 4)),
        std::vector<std::uint8_t>(stored.begin(), stored.begin() + static_cast<long>(storedAt + 2500)),
        Flipped(deflated, deflatedAt + 2),  // the compressed stream is damaged
        Flipped(stored, storedAt + 100),    // only the checksum tells
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        fs::remove_all(_target);
        ZipExtractResult result = ExtractZipMemory(cases[i], _target);
        EXPECT_FALSE(result.Succeeded()) << "case " << i;
        // Damage may end the reading or spoil a single entry. An error text is required only in
        // the first case.
        if (!result.readWhole) {
            EXPECT_NE(result.error, "") << "case " << i;
        }
        // What was written is whole; a damaged entry leaves no file behind.
        if (fs::exists(_target / "a.txt")) {
            EXPECT_EQ(ReadFile(_target / "a.txt"), content) << "case " << i;
        }
    }
}

// Each bound stops the extraction at the entry that passes it, and nothing of the archive
// stays: not the entries before it, nor the staging folder, nor the target it would have made.
TEST_F(ZipExtractionTest, ExpansionStopsAtEachBoundAndLeavesNothing) {
    const std::string zeros(3 << 20, '\0');  // packs into a few KB
    WriteZip(_zip, {File("a.txt", "first"), File("zeros.bin", zeros), File("z.txt", "after")});
    const auto archiveBytes = fs::file_size(_zip);
    struct Case {
        const char* name;
        ZipLimits limits;
        bool stops;
    };
    // The limits are total bytes, bytes per entry and expansion ratio. The total is passed by a
    // single byte: "first" and the zeros make 5 + 3145728 = 3145733, against a bound of 3145732.
    const Case cases[] = {
        {"per entry", {64u << 20, 2u << 20, 100000}, true},
        {"in total", {(3u << 20) + 4, 64u << 20, 100000}, true},
        {"by ratio", {64u << 20, 64u << 20, 100}, true},
        {"within every bound", {64u << 20, 64u << 20, 100000}, false},
    };
    // A ratio of 100 is passed only if the archive is smaller than 3145728 / 100, about 31457
    // bytes.
    ASSERT_GT((3u << 20) / 100, archiveBytes) << "the ratio case must pass its bound";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_target);
        const ZipExtractResult result = ExtractZipFile(_zip, _target, c.limits);
        EXPECT_EQ(result.limitReached, c.stops);
        EXPECT_EQ(result.readWhole, !c.stops);
        EXPECT_EQ(result.extracted, c.stops ? 0 : 3);
        if (c.stops) {
            // The target was removed before the run, so a refused archive must not leave even an
            // empty one.
            EXPECT_EQ(Tree(_root / "work"), std::set<std::string>{"outside"});
        } else {
            EXPECT_EQ(Tree(_target), (std::set<std::string>{"a.txt", "zeros.bin", "z.txt"}));
            EXPECT_EQ(ReadFile(_target / "a.txt"), "first");
        }
        // Bytes count as written even if they are dropped later. The per-entry case may add the 5
        // bytes of a.txt to its bound, and the run that succeeds writes the zeros plus "first" and
        // "after", 10 bytes more.
        EXPECT_LE(result.bytesWritten, c.stops ? std::min(c.limits.maxTotalBytes, c.limits.maxEntryBytes + 5)
                                               : zeros.size() + 10);
        EXPECT_EQ(result.error.empty(), !c.stops) << result.error;
    }
}

// The archive's own directory, with its entry count set to n (a directory that lies).
std::vector<std::uint8_t> WithDeclaredEntries(std::vector<std::uint8_t> zip, std::uint16_t n) {
    // The end record is 22 bytes long when its comment is empty.
    const std::size_t at = zip.size() - 22;  // no comment: the record ends the archive
    EXPECT_EQ(zip[at], 'P');
    EXPECT_EQ(zip[at + 3], 6);
    // The record holds the count twice, for this disk at 8 and for the whole archive at 10, and
    // both must tell the same lie. The low byte comes first.
    for (std::size_t field : {at + 8, at + 10}) {
        zip[field] = static_cast<std::uint8_t>(n & 0xFF);
        zip[field + 1] = static_cast<std::uint8_t>(n >> 8);
    }
    return zip;
}

// A launch archive of 60,000 tiny entries is refused by the count its directory declares, before
// a single file is written; one whose directory lies is refused at the ten-thousand-and-first
// entry it reads. Either way the folder holds what it held before, and no more.
TEST_F(ZipExtractionTest, AnArchiveOfTooManyEntriesLeavesTheFolderAsItWas) {
    std::ofstream(_target / "NE_logo.png") << "old";
    const std::set<std::string> before = Tree(_root / "work");
    std::vector<ZipItem> items;
    // 60000 still fits the 16-bit count of the plain end record. Each entry holds one byte, so
    // bytesWritten equals the number of entries written.
    for (int i = 1; i <= 60000; ++i) items.push_back(File("e" + std::to_string(i), "x"));
    WriteZip(_zip, items);
    const std::vector<std::uint8_t> honest = ReadBytes(_zip);
    // Makes sure the directory really declares the count; otherwise the refusals below could come
    // from counting entries.
    ASSERT_EQ(detail::DeclaredZipEntries(honest), 60000u);
    for (bool fromMemory : {false, true}) {
        SCOPED_TRACE(fromMemory ? "from memory" : "from a file");
        const ZipExtractResult result = fromMemory ? ExtractZipMemory(honest, _target) : ExtractZipFile(_zip, _target);
        EXPECT_TRUE(result.limitReached);
        EXPECT_FALSE(result.readWhole);
        EXPECT_EQ(result.error, "the archive holds more than 10000 entries");
        EXPECT_EQ(result.bytesWritten, 0u) << "refused before anything was written";
        EXPECT_EQ(Tree(_root / "work"), before);
    }
    // A declared count of 1 passes the early check, so the limit has to be found while reading.
    const ZipExtractResult lying = ExtractZipMemory(WithDeclaredEntries(honest, 1), _target);
    EXPECT_TRUE(lying.limitReached);
    EXPECT_FALSE(lying.readWhole);
    EXPECT_EQ(lying.extracted, 0);
    EXPECT_EQ(lying.bytesWritten, 10000u);  // staged, then dropped
    EXPECT_EQ(lying.error, "the archive holds more than 10000 entries");
    EXPECT_EQ(Tree(_root / "work"), before);
    EXPECT_EQ(ReadFile(_target / "NE_logo.png"), "old");
}

TEST_F(ZipExtractionTest, RefusedEntriesCountTowardsTheEntryBound) {
    WriteZip(_zip, {File("../out1", "x"), File("../out2", "x"), File("in.txt", "x")});
    ZipLimits limits;
    limits.maxEntries = 2;
    // Past the directory's count, so that the entries themselves are counted.
    const ZipExtractResult result = ExtractZipMemory(WithDeclaredEntries(ReadBytes(_zip), 2), _target, limits);
    EXPECT_TRUE(result.limitReached);
    // The two refused entries use up the bound of 2, so in.txt is the third entry and stops the
    // run although its own path is fine.
    EXPECT_EQ(result.skipped.size(), 2u);
    EXPECT_FALSE(fs::exists(_target / "in.txt"));
}

// An accepted archive joins what the target holds: folders merge, files and links of the same
// name are replaced, and a link in the target is replaced rather than followed.
TEST_F(ZipExtractionTest, AnAcceptedArchiveMergesIntoTheTarget) {
    fs::create_directories(_target / "logos");
    std::ofstream(_target / "logos/old.png") << "old";
    std::ofstream(_target / "logos/NE.png") << "old NE";
    std::ofstream(_outside / "keep.txt") << "outside";
    // The link leads out of the target to a folder with its own keep.txt. If merging followed it,
    // the file outside would be overwritten with "inside".
    fs::create_directory_symlink(_outside, _target / "linked");
    WriteZip(_zip, {File("logos/NE.png", "new NE"), File("logos/KC.png", "KC"), Folder("linked/"),
                    File("linked/keep.txt", "inside")});
    const ZipExtractResult result = ExtractZipFile(_zip, _target);
    EXPECT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(ReadFile(_target / "logos/old.png"), "old");
    EXPECT_EQ(ReadFile(_target / "logos/NE.png"), "new NE");
    EXPECT_EQ(ReadFile(_target / "logos/KC.png"), "KC");
    EXPECT_FALSE(fs::is_symlink(_target / "linked"));
    EXPECT_EQ(ReadFile(_target / "linked/keep.txt"), "inside");
    EXPECT_EQ(ReadFile(_outside / "keep.txt"), "outside");
    // Staging uses a hidden folder next to the target, named after it, which must be gone once the
    // merge is done.
    EXPECT_FALSE(fs::exists(_root / "work" / ".target.unpacking"));
}

TEST(ZipDirectoryTest, TheDeclaredCountIsReadOnlyFromARecordThatEndsTheArchive) {
    // Writes the count at offset 10 and leaves the per-disk count at 8 zero, so the expected
    // values show which field is read. Only the low byte of the comment length is set, enough for
    // lengths up to 255.
    auto record = [](std::uint16_t count, std::uint16_t commentLength) {
        std::vector<std::uint8_t> bytes = {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        bytes[10] = static_cast<std::uint8_t>(count & 0xFF);
        bytes[11] = static_cast<std::uint8_t>(count >> 8);
        bytes[20] = static_cast<std::uint8_t>(commentLength & 0xFF);
        return bytes;
    };
    std::vector<std::uint8_t> commented = record(3, 4);
    // The record at offset 0 fits exactly, 22 bytes and a comment of 4 making 26. From the inner
    // signature only 4 bytes are left, too few for a record.
    commented.insert(commented.end(), {'P', 'K', 5, 6});  // the signature again, inside the comment
    std::vector<std::uint8_t> trailing = record(3, 0);
    trailing.push_back(0);
    EXPECT_EQ(detail::DeclaredZipEntries(record(7, 0)), 7u);
    EXPECT_EQ(detail::DeclaredZipEntries(commented), 3u);
    // The record declares no comment but one byte follows it, so it does not end the archive and
    // its count is not used.
    EXPECT_EQ(detail::DeclaredZipEntries(trailing), std::nullopt);
    EXPECT_EQ(detail::DeclaredZipEntries(record(0xFFFF, 0)), std::nullopt) << "left to a zip64 record";
    // One byte short of the smallest record.
    EXPECT_EQ(detail::DeclaredZipEntries(std::vector<std::uint8_t>(21, 0)), std::nullopt);
    EXPECT_EQ(detail::DeclaredZipEntries(std::vector<std::uint8_t>{}), std::nullopt);
}

TEST_F(ZipExtractionTest, MissingArchiveFileIsAnError) {
    ZipExtractResult result = ExtractZipFile(_root / "absent.zip", _target);
    EXPECT_FALSE(result.readWhole);
    EXPECT_NE(result.error, "");
}

TEST(ZipPathTest, ContainedPaths) {
    struct Case {
        std::string_view path;
        bool contained;
    };
    // A ".." component is refused wherever it stands, even in a/.. and a/../b, which would resolve
    // inside the target. Names that merely contain dots, such as ..a, b.. and "...", are ordinary.
    // A single dot is accepted, an empty path is not.
    const Case cases[] = {
        {"a.png", true},      {"a/b/c.png", true}, {"./a", true},     {"a/", true},    {".", true},
        {"..a/b..", true},    {"a/...", true},     {"", false},       {"..", false},   {"../a", false},
        {"a/..", false},      {"a/../b", false},   {"a//../b", false}, {"/a", false},   {"//a", false},
        {"/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(detail::IsContainedArchivePath(c.path), c.contained) << c.path;
}

}  // namespace
}  // namespace engine
