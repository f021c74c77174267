/*
 * Reads a compile database into one CompileUnit per entry, with the settings that decide how its
 * includes resolve. ParseCompileDatabase takes the words of an entry from its argument list or
 * splits its command string, UnitOfCommand picks out the flags that matter, and relative paths are
 * joined to the entry's directory. The target comes from the object's path. One entry of the wrong
 * shape rejects the whole text, so a caller never gets part of a build.
 */
#include "layering/check/CompileDatabase.h"

#include "engine/formats/Json.h"

#include <filesystem>

namespace layering {

namespace fs = std::filesystem;

namespace {

// Normalizing as text gives each file one spelling without touching the disk: "../src/A.h" from
// "/t/build" becomes "/t/src/A.h".
std::string Absolute(const std::string& path, const std::string& directory) {
    const fs::path p(path);
    return (p.is_absolute() ? p : fs::path(directory) / p).lexically_normal().generic_string();
}

// "src/CMakeFiles/game_home.dir/Unity/unity_0_cxx.cxx.o" -> "game_home".
std::string TargetOfObject(const std::string& object) {
    // Without a ".dir/" folder the target stays empty. The search for the slash runs backwards
    // from there, so only the folder's own name is taken; with no slash before it, the name starts
    // at 0.
    const auto dir = object.find(".dir/");
    if (dir == std::string::npos) return {};
    const auto slash = object.rfind('/', dir);
    return object.substr(slash == std::string::npos ? 0 : slash + 1, dir - (slash == std::string::npos ? 0 : slash + 1));
}

}  // namespace

std::vector<std::string> SplitCommand(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    // Tells an empty quoted word from no word at all: a "" b gives three words, while two spaces
    // in a row add none.
    bool inWord = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == '\'') {
            // Nothing is escaped between single quotes. An unclosed quote takes the rest of the
            // command.
            const auto close = command.find('\'', i + 1);
            const auto stop = close == std::string::npos ? command.size() : close;
            word += command.substr(i + 1, stop - i - 1);
            i = stop;
            inWord = true;
        } else if (c == '"') {
            for (++i; i < command.size() && command[i] != '"'; ++i) {
                // Within double quotes a backslash goes only before a quote, a backslash or a
                // dollar sign; before another character, as in "a\n", it stays in the word.
                if (command[i] == '\\' && i + 1 < command.size() &&
                    (command[i + 1] == '"' || command[i + 1] == '\\' || command[i + 1] == '$')) {
                    ++i;
                }
                word += command[i];
            }
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word usually has no space after it to end it.
    if (inWord) words.push_back(word);
    return words;
}

CompileUnit UnitOfCommand(const std::vector<std::string>& arguments, const std::string& directory, const std::string& file) {
    CompileUnit unit;
    unit.file = Absolute(file, directory);
    // A flag's value, joined ("-Idir") or the next word ("-I dir").
    auto value = [&](std::size_t& i, const std::string& flag) -> std::optional<std::string> {
        const std::string& word = arguments[i];
        // On success with a separate word this moves i onto that word, so the loop does not read
        // the value as a flag; when nothing matches, i stays put.
        if (word.rfind(flag, 0) != 0) return std::nullopt;
        if (word.size() > flag.size()) return word.substr(flag.size());
        if (i + 1 >= arguments.size()) return std::nullopt;
        return arguments[++i];
    };
    // Word 0 is the compiler itself.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "-include" || word == "-isystem" || word == "-iquote" || word == "-idirafter") {
            if (i + 1 >= arguments.size()) break;
            const std::string path = Absolute(arguments[++i], directory);
            if (word == "-include") unit.forcedIncludes.push_back(path);
            if (word == "-isystem" || word == "-idirafter") unit.systemDirs.push_back(path);
            if (word == "-iquote") unit.quoteDirs.push_back(path);
        } else if (auto dir = value(i, "-I")) {
            unit.includeDirs.push_back(Absolute(*dir, directory));
        } else if (auto define = value(i, "-D")) {
            const auto equals = define->find('=');
            // Only the first equals sign splits, so "-DA=b=c" defines A as "b=c", and a bare "-DA"
            // gives "1". A later definition replaces an earlier one.
            unit.defines[define->substr(0, equals)] = equals == std::string::npos ? "1" : define->substr(equals + 1);
        } else if (auto undefine = value(i, "-U")) {
            // Flags apply in order: a -D after this -U defines the name again.
            unit.defines.erase(*undefine);
        } else if (auto object = value(i, "-o")) {
            unit.target = TargetOfObject(*object);
        }
    }
    return unit;
}

std::optional<std::vector<CompileUnit>> ParseCompileDatabase(const std::string& text) {
    // The false turns exceptions off; bad text comes back as a discarded value, tested next.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    std::vector<CompileUnit> units;
    for (const auto& entry : json) {
        if (!entry.is_object()) return std::nullopt;
        const auto directory = entry.find("directory");
        const auto file = entry.find("file");
        if (directory == entry.end() || !directory->is_string() || file == entry.end() || !file->is_string()) {
            return std::nullopt;
        }
        std::vector<std::string> arguments;
        // The list is preferred because its words are already separate and need no unquoting.
        if (const auto list = entry.find("arguments"); list != entry.end() && list->is_array()) {
            for (const auto& word : *list) {
                if (word.is_string()) arguments.push_back(word.get<std::string>());
            }
        } else if (const auto command = entry.find("command"); command != entry.end() && command->is_string()) {
            arguments = SplitCommand(command->get<std::string>());
        } else {
            return std::nullopt;
        }
        CompileUnit unit = UnitOfCommand(arguments, directory->get<std::string>(), file->get<std::string>());
        // The entry's own output is used only when the command's -o gave no target.
        if (const auto output = entry.find("output"); unit.target.empty() && output != entry.end() && output->is_string()) {
            unit.target = TargetOfObject(output->get<std::string>());
        }
        units.push_back(std::move(unit));
    }
    return units;
}

}  // namespace layering
