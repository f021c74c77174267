/*
 * Works out how long a WAV file plays from its chunk headers, and a clip's name from its path.
 * ReadWavLength checks the RIFF and WAVE tags, then hops from chunk to chunk until it has the byte
 * rate and the size of the data. A failure on the way gives 0.
 */
#include "engine/media/AudioClip.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// Built byte by byte, so the result does not depend on the machine's byte order: 44 AC 00 00 gives
// 44100.
std::uint32_t Little32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
}

// Enough for the chunks that come before the samples in any sane file.
constexpr int MAX_CHUNKS = 64;

}  // namespace

std::string AudioClip::name() const { return std::filesystem::path(_path).stem().string(); }

float ReadWavLength(const std::string& path) {
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(path, error);
    if (error) return 0;
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size())) return 0;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return 0;

    // Offset of the next chunk, 64 bits wide so that adding a 32-bit chunk size cannot wrap.
    std::uint64_t pos = riff.size();
    std::uint32_t bytesPerSecond = 0;
    for (int i = 0; i < MAX_CHUNKS && pos + 8 <= fileSize; ++i) {
        std::array<char, 16> chunk{};
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(chunk.data(), 8)) return 0;
        const std::uint64_t size = Little32(chunk.data() + 4);
        pos += 8;
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            if (size < 16 || !in.read(chunk.data(), 16)) return 0;
            bytesPerSecond = Little32(chunk.data() + 8);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // The format chunk has to come before the data; this also keeps the division below
            // from dividing by zero.
            if (bytesPerSecond == 0) return 0;
            const std::uint64_t present = std::min(size, fileSize - pos);  // a cut file plays what it has
            // 176400 bytes at 88200 a second give 2 seconds.
            return static_cast<float>(static_cast<double>(present) / bytesPerSecond);
        }
        pos += size + (size & 1);  // chunks are padded to an even size
    }
    return 0;
}

}  // namespace engine
