/*
 * Walks one JSON text from front to back with a single position, _p, which each reader leaves just
 * past what it took. Failures are not returned but thrown as ScanGiveUp, so a caller can chain
 * steps without checking them. Strings run on a fast loop until a byte needs care, and then
 * ReadStringTail finishes them. SkipValue and the object and array walkers call each other for
 * nested values, with Enter limiting how deep that goes. Values passed over get the same string
 * and nesting checks as values that are kept.
 */
#include "src/model/CardReplyScanner.h"

#include "engine/formats/BoundedJson.h"

namespace game::detail {

namespace {

// The largest signed 64-bit value has 19 digits, so some 19-digit numbers overflow; 18 nines still
// fit.
constexpr int MAX_INTEGER_DIGITS = 18;
// Beyond this many digits before the point a number could overflow a double, which the tree
// refuses; such a number is left to it.
constexpr int MAX_NUMBER_DIGITS = 300;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Writes one code point as one to four bytes: 0xE9 takes the second branch and becomes C3 A9.
// Surrogates must already have been joined by the caller, as they are not checked here.
void AppendUtf8(unsigned codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

void CardReplyScanner::SkipBlanks() {
    while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
}

char CardReplyScanner::Peek() {
    SkipBlanks();
    return _p < _end ? *_p : '\0';
}

void CardReplyScanner::Take(char c) {
    if (Peek() != c) GiveUp();
    ++_p;
}

// Counts the level on entry; the walkers lower it again at the closing character, so siblings do
// not add up. After a throw the count stays raised, so a scanner that gave up must not be reused.
void CardReplyScanner::Enter(char open) {
    Take(open);
    if (++_depth > engine::MAX_JSON_DEPTH) GiveUp();
}

bool CardReplyScanner::Close(char close) {
    if (Peek() != close) return false;
    ++_p;
    return true;
}

// A trailing comma is caught one step later: in "[1,]" this returns true, and the item reader then
// meets "]" where a value must start.
bool CardReplyScanner::Next(char close) {
    const char c = Peek();
    if (c != ',' && c != close) GiveUp();
    ++_p;
    return c == ',';
}

void CardReplyScanner::ExpectEnd() {
    // Peek also returns '\0' for a NUL byte inside the text, so the position is compared with the
    // end as well.
    if (Peek() != '\0' || _p != _end) GiveUp();
}

// Does not pass over blanks, so callers Peek first. It does not look at what follows either: in
// "nullx" the x is left for the next step to refuse.
void CardReplyScanner::TakeWord(std::string_view word) {
    if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) GiveUp();
    _p += word.size();
}

bool CardReplyScanner::TakeNull() {
    if (Peek() != 'n') return false;
    TakeWord("null");
    return true;
}

bool CardReplyScanner::ReadBool() {
    const char c = Peek();
    // Whatever does not start with "t" is tried as "false", so a number or a null gives up here.
    TakeWord(c == 't' ? "true" : "false");
    return c == 't';
}

void CardReplyScanner::ReadString(std::string& out) {
    Take('"');
    const char* start = _p;
    while (_p < _end) {
        const auto c = static_cast<unsigned char>(*_p);
        if (c == '"') {
            out.assign(start, _p);
            ++_p;
            return;
        }
        if (c == '\\' || c < 0x20 || c >= 0x80) break;
        ++_p;
    }
    // Keeps the plain part already passed; the tail reader continues from the same _p and appends
    // to it.
    out.assign(start, _p);
    ReadStringTail(&out);
}

// A plain key is returned as a view into the text, one needing care as a view into _key. Keys
// nested in the value may overwrite _key, so the key has to be used before its value is read.
std::string_view CardReplyScanner::ReadKey() {
    Take('"');
    const char* start = _p;
    while (_p < _end) {
        const auto c = static_cast<unsigned char>(*_p);
        if (c == '"') return {start, static_cast<std::size_t>(_p++ - start)};
        if (c == '\\' || c < 0x20 || c >= 0x80) break;
        ++_p;
    }
    _key.assign(start, _p);
    ReadStringTail(&_key);
    return _key;
}

// Starts after the opening quote and takes the closing one. A null out still runs each check,
// which lets SkipValue validate a string without building it.
void CardReplyScanner::ReadStringTail(std::string* out) {
    while (_p < _end) {
        const auto c = static_cast<unsigned char>(*_p++);
        if (c == '"') return;
        if (c == '\\') {
            ReadEscape(out);
        } else if (c < 0x20) {
            GiveUp();
        } else if (c >= 0x80) {
            ReadUtf8(c, out);
        } else if (out) {
            *out += static_cast<char>(c);
        }
    }
    GiveUp();  // the text ended inside the string
}

void CardReplyScanner::ReadEscape(std::string* out) {
    if (_p >= _end) GiveUp();
    char plain = 0;
    switch (*_p++) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': {
            unsigned codePoint = ReadHex4();
            if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) GiveUp();  // a low surrogate alone
            if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') GiveUp();
                _p += 2;
                const unsigned low = ReadHex4();
                if (low < 0xDC00 || low > 0xDFFF) GiveUp();
                // Joins the two halves: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
            }
            if (out) AppendUtf8(codePoint, *out);
            return;
        }
        default: GiveUp();
    }
    if (out) *out += plain;
}

