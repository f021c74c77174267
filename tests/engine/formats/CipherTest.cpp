/*
 * Checks MD5, two-key triple DES and Base64 against known results and against each other. The
 * digest of the pass phrase is the cipher key, and the VECTORS table ties each plain text to its
 * cipher bytes and their Base64 form. Round trips then cover lengths and byte values the table
 * lacks. Bad input must give an empty result and not an exception, so the tests check a result
 * before they use it.
 */
#include "engine/formats/Base64.h"
#include "engine/formats/Md5.h"
#include "engine/formats/TripleDes.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A pass phrase of the deployment's shape: 31 lower-case letters and digits.
constexpr std::string_view PASS_PHRASE = "huddletestpassphrase0123456789a";

// The system's file key: the MD5 digest of the pass phrase, used as the two-key cipher key.
TripleDesKey KeyFromPassPhrase() { return Md5(PASS_PHRASE); }

TEST(Md5Test, HexDigestsOfKnownTexts) {
    struct Case {
        std::string_view text, hex;
    };
    // The last text holds a null byte, so its length is given; made from the bare literal, the
    // view would end after the "a".
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {PASS_PHRASE, "fd13e44c0016614befdb3b172f47a8e1"},
        {std::string_view("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5Hex(c.text), c.hex) << c.text;
}

// Expected bytes come from: printf '%s' TEXT | openssl enc -des-ede -nosalt -K <MD5 of the pass phrase>
struct CipherVector {
    std::string_view plain;
    Bytes cipher;
    std::string_view base64;
};

// All four plain texts fill whole blocks (0, 8, 32 and 8 bytes), so each gets a further block of
// pure padding. Blocks are encrypted independently of each other, which is why all the cipher
// texts end in the same eight bytes.
const CipherVector VECTORS[] = {
    {"", {0xfe, 0xb6, 0xae, 0x13, 0x86, 0xb7, 0x0b, 0xdd}, "/rauE4a3C90="},
    {"12345678",
     {0x18, 0x56, 0x38, 0xdd, 0x9a, 0x6a, 0x5c, 0x87, 0xfe, 0xb6, 0xae, 0x13, 0x86, 0xb7, 0x0b, 0xdd},
     "GFY43ZpqXIf+tq4ThrcL3Q=="},
    {R"({"teams":"-1","loginBanners":""})",
     {0x1a, 0x49, 0x02, 0x8e, 0x87, 0x5a, 0x5f, 0x60, 0xe1, 0x86, 0x43, 0x88, 0xc0, 0xb9,
      0x2b, 0x20, 0x5a, 0x34, 0xcd, 0x61, 0x94, 0xd3, 0x4f, 0xbe, 0x80, 0x57, 0x8b, 0x23,
      0x46, 0x4e, 0x0e, 0x56, 0xfe, 0xb6, 0xae, 0x13, 0x86, 0xb7, 0x0b, 0xdd},
     "GkkCjodaX2DhhkOIwLkrIFo0zWGU00++gFeLI0ZODlb+tq4ThrcL3Q=="},
    {"Zo\xc3\xab \xe2\x9a\xa1",
     {0x6b, 0x0e, 0xbf, 0xd7, 0x70, 0x94, 0x81, 0x8d, 0xfe, 0xb6, 0xae, 0x13, 0x86, 0xb7, 0x0b, 0xdd},
     "aw6/13CUgY3+tq4ThrcL3Q=="},
};

TEST(TripleDesTest, MatchesOpenSslCommandLineVectors) {
    const TripleDesKey key = KeyFromPassPhrase();
    for (const auto& v : VECTORS) {
        auto cipher = TripleDesEncrypt(AsBytes(v.plain), key);
        ASSERT_TRUE(cipher) << v.plain;
        EXPECT_EQ(*cipher, v.cipher) << v.plain;
        EXPECT_EQ(Base64Encode(*cipher), v.base64) << v.plain;

        // Decryption starts from the table's Base64 text and not from the bytes made above, so
        // matching mistakes in both directions cannot hide each other.
        auto fromBase64 = Base64Decode(v.base64);
        ASSERT_TRUE(fromBase64) << v.base64;
        auto plain = TripleDesDecrypt(*fromBase64, key);
        ASSERT_TRUE(plain) << v.plain;
        EXPECT_EQ(ToText(*plain), v.plain);
    }
}

TEST(TripleDesTest, DamagedCipherTextIsAFailureValue) {
    const TripleDesKey key = KeyFromPassPhrase();
    const Bytes good = VECTORS[2].cipher;
    Bytes flippedLastByte = good;
    flippedLastByte.back() ^= 0x01;
    // The first four have lengths of 0, 7, 39 and 41 bytes, and an empty text or a broken block
    // already rules them out. The last two are whole blocks, 40 and 16 bytes, so only the padding
    // check can refuse them.
    const Bytes cases[] = {
        {},                                    // nothing at all
        Bytes(good.begin(), good.begin() + 7),  // shorter than a block
        Bytes(good.begin(), good.end() - 1),    // not whole blocks
        [&] { Bytes b = good; b.push_back(0); return b; }(),
        flippedLastByte,                       // the padding decrypts to garbage
        Bytes(16, 0x00),
    };
    for (const auto& cipher : cases) EXPECT_FALSE(TripleDesDecrypt(cipher, key)) << cipher.size() << " bytes";
}

TEST(TripleDesTest, WrongKeyNeverYieldsThePlainText) {
    TripleDesKey wrongKey = KeyFromPassPhrase();
    // DES ignores the lowest bit of each key byte, which is meant for parity. Flipping that one
    // would leave the key working as before, so the top bit is flipped.
    wrongKey[15] ^= 0x80;
    for (const auto& v : VECTORS) {
        auto plain = TripleDesDecrypt(v.cipher, wrongKey);
        // A wrong key can still produce valid padding by chance, so a result is allowed as long as
        // it differs from the plain text.
        EXPECT_TRUE(!plain || ToText(*plain) != v.plain) << v.plain;
    }
}

TEST(TripleDesTest, RoundTripsEveryLengthAcrossBlockBoundaries) {
    const TripleDesKey key = KeyFromPassPhrase();
    for (std::size_t length = 0; length <= 40; ++length) {
        Bytes plain(length);
        // The length is part of the pattern, so the data differs from round to round. The cast
        // keeps the low eight bits: for i = 7 and length 8, 267 becomes 11.
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 37 + length);
        auto cipher = TripleDesEncrypt(plain, key);
        ASSERT_TRUE(cipher);
        // Padding adds one to eight bytes: 7 bytes give one block of 8, while 8 bytes give 16.
        EXPECT_EQ(cipher->size(), (length / 8 + 1) * 8);
        EXPECT_EQ(TripleDesDecrypt(*cipher, key), plain) << length;
    }
}

TEST(Base64Test, KnownVectorsBothWays) {
    struct Case {
        std::string_view plain, encoded;
    };
    const Case cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
        {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},  {std::string_view("\0\0", 2), "AAA="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
        auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(ToText(*decoded), c.plain);
    }
}

TEST(Base64Test, RoundTripsAllByteValuesAndLargeInputs) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
    // Larger than one encoding chunk and not a multiple of three.
    Bytes large(3 * 1024 * 1024 + 5);
    // Mixing in the higher bits makes neighbouring runs of 256 bytes differ, so a lost or swapped
    // piece would show.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i ^ (i >> 8));
    std::string encoded = Base64Encode(large);
    // Every started group of three bytes takes four characters: 3145733 bytes make 1048578 groups
    // and 4194312 characters.
    EXPECT_EQ(encoded.size(), 4 * ((large.size() + 2) / 3));
    EXPECT_EQ(Base64Decode(encoded), large);
}

TEST(Base64Test, InvalidTextIsAFailureValue) {
    // Covers missing or misplaced padding, text after padding, white space, the "-" and "_" of the
    // URL alphabet, other foreign characters and a null byte. Nothing is skipped or repaired.
    const std::string_view cases[] = {
        "Zg",       "Zg=",      "Z===",      "====",      "Zm9v\n",   " Zm9v",    "Zm 9v",
        "Zg==Zg==", "Zm9v!",    "=Zm9",      "Zm=v",      "Zm9-",     "Zm9_",     "\xc3\xa9xyz",
        std::string_view("Zm\0v", 4),
    };
    for (auto text : cases) EXPECT_FALSE(Base64Decode(text)) << text;
}

}  // namespace
}  // namespace engine
