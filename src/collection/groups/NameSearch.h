#pragma once

#include <string>

namespace game {

// The search field's word: the text without its leading white space.
std::string SearchWord(const std::string& value);
// Whether name holds word, both upper-cased.
bool NameMatches(const std::string& name, const std::string& word);

}  // namespace game
