/*
 * Scans C++ text without a full preprocessor, collecting includes and string literals and blanking
 * comments. ScanSource goes through the text once and hands each directive to ReadDirective, which
 * records an include or passes the rest to Conditions. Conditions keeps a stack of #if frames and
 * the macros known so far, so directives must arrive in file order. A branch that cannot be
 * decided counts as active, so its includes are reported.
 */
#include "layering/check/SourceScan.h"

#include <cctype>
#include <set>

namespace layering {

namespace {

// The cast matters: isalnum is undefined for a negative char, such as a UTF-8 byte where char is
// signed.
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A carriage return counts as blank, so directives read the same with either kind of line ending.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\f\v");
    return text.substr(first, last - first + 1);
}

// Whether a branch is taken: surely, surely not, or it depends on what this scan cannot know.
enum class Branch { No, Yes, Maybe };

Branch Not(Branch b) { return b == Branch::Yes ? Branch::No : b == Branch::No ? Branch::Yes : Branch::Maybe; }

// One open #if. The two flags sum up its branches so far, which is what a later #elif or #else
// needs to be judged.
struct Frame {
    Branch branch = Branch::Maybe;
    bool anyYes = false;  // an earlier branch of this #if was surely taken
    bool allNo = true;    // every earlier branch surely dropped out
};

// Tracks #if nesting and the macros the file and the command line define.
class Conditions {
public:
    explicit Conditions(const std::map<std::string, std::string>& defines) {
        for (const auto& [name, value] : defines) _defined.insert(name);
    }

    // One No at any depth switches the text off. Maybe does not, and neither does an empty stack.
    bool Active() const {
        for (const Frame& frame : _frames) {
            if (frame.branch == Branch::No) return false;
        }
        return true;
    }

    void Directive(const std::string& keyword, const std::string& rest) {
        const bool active = Active();
        if (keyword == "if" || keyword == "ifdef" || keyword == "ifndef") {
            Branch b = Branch::No;
            // An #if inside dropped text still gets a frame, or its #endif would close the outer
            // one.
            if (active) {
                b = keyword == "if" ? Evaluate(rest) : keyword == "ifdef" ? Known(Name(rest)) : Not(Known(Name(rest)));
            }
            _frames.push_back(Open(b));
        } else if ((keyword == "elif" || keyword == "elifdef" || keyword == "elifndef") && !_frames.empty()) {
            Frame& frame = _frames.back();
            const Branch b = keyword == "elif"      ? Evaluate(rest)
                             : keyword == "elifdef" ? Known(Name(rest))
                                                    : Not(Known(Name(rest)));
            Next(frame, frame.anyYes ? Branch::No : b);
        } else if (keyword == "else" && !_frames.empty()) {
            Frame& frame = _frames.back();
            // After "#if 0" the #else is Yes, after "#if 1" it is No, and after an undecided #if
            // it is Maybe.
            Next(frame, frame.anyYes ? Branch::No : frame.allNo ? Branch::Yes : Branch::Maybe);
        } else if (keyword == "endif" && !_frames.empty()) {
            _frames.pop_back();
        } else if (keyword == "define" && active) {
            const std::string name = Name(rest);
            // A name sits in at most one of the two sets; the latest #define or #undef decides
            // which.
            _undefined.erase(name);
            _defined.insert(name);
        } else if (keyword == "undef" && active) {
            const std::string name = Name(rest);
            _defined.erase(name);
            _undefined.insert(name);
        }
    }

private:
    static Frame Open(Branch b) { return Frame{b, b == Branch::Yes, b == Branch::No}; }

    static void Next(Frame& frame, Branch b) {
        // In "#if X" with X unknown, then "#elif 1", the first branch leaves allNo false, so the
        // second becomes Maybe instead of Yes.
        if (!frame.allNo && b == Branch::Yes) b = Branch::Maybe;  // an earlier branch may have been taken
        frame.branch = b;
        frame.anyYes = frame.anyYes || b == Branch::Yes;
        frame.allNo = frame.allNo && b == Branch::No;
    }

    // Stops at the first character that cannot be in a name, so "FOO(x) x" gives "FOO".
    static std::string Name(const std::string& text) {
        std::string name;
        for (char c : Trim(text)) {
            if (!IsIdentifierChar(c)) break;
            name += c;
        }
        return name;
    }

    Branch Known(const std::string& name) const {
        if (_defined.count(name)) return Branch::Yes;
        if (_undefined.count(name)) return Branch::No;
        // A name seen in neither set may come from the compiler or an included header, so it is
        // not taken as undefined.
        return Branch::Maybe;
    }

    // Only the plain forms: 0, 1, defined(X), defined X and their negation.
    Branch Evaluate(const std::string& expression) const {
        std::string e = Trim(expression);
        const auto comment = e.find("//");
        if (comment != std::string::npos) e = Trim(e.substr(0, comment));
        if (e == "0") return Branch::No;
        if (e == "1") return Branch::Yes;
        bool negate = false;
        if (!e.empty() && e[0] == '!') {
            negate = true;
            e = Trim(e.substr(1));
        }
        // The character after "defined" must end the word, so a macro called definedX is not taken
        // for the operator.
        if (e.rfind("defined", 0) != 0 || (e.size() > 7 && IsIdentifierChar(e[7]))) return Branch::Maybe;
        e = Trim(e.substr(7));
        bool paren = !e.empty() && e[0] == '(';
        if (paren) e = Trim(e.substr(1));
        const std::string name = Name(e);
        std::string tail = Trim(e.substr(name.size()));
        // For "(X)", name is "X" and tail is ")"; dropping the parenthesis empties tail and clears
        // paren. For "defined(A) && defined(B)" the tail left is "&& defined(B)", so the answer is
        // Maybe.
        if (paren && tail.rfind(")", 0) == 0) tail = Trim(tail.substr(1)), paren = false;
        if (name.empty() || paren || !tail.empty()) return Branch::Maybe;
        const Branch b = Known(name);
        return negate ? Not(b) : b;
    }

