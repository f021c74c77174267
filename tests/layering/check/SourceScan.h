#pragma once

#include <map>
#include <string>
#include <vector>

namespace layering {

// One preprocessor include the compiler would act on.
struct IncludeDirective {
    int line = 0;
    std::string operand;  // the name between the quotes or brackets, or the macro text
    bool quoted = false;  // "..." rather than <...>
    bool macro = false;   // neither: the name comes from a macro
};

// A string literal of the code (never one inside a comment).
struct StringLiteral {
    int line = 0;
    std::size_t offset = 0;  // of the opening quote, in the text and in code
    std::string text;        // as written between the quotes, escapes untouched
};

// What the checks read from one file.
struct ScannedSource {
    std::vector<IncludeDirective> includes;
    std::vector<StringLiteral> literals;
    std::string code;  // the text with its comments blanked (line breaks kept)
};

// Reads a C++ file as the preprocessor does: comments, strings, raw strings and line splices. An
// include in a branch that surely drops out is skipped (#if 0, #ifndef of a macro defined on the
// command line or earlier in the file, #ifdef of one it undefines); a branch that depends on
// anything else counts, so nothing the compiler may read is missed.
ScannedSource ScanSource(const std::string& text, const std::map<std::string, std::string>& defines = {});

}  // namespace layering
