/*
 * Finds template paths spelled out in a target that does not register them. Read must come first:
 * it gathers the path constants of the files, then resolves the first argument of each
 * registration call to a path and records the owner. Crossings then looks up the string literals
 * of the same files among the owned paths. The reading is textual, so an expression that cannot be
 * resolved yields no owner rather than a guess.
 */
#include "layering/check/TemplateCheck.h"

#include <cctype>
#include <filesystem>

namespace layering {

namespace {

// Compared with the start of paths relative to the top. The closing slash keeps a sibling folder
// with a longer name from matching.
constexpr std::string_view SEAMS_FOLDER = "src/core/seams/";


constexpr const char* PREFIX = "Prefabs/";

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Counts from 1. Comments are blanked with their line breaks kept, so a line counted in the
// scanned code is also the line in the file.
int LineAt(const std::string& code, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < code.size(); ++i) line += code[i] == '\n';
    return line;
}

// The text from open (just past a '(') to the first comma or closing parenthesis at depth 0.
std::string FirstArgument(const std::string& code, std::size_t open) {
    // Commas inside nested brackets or quotes do not end the argument: from Join("a,b", X), build
    // the result is Join("a,b", X). If the text runs out first, the result is empty, which
    // Evaluate rejects.
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal.
            for (++i; i < code.size() && code[i] != c; ++i) i += code[i] == '\\';
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if ((c == ',' || c == ')') && depth == 0) {
            return code.substr(open, i - open);
        }
    }
    return {};
}

// Splits at '+' outside quotes and parentheses.
std::vector<std::string> Terms(const std::string& expression) {
    // BASE + "/a+b" gives two terms, BASE and "/a+b" with its quotes. There is at least one term,
    // and an empty operand stays as an empty term, which makes Evaluate give up.
    std::vector<std::string> terms;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const char c = expression[i];
        if (c == '"') {
            for (++i; i < expression.size() && expression[i] != '"'; ++i) i += expression[i] == '\\';
        } else if (c == '(' || c == '{') {
            ++depth;
        } else if (c == ')' || c == '}') {
            --depth;
        } else if (c == '+' && depth == 0) {
            terms.push_back(Trim(expression.substr(start, i - start)));
            start = i + 1;
        }
    }
    terms.push_back(Trim(expression.substr(start)));
    return terms;
}

// Accepts names such as PATH or Screen::PATH. Spaces, operators and calls fail the test, so
// Evaluate treats them as unknown.
bool IsQualifiedName(const std::string& text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text) {
        if (!IsIdentifierChar(c) && c != ':') return false;
    }
    return true;
}

// Whether the text defines the class, struct or namespace.
bool DeclaresScope(const std::string& text, const std::string& scope) {
    for (const char* kind : {"class ", "struct ", "namespace "}) {
        const std::string declaration = kind + scope;
        for (auto at = text.find(declaration); at != std::string::npos; at = text.find(declaration, at + 1)) {
            // The keyword must not be the tail of a longer identifier, as in "subclass X".
            if (at > 0 && IsIdentifierChar(text[at - 1])) continue;
            std::size_t end = at + declaration.size();
            if (end < text.size() && IsIdentifierChar(text[end])) continue;  // a longer name
            while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end]))) ++end;
            // A definition, not a forward declaration: "class X {", "class X : Base", "class X final".
            if (end < text.size() && (text[end] == '{' || text[end] == ':' || text.compare(end, 5, "final") == 0)) return true;
        }
    }
    return false;
}

// The name of the last class or struct defined before offset: the one a member constant is in.
std::string ClassBefore(const std::string& text, std::size_t offset) {
    // The two keywords are searched one after the other, so best remembers the furthest definition
    // so far. A struct found in the second pass replaces a class from the first when it starts
    // later in the text.
    std::string name;
    std::size_t best = 0;
    for (const char* kind : {"class ", "struct "}) {
        const std::string keyword(kind);
        for (auto at = text.find(keyword); at != std::string::npos && at < offset; at = text.find(keyword, at + 1)) {
            if ((at > 0 && IsIdentifierChar(text[at - 1])) || at < best) continue;
            std::size_t end = at + keyword.size();
            while (end < text.size() && IsIdentifierChar(text[end])) ++end;
            const std::string found = text.substr(at + keyword.size(), end - at - keyword.size());
            while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end]))) ++end;
            if (found.empty() || end >= text.size()) continue;
            // Forward declarations and uses such as "class X;" or "class X*" fail this test and
            // leave the earlier name in place.
            if (text[end] == '{' || text[end] == ':' || text.compare(end, 5, "final") == 0) {
                name = found;
                best = at;
            }
        }
    }
    return name;
}

}  // namespace

