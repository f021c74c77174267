#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

namespace game {

// The small table screens hand over to each other (a scene switch's hand-over, a sub-screen's
// unload and reload): fixed keys, values that the reader casts. Absent means "none".
using KeyValueTable = std::map<std::string, std::any>;
using OptionalTable = std::optional<KeyValueTable>;

// The value under key when it is there and of type T; null otherwise, so a reader tests the
// key and the type in one step.
template <typename T>
const T* TableValue(const OptionalTable& table, const std::string& key) {
    if (!table) return nullptr;
    auto it = table->find(key);
    return it == table->end() ? nullptr : std::any_cast<T>(&it->second);
}

}  // namespace game
