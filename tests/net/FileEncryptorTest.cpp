/*
 * Checks that texts and files encrypted under one pass phrase come back unchanged, and that a
 * missing file or malformed cipher text reads as an empty text. SetUp puts the pass phrase and
 * suffix into the shared AppConfig, because the FileEncryptor calls take neither as an argument,
 * and TearDown empties it again. The scratch folder also reads and writes the files raw, past the
 * encryption.
 */
#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

class FileEncryptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig config;
        config.filePassPhrase = PASS_PHRASE;
        config.encryptedFileSuffix = ".dat";
        AppConfig::SetInstance(config);
    }
    void TearDown() override { AppConfig::SetInstance(std::nullopt); }

    static constexpr char PASS_PHRASE[] = "q7w8e9r0t1y2u3i4o5p6a7s8d9f0g1h";
    engine::testing::ScratchFolder folder;
};

TEST_F(FileEncryptorTest, TextsComeBackAsWritten) {
    const std::string text = R"({"token":"t","firstName":"Zo)" "\xC3\xAB" R"("})";
    const std::string path = folder.File("token.dat");
    ASSERT_TRUE(FileEncryptor::Write(path, text));
    EXPECT_EQ(FileEncryptor::Read(path), text);
    EXPECT_NE(engine::testing::ScratchFolder::Read(path), text) << "stored encrypted";
    EXPECT_EQ(engine::testing::ScratchFolder::Read(path).size() % 8, 0u);

    EXPECT_EQ(FileEncryptor::DecryptCipherBytesToPlainText(FileEncryptor::EncryptPlainTextToBytes(text)), text);
    EXPECT_EQ(FileEncryptor::DecryptCipherTextToPlainText(FileEncryptor::EncryptPlainTextToCipherText(text)), text);
    const engine::Bytes bytes = {0, 1, 2, 255};
    // The length 4 is needed because the first byte is zero: built from the pointer alone, the
    // expected string would be empty.
    EXPECT_EQ(FileEncryptor::DecryptCipherTextToPlainText(FileEncryptor::EncryptBytesToCipherText(bytes)),
              std::string("\0\1\2\xFF", 4));
}

TEST_F(FileEncryptorTest, SuffixIsAddedUnlessThePathHasIt) {
    // The suffix counts wherever it stands in the path: in the third case the folder x.dat holds
    // it, so token gets none.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/data/token", "/data/token.dat"},
        {"/data/token.dat", "/data/token.dat"},
        {"/data/x.dat/token", "/data/x.dat/token"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(FileEncryptor::EncryptedPath(path), expected) << path;

    ASSERT_TRUE(FileEncryptor::Write(folder.File("stamps"), "{}"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("stamps.dat")));
    EXPECT_EQ(FileEncryptor::Read(folder.File("stamps")), "{}");
}

TEST_F(FileEncryptorTest, WhatDoesNotDecryptReadsAsNothing) {
    const std::string path = folder.File("token.dat");
    EXPECT_EQ(FileEncryptor::Read(path), "") << "no file";
    // Written raw, these 12 bytes are one block of 8 and a rest of 4, so they cannot be cipher
    // text.
    folder.Write("token.dat", "twelve bytes");
    EXPECT_EQ(FileEncryptor::Read(path), "") << "not whole blocks";

    ASSERT_TRUE(FileEncryptor::Write(path, "secret text"));
    // Copying the live settings changes the pass phrase alone and keeps the suffix.
    AppConfig other = *AppConfig::Instance();
    other.filePassPhrase = "anognik8oejh6klrvcs1sp7adh7qzag";
    AppConfig::SetInstance(other);
    EXPECT_NE(FileEncryptor::Read(path), "secret text") << "another pass phrase";
    EXPECT_EQ(FileEncryptor::DecryptCipherTextToPlainText("not base64!"), "");
}

}  // namespace
}  // namespace game
