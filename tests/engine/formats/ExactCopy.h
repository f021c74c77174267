#pragma once

#include <cstring>
#include <memory>
#include <string_view>

namespace engine::formats_testing {

// A heap copy of a text with no terminator or slack, so a read past its end trips ASan.
class ExactCopy {
public:
    explicit ExactCopy(std::string_view text) : _size(text.size()), _bytes(new char[text.size() ? text.size() : 1]) {
        if (_size) std::memcpy(_bytes.get(), text.data(), _size);
    }
    std::string_view view() const { return {_bytes.get(), _size}; }

private:
    std::size_t _size = 0;
    std::unique_ptr<char[]> _bytes;
};

}  // namespace engine::formats_testing