// The layer map and the source files are held by reference and must outlive the check.
TemplateCheck::TemplateCheck(const LayerMap& layers, SourceFiles& files, std::string top)
    : _layers(layers), _files(files), _top(std::move(top)) {}

// Works in two passes because a registration may name a constant from a file later in the list.
// The scan pointers are kept from the first pass to the second, so SourceFiles must keep earlier
// scans in place while it reads more. Files without a scan are left out of _read as well.
void TemplateCheck::Read(const std::vector<std::string>& files) {
    std::vector<std::pair<std::string, const ScannedSource*>> scans;
    for (const std::string& file : files) {
        const ScannedSource* scan = _files.Scan((std::filesystem::path(_top) / file).generic_string());
        if (!scan) continue;
        _read.push_back(file);
        scans.emplace_back(file, scan);
        ReadConstants(file, *scan);
    }
    for (const auto& [file, scan] : scans) ReadRegistrations(file, *scan);
}

// NAME = "Prefabs/...", NAME[] = "...", NAME{"..."}, NAME("...").
void TemplateCheck::ReadConstants(const std::string& file, const ScannedSource& scan) {
    const std::string target = _layers.TargetOf(file).value_or("");
    for (const StringLiteral& literal : scan.literals) {
        if (literal.text.rfind(PREFIX, 0) != 0) continue;
        // Walks backwards from the opening quote. For PATH[] = "Prefabs/A" it steps over the '=',
        // then the brackets, and ends on the identifier PATH.
        std::size_t i = literal.offset;
        auto skipSpace = [&] {
            while (i > 0 && std::isspace(static_cast<unsigned char>(scan.code[i - 1]))) --i;
        };
        skipSpace();
        // Any other character before the literal, such as the comma between list elements, means
        // it does not initialise a name directly.
        if (i == 0 || (scan.code[i - 1] != '=' && scan.code[i - 1] != '{' && scan.code[i - 1] != '(')) continue;
        --i;
        skipSpace();
        if (i > 0 && scan.code[i - 1] == ']') {
            --i;
            skipSpace();
            // Just an empty pair of brackets is accepted here; with a size between them the
            // literal is passed over.
            if (i == 0 || scan.code[i - 1] != '[') continue;
            --i;
            skipSpace();
        }
        const std::size_t end = i;
        while (i > 0 && IsIdentifierChar(scan.code[i - 1])) --i;
        if (i == end) continue;
        // Constants of the same name in different files are all kept, and ConstantValue chooses
        // among them for each use. The offset is stored so that it can find the enclosing class
        // later.
        _constants.emplace(scan.code.substr(i, end - i), Constant{target, file, literal.text, literal.offset});
    }
}

void TemplateCheck::ReadRegistrations(const std::string& file, const ScannedSource& scan) {
    static const std::string CALL = "RegisterTemplate";
    const std::string target = _layers.TargetOf(file).value_or("");
    for (auto at = scan.code.find(CALL); at != std::string::npos; at = scan.code.find(CALL, at + CALL.size())) {
        // Together with the parenthesis test below, this admits the exact name alone: neither a
        // longer identifier ending in it nor one starting with it gets through.
        if (at > 0 && IsIdentifierChar(scan.code[at - 1])) continue;
        std::size_t open = at + CALL.size();
        while (open < scan.code.size() && std::isspace(static_cast<unsigned char>(scan.code[open]))) ++open;
        if (open >= scan.code.size() || scan.code[open] != '(') continue;
        // A declaration of the function also gets this far, but a first parameter like "const
        // std::string& path" is neither a literal nor a name, so it evaluates to nothing and
        // records no owner.
        const auto path = Evaluate(FirstArgument(scan.code, open + 1), target, file);
        if (!path || path->rfind(PREFIX, 0) != 0) continue;
        // One path can have several owners; each registration adds its own entry.
        _owners[*path].push_back({target, file, LineAt(scan.code, at)});
    }
}