    std::vector<Frame> _frames;
    std::set<std::string> _defined, _undefined;
};

// The directive after '#', comments blanked: "include <x>" -> keyword and the rest.
void ReadDirective(const std::string& body, int line, Conditions& conditions, ScannedSource& out) {
    std::string text = Trim(body);
    std::size_t end = 0;
    while (end < text.size() && IsIdentifierChar(text[end])) ++end;
    const std::string keyword = text.substr(0, end);
    const std::string rest = Trim(text.substr(end));
    if (keyword == "include" || keyword == "include_next" || keyword == "import") {
        // Conditionals must not be skipped like this: they go to Conditions even in dropped text,
        // to keep the nesting right.
        if (!conditions.Active()) return;
        IncludeDirective include;
        include.line = line;
        const char open = rest.empty() ? '\0' : rest[0];
        const char close = open == '"' ? '"' : open == '<' ? '>' : '\0';
        // The search starts after the opening mark, since a quote closes with the same character.
        // Text after the closing mark is ignored.
        const auto closing = close ? rest.find(close, 1) : std::string::npos;
        if (closing != std::string::npos) {
            include.operand = rest.substr(1, closing - 1);
            include.quoted = open == '"';
        } else {
            // With no delimited name, the whole operand is kept and flagged as a macro.
            include.operand = rest;
            include.macro = true;
        }
        out.includes.push_back(std::move(include));
        return;
    }
    conditions.Directive(keyword, rest);
}

}  // namespace

ScannedSource ScanSource(const std::string& text, const std::map<std::string, std::string>& defines) {
    ScannedSource out;
    // code keeps the length of text, so an offset in one is valid in the other. String literals
    // stay in it; comments become spaces.
    out.code = text;
    Conditions conditions(defines);
    std::string& code = out.code;
    const std::size_t n = text.size();
    int line = 1;
    bool lineStart = true;
    // Blanks [from, to) in code, keeping line breaks, and counts them.
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k) {
            if (text[k] == '\n') {
                ++line;
            } else {
                code[k] = ' ';
            }
        }
    };
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        // Leading blanks leave lineStart set, so an indented '#' still opens a directive.
        if (lineStart && (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')) {
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // The directive runs to the line's end, over spliced lines; comments in it are blanks.
            const int start = line;
            std::string body;
            std::size_t k = i + 1;
            while (k < n && text[k] != '\n') {
                if (text[k] == '\\' && k + 1 < n && text[k + 1] == '\n') {
                    ++line;
                    k += 2;
                } else if (text[k] == '/' && k + 1 < n && text[k + 1] == '/') {
                    const auto eol = text.find('\n', k);
                    blank(k, eol == std::string::npos ? n : eol);
                    k = eol == std::string::npos ? n : eol;
                } else if (text[k] == '/' && k + 1 < n && text[k + 1] == '*') {
                    const auto close = text.find("*/", k + 2);
                    const std::size_t stop = close == std::string::npos ? n : close + 2;
                    blank(k, stop);
                    // A comment separates words, so one space stands in for it.
                    body += ' ';
                    k = stop;
                } else {
                    body += text[k++];
                }
            }
            ReadDirective(body, start, conditions, out);
            lineStart = false;
            // k is at the line break or the end; the main loop counts that break.
            i = k;
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            const auto eol = text.find('\n', i);
            const std::size_t stop = eol == std::string::npos ? n : eol;
            blank(i, stop);
            i = stop;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const auto close = text.find("*/", i + 2);
            const std::size_t stop = close == std::string::npos ? n : close + 2;
            blank(i, stop);
            i = stop;
        } else if (c == '"' && i > 0 && text[i - 1] == 'R' && (i < 2 || !IsIdentifierChar(text[i - 2]) ||
                                                               text[i - 2] == '8' || text[i - 2] == 'L' ||
                                                               text[i - 2] == 'u' || text[i - 2] == 'U')) {
            // R"delimiter( ... )delimiter"
            const auto open = text.find('(', i + 1);
            if (open == std::string::npos) break;
            // For R"x(a)b)x" the closing mark is )x", so the literal is "a)b" and the inner
            // parenthesis does not end it.
            const std::string closing = ")" + text.substr(i + 1, open - i - 1) + "\"";
            const auto close = text.find(closing, open + 1);
            const std::size_t stop = close == std::string::npos ? n : close + closing.size();
            const int start = line;
            // Raw strings are not blanked, so their line breaks are counted here.
            for (std::size_t k = i; k < stop; ++k) line += text[k] == '\n';
            out.literals.push_back({start, i, text.substr(open + 1, close == std::string::npos ? n - open - 1 : close - open - 1)});
            i = stop;
        } else if (c == '"' || (c == '\'' && !(i > 0 && IsIdentifierChar(text[i - 1])))) {
            std::size_t k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            // A backslash as the last character can push k one past n, hence the min. Escapes are
            // kept as written in the literal.
            if (c == '"') out.literals.push_back({line, i, text.substr(i + 1, std::min(k, n) - i - 1)});
            i = std::min(k + 1, n);
        } else {
            // A quote right after an identifier character, as in 1'000, also lands here and opens
            // no character literal.
            ++i;
        }
    }
    return out;
}

}  // namespace layering