unsigned CardReplyScanner::ReadHex4() {
    if (_end - _p < 4) GiveUp();
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *_p++;
        unsigned digit = 0;
        if (IsDigit(c)) {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            GiveUp();
        }
        value = value * 16 + digit;
    }
    return value;
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
void CardReplyScanner::ReadUtf8(unsigned char lead, std::string* out) {
    int continuations = 0;
    // These bounds apply to the first continuation byte, where the special leads narrow them:
    // after E0 it must be at least A0, which shuts out overlong forms, and after ED at most 9F,
    // which shuts out surrogates. The loop then widens them to 80..BF for the remaining bytes.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        GiveUp();
    }
    if (_end - _p < continuations) GiveUp();
    // The lead byte was already taken by the caller, so the sequence to copy starts one back.
    const char* start = _p - 1;
    for (int i = 0; i < continuations; ++i) {
        const auto c = static_cast<unsigned char>(*_p++);
        if (c < low || c > high) GiveUp();
        low = 0x80;
        high = 0xBF;
    }
    if (out) out->append(start, _p);
}

std::string_view CardReplyScanner::ReadIntegerLiteral() {
    // Called for its effect of passing the blanks, so that the literal starts at the sign or first
    // digit.
    Peek();
    const char* start = _p;
    if (_p < _end && *_p == '-') ++_p;
    const char* digits = _p;
    if (_p < _end && *_p == '0') {
        // A leading zero ends the number: "012" yields "0", and the "12" left behind makes the
        // next structural step give up.
        ++_p;
    } else {
        while (_p < _end && IsDigit(*_p)) ++_p;
    }
    const auto count = _p - digits;
    if (count == 0 || count > MAX_INTEGER_DIGITS) GiveUp();
    if (_p < _end && (*_p == '.' || *_p == 'e' || *_p == 'E')) GiveUp();
    const std::string_view literal(start, static_cast<std::size_t>(_p - start));
    if (literal == "-0") GiveUp();
    return literal;
}

// Expects blanks to be passed already. As SkipValue's default case it also receives stray
// characters and the end of the text, which give up because no digit is found.
void CardReplyScanner::SkipNumber() {
    if (_p < _end && *_p == '-') ++_p;
    const char* digits = _p;
    if (_p < _end && *_p == '0') {
        ++_p;
    } else {
        while (_p < _end && IsDigit(*_p)) ++_p;
    }
    if (_p == digits || _p - digits > MAX_NUMBER_DIGITS) GiveUp();
    if (_p < _end && *_p == '.') {
        ++_p;
        const char* fraction = _p;
        while (_p < _end && IsDigit(*_p)) ++_p;
        if (_p == fraction) GiveUp();
    }
    if (_p < _end && (*_p == 'e' || *_p == 'E')) GiveUp();
}

void CardReplyScanner::SkipValue() {
    switch (Peek()) {
        case '"':
            ++_p;
            ReadStringTail(nullptr);
            return;
        case '{':
            ReadObject([this](std::string_view) { SkipValue(); });
            return;
        case '[':
            ReadArray([this] { SkipValue(); });
            return;
        case 't': TakeWord("true"); return;
        case 'f': TakeWord("false"); return;
        case 'n': TakeWord("null"); return;
        default: SkipNumber();
    }
}

}  // namespace game::detail