// Resolves each term and joins the values. With BASE = "Prefabs/Ui", the expression
// std::string(BASE) + "/Card" gives Prefabs/Ui/Card. One unresolved term voids the whole result,
// since a partial path could match the wrong template.
std::optional<std::string> TemplateCheck::Evaluate(const std::string& expression, const std::string& target,
                                                   const std::string& file) const {
    const std::string text = Trim(expression);
    if (text.empty()) return std::nullopt;
    std::string value;
    for (std::string term : Terms(text)) {
        for (const char* wrapper : {"std::string_view", "std::string"}) {
            const std::string w(wrapper);
            // Requiring the bracket right after the name keeps std::string from matching the start
            // of std::string_view.
            if (term.rfind(w, 0) == 0 && term.size() > w.size() + 1 && (term[w.size()] == '(' || term[w.size()] == '{')) {
                // Drops the wrapper and both brackets: std::string(BASE) has 17 characters and the
                // wrapper 11, which leaves the 4 of BASE.
                term = Trim(term.substr(w.size() + 1, term.size() - w.size() - 2));
                break;
            }
        }
        if (term.size() >= 2 && term.front() == '"' && term.back() == '"') {
            value += term.substr(1, term.size() - 2);
        } else if (IsQualifiedName(term)) {
            const auto constant = ConstantValue(term, target, file);
            if (!constant) return std::nullopt;
            value += *constant;
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// A constant of the registering target or of a target it links; with a qualifier (Screen::PATH),
// the one in a file that declares that class or namespace when there are several of the name.
std::optional<std::string> TemplateCheck::ConstantValue(const std::string& qualified, const std::string& target,
                                                        const std::string& file) const {
    // Only the innermost qualifier is used: ui::Screen::PATH looks up PATH with the scope Screen.
    const auto colon = qualified.rfind("::");
    const std::string name = colon == std::string::npos ? qualified : qualified.substr(colon + 2);
    std::string scope;
    if (colon != std::string::npos) {
        scope = qualified.substr(0, colon);
        if (const auto outer = scope.rfind("::"); outer != std::string::npos) scope = scope.substr(outer + 2);
    }
    // The registering target's own constants first, else those of the targets it links.
    std::vector<const Constant*> mine, below;
    const auto [first, last] = _constants.equal_range(name);
    for (auto it = first; it != last; ++it) {
        if (it->second.target == target) mine.push_back(&it->second);
        else if (_layers.MayInclude(target, it->second.target)) below.push_back(&it->second);
    }
    // A constant of the target itself hides those of the same name in linked targets, even when
    // their values differ.
    if (mine.empty()) mine = below;
    // Among several: the registering file's own, its header's, or those of the named class.
    auto narrow = [&mine](auto&& keep) {
        std::vector<const Constant*> kept;
        for (const Constant* constant : mine) {
            if (keep(*constant)) kept.push_back(constant);
        }
        // A filter that would leave nothing is ignored, so each step expresses a preference and
        // cannot lose the candidates found so far.
        if (!kept.empty()) mine = kept;
    };
    const std::string stem = std::filesystem::path(file).replace_extension().generic_string();
    if (mine.size() > 1) narrow([&](const Constant& c) { return c.file == file; });
    if (mine.size() > 1) narrow([&](const Constant& c) { return std::filesystem::path(c.file).replace_extension().generic_string() == stem; });
    if (mine.size() > 1 && !scope.empty()) {
        narrow([&](const Constant& c) {
            const std::string* text = _files.Text((std::filesystem::path(_top) / c.file).generic_string());
            return text && DeclaresScope(*text, scope);
        });
    }
    if (mine.size() > 1 && !scope.empty()) {
        // Settles the case of several classes in one file that each have a constant of this name.
        // The stored offset comes from the scan but is used in the raw text, which works because
        // blanking comments keeps positions the same.
        narrow([&](const Constant& c) {
            const std::string* text = _files.Text((std::filesystem::path(_top) / c.file).generic_string());
            return text && ClassBefore(*text, c.offset) == scope;
        });
    }
    if (mine.empty()) return std::nullopt;
    for (const Constant* constant : mine) {
        // Candidates that agree on the value are no problem. When they differ the path counts as
        // unknown, and the registration gets no owner.
        if (constant->value != mine.front()->value) return std::nullopt;  // ambiguous
    }
    return mine.front()->value;
}

// Compares whole literals with the registered paths, so a path built from pieces at the point of
// use is not matched here.
std::vector<Crossing> TemplateCheck::Crossings() const {
    std::vector<Crossing> found;
    for (const std::string& file : _read) {
        // The seams are where an owner exports the paths other features reach its templates by.
        if (file.starts_with(SEAMS_FOLDER)) continue;
        // Read listed just the files that had a scan, so the pointer is used without a test.
        const ScannedSource* scan = _files.Scan((std::filesystem::path(_top) / file).generic_string());
        const std::string target = _layers.TargetOf(file).value_or("no target");
        for (const StringLiteral& literal : scan->literals) {
            const auto owners = _owners.find(literal.text);
            if (owners == _owners.end()) continue;
            bool own = false;
            std::string names;
            for (const Owner& owner : owners->second) {
                // One registration by the literal's own target is enough to allow it, even if
                // other targets register the same path. The names are needed when none does.
                own = own || owner.target == target;
                names += (names.empty() ? "" : ", ") + owner.file + ":" + std::to_string(owner.line) + " (" + owner.target + ")";
            }
            if (own) continue;
            found.push_back({"prefab", file, literal.line, literal.text,
                             "\"" + literal.text + "\" is registered by " + names + ", not by " + target +
                                 ": reach the template through a seam its owner offers"});
        }
    }
    return found;
}

}  // namespace layering
