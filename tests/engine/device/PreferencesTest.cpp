/*
 * Checks Preferences as a typed store kept in one JSON file: what one object saves, the next
 * object on the same path must read. An inner block stands for one run of the program, since the
 * destructor writes changes that were not saved. Each scratch folder is declared before the store
 * that uses it, so it still exists when that write happens. The last test goes through the shared
 * instance instead, which depends on the static persistent folder.
 */
#include "engine/device/DeviceFolders.h"
#include "engine/device/Preferences.h"
#include "engine/device/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // The iterator gives entries in no fixed order, so the names are sorted before they are
    // compared. Subfolders are listed but not entered.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Preferences, ValuesSurviveARestartWithTheirTypes) {
    ScratchFolder folder;
    const std::string file = folder.File("preferences.json");
    {
        Preferences prefs(file);
        prefs.SetInt("coins", -42);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("tiny", 1e-7f);
        prefs.SetFloat("huge", FLT_MAX);
        // The quotes and the newline must be escaped in the file, and the accented letter must
        // come back as the same bytes.
        prefs.SetString("name", "Zoë \"QB\" O'Neil\n");
        prefs.SetString("temp", "gone");
        prefs.SetInt("cleared", 1);
        prefs.DeleteKey("temp");
        EXPECT_TRUE(prefs.Save());
        prefs.DeleteKey("cleared");  // saved on destruction, unasked
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), -42);
    // The floats are compared exactly, so the file has to hold enough digits to restore the same
    // value; nine significant digits are enough for a float.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("tiny"), 1e-7f);
    EXPECT_EQ(prefs.GetFloat("huge"), FLT_MAX);
    EXPECT_EQ(prefs.GetString("name"), "Zoë \"QB\" O'Neil\n");
    EXPECT_FALSE(prefs.HasKey("temp"));
    EXPECT_FALSE(prefs.HasKey("cleared"));
    // Another type, or no key, reads as the default.
    EXPECT_EQ(prefs.GetInt("volume", 7), 7);
    EXPECT_EQ(prefs.GetString("coins", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);

    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Save());
    // A second store reads the file while the first is still alive, which shows that Save itself
    // wrote the change.
    EXPECT_FALSE(Preferences(file).HasKey("coins"));
}

TEST(Preferences, SaveLeavesOnlyTheFile) {
    ScratchFolder folder;
    const std::string file = folder.File("preferences.json");
    Preferences prefs(file);
    // Saving repeatedly shows that an existing file can be replaced and that no helper file stays
    // behind.
    for (int i = 0; i < 3; ++i) {
        prefs.SetInt("round", i);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"preferences.json"});
}

TEST(Preferences, FailedSaveKeepsOldFileAndChanges) {
    ScratchFolder folder;
    // A file where the folder should be: nothing can be written there, even as root.
    folder.Write("blocker", "x");
    Preferences prefs(folder.File("blocker/preferences.json"));
    prefs.SetString("k", "v");
    EXPECT_FALSE(prefs.Save());
    // A failed save is reported by its result, and the value stays readable in memory.
    EXPECT_EQ(prefs.GetString("k"), "v");
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"blocker"});
    EXPECT_EQ(ScratchFolder::Read(folder.File("blocker")), "x");
}

TEST(Preferences, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    // In turn: an object cut short, an empty file, two valid JSON texts whose top level is not an
    // object, bytes that are not JSON, and a complete object with text after it.
    const std::vector<std::string> damaged = {"{\"coins\": 5", "", "[1, 2]", "\"just text\"", "\x89PNG\r\n", "{\"a\":1}{"};
    for (const auto& contents : damaged) {
        SCOPED_TRACE(contents);
        ScratchFolder folder;
        const std::string file = folder.Write("preferences.json", contents);
        {
            Preferences prefs(file);
            EXPECT_FALSE(prefs.HasKey("coins"));
            EXPECT_EQ(ScratchFolder::Read(file + ".damaged"), contents);
            // The damaged file is moved and not copied, so its path stays free until the next
            // save. The value set below is written there by the destructor.
            EXPECT_FALSE(fs::exists(file));
            prefs.SetInt("coins", 9);
        }
        EXPECT_EQ(Preferences(file).GetInt("coins"), 9);
    }
}

TEST(Preferences, ValuesOfOtherTypesAreSkippedNotFatal) {
    ScratchFolder folder;
    // Five thousand million is outside a 32-bit int, which ends at 2147483647, and 1e300 is far
    // above the largest float, about 3.4e38. Such values are skipped and not clipped.
    const std::string file = folder.Write(
        "preferences.json",
        R"({"level": 3, "on": true, "big": 5000000000, "neg": -5000000000, "ratio": 1.5, "far": 1e300, "tag": "x", "none": null, "list": [1]})");
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("level"), 3);
    EXPECT_EQ(prefs.GetFloat("ratio"), 1.5f);
    EXPECT_EQ(prefs.GetString("tag"), "x");
    for (const char* key : {"on", "big", "neg", "far", "none", "list"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
    // The text is a well-formed object, so skipped values alone do not make the file count as
    // damaged.
    EXPECT_FALSE(fs::exists(file + ".damaged"));
}

TEST(Preferences, TextThatIsNotUtf8StillSaves) {
    ScratchFolder folder;
    const std::string file = folder.File("preferences.json");
    {
        Preferences prefs(file);
        // The bytes 0xff and 0xfe never occur in UTF-8, while JSON text is normally UTF-8.
        prefs.SetString("bad", "ok\xff\xfe");
        prefs.SetInt("after", 1);
        EXPECT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("after"), 1);
    // Only the valid start is checked; what becomes of the two bad bytes is left open.
    EXPECT_EQ(prefs.GetString("bad").substr(0, 2), "ok");
}

TEST(Preferences, SharedStoreFollowsThePersistentFolder) {
    ScratchFolder first;
    ScratchFolder second;
    DeviceFolders::SetPersistent(first.path().string());
    Preferences::Instance().SetInt("run", 1);
    DeviceFolders::SetPersistent(second.path().string());
    // The instance is fetched anew after each folder change; it then belongs to the new folder and
    // starts without the old keys.
    EXPECT_FALSE(Preferences::Instance().HasKey("run"));
    EXPECT_EQ(Preferences::Instance().path(), second.File("preferences.json"));
    // The store left behind was saved when it was let go.
    EXPECT_EQ(Preferences(first.File("preferences.json")).GetInt("run"), 1);
    DeviceFolders::SetPersistent({});
}

}  // namespace
}  // namespace engine
