#pragma once

#include <utility>

namespace engine::detail {

// Runtime state of a component that a clone must not inherit (a drag under way, the
// members registered with a group): copying gives a default value.
template <typename T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

}  // namespace engine::detail
