/*
 * Prepares typed search text and matches it anywhere in a name, ignoring case; an empty word
 * matches every name.
 */
#include "src/collection/groups/NameSearch.h"

#include "src/base/TextCase.h"

#include <cctype>

namespace game {

std::string SearchWord(const std::string& value) {
    const std::size_t start = value.find_first_not_of(" \t\r\n");
    // Trailing spaces stay in the word.
    return start == std::string::npos ? "" : value.substr(start);
}

bool NameMatches(const std::string& name, const std::string& word) {
    return ToUpper(name).find(ToUpper(word)) != std::string::npos;
}

}  // namespace game
