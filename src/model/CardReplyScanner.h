#pragma once

#include <string>
#include <string_view>

namespace game::detail {

// Thrown where the scanner meets what it does not read itself. The caller then reads the text
// through the JSON tree, which decides whether it is sound; so giving up is always safe.
struct ScanGiveUp {};

// A forward-only reader of one whole JSON text that accepts nothing the JSON tree's parser
// would refuse: every string is checked for control characters, escapes and UTF-8, every
// number and literal for its grammar, the nesting for the tree's depth limit and the end for
// trailing text. It gives up (ScanGiveUp) on what it leaves to the tree: a number with an
// exponent, an integer too long to be sure of, a byte-order mark, and every fault.
class CardReplyScanner {
public:
    explicit CardReplyScanner(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    // The first character of the next value, after blanks; '\0' at the end of the text.
    char Peek();
    // Takes a null when one is next.
    bool TakeNull();
    bool ReadBool();
    // The decoded text of a string.
    void ReadString(std::string& out);
    // An integer without fraction or exponent, at most 18 digits (so it fits 64 bits), as it
    // stands in the text; "-0" is left to the tree, which reads it as 0.
    std::string_view ReadIntegerLiteral();
    // Checks and passes over any value.
    void SkipValue();
    // Nothing but blanks is left.
    void ExpectEnd();

    // Walks an object: onKey(key) runs for each key with the scanner before its value, and must
    // take that value. The key is valid until the next one.
    template <typename OnKey>
    void ReadObject(OnKey&& onKey) {
        Enter('{');
        if (!Close('}')) {
            do {
                const std::string_view key = ReadKey();
                Take(':');
                onKey(key);
            } while (Next('}'));
        }
        --_depth;
    }
    // Walks an array: onItem() runs for each element and must take it.
    template <typename OnItem>
    void ReadArray(OnItem&& onItem) {
        Enter('[');
        if (!Close(']')) {
            do {
                onItem();
            } while (Next(']'));
        }
        --_depth;
    }

private:
    [[noreturn]] static void GiveUp() { throw ScanGiveUp{}; }
    void SkipBlanks();
    void Take(char c);
    void Enter(char open);
    // Takes the closing character when it comes at once (an empty object or array).
    bool Close(char close);
    // After a member or element: true on ",", false on the closing character.
    bool Next(char close);
    std::string_view ReadKey();
    // The rest of a string from the first character that needs care, appended to out (or only
    // checked when out is null).
    void ReadStringTail(std::string* out);
    void ReadEscape(std::string* out);
    unsigned ReadHex4();
    void ReadUtf8(unsigned char lead, std::string* out);
    void SkipNumber();
    void TakeWord(std::string_view word);

    const char* _p;
    const char* _end;
    int _depth = 0;
    std::string _key;  // a key that held escapes, decoded
};

}  // namespace game::detail
