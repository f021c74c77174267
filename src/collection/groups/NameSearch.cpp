#include "src/collection/groups/NameSearch.h"

#include <cctype>

namespace game {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string SearchWord(const std::string& value) {
    const std::size_t start = value.find_first_not_of(" \t\r\n");
    return start == std::string::npos ? "" : value.substr(start);
}

bool NameMatches(const std::string& name, const std::string& word) {
    return Upper(name).find(Upper(word)) != std::string::npos;
}

}  // namespace game
