/*
 * Works out the characters left; the cast to int keeps the subtraction signed.
 */
#include "src/social/chat/ChatCounter.h"

#include "src/social/chat/ReceivedMessageRule.h"

namespace game {

int ChatCharactersLeft(const std::string& text) {
    return MAX_MESSAGE_CHARACTERS - static_cast<int>(CharacterCount(text));
}

}  // namespace game
