// `check code-words`: no word that a player reads is written in the code. Every word is in a text table, in all twelve
// languages; the code holds keys. Two things give a word away. A string of the code that holds a letter outside plain
// ASCII, or a currency sign: the words of the other languages, and the one sign that the victory screen once wrote
// itself. And a string with letters handed straight to a call that shows words as they stand, in place of a key: the
// English words that the developer panel once wrote itself. The settings' captions are keys too, but for the few that
// are shown as they stand: those must be a language's own name or a window's size.
#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "front_end/settings.h"
#include "registry.h"
#include "runtime/content.h"
#include "runtime/utf8.h"
#include "shell/options.h"
#include "text/text_table.h"

namespace vm::dev {
namespace {

// The one sign beyond ASCII that the code may write: the × of a window's size.
constexpr char32_t kTimes = 0xD7;

// The calls that show their words as they stand, and which of their arguments holds the words.
struct WordsCall {
    std::string_view name;
    int argument;
};
constexpr std::array kWordsCalls{WordsCall{"addText", 2}, WordsCall{"setText", 0}};

struct Literal {
    std::size_t at;  // the opening quote
    std::string_view words;
};

// The source with its comments and character literals blanked, line breaks kept, so that offsets still give lines.
std::string withoutComments(std::string source) {
    const auto blank = [&source](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < std::min(to, source.size()); ++at) {
            if (source[at] != '\n') source[at] = ' ';
        }
    };
    for (std::size_t at = 0; at < source.size(); ++at) {
        if (source.compare(at, 2, "//") == 0) {
            const std::size_t end = source.find('\n', at);
            blank(at, end);
            at = end == std::string::npos ? source.size() : end;
        } else if (source.compare(at, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", at + 2);
            blank(at, end == std::string::npos ? end : end + 2);
            at = end == std::string::npos ? source.size() : end + 1;
        } else if (source[at] == '\'') {
            const std::size_t end = source.find('\'', at + (source.compare(at + 1, 1, "\\") == 0 ? 3 : 2));
            blank(at, end == std::string::npos ? end : end + 1);
            at = end == std::string::npos ? source.size() : end;
        } else if (source[at] == '"') {
            std::size_t end = at + 1;
            while (end < source.size() && source[end] != '"' && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
            at = end;
        }
    }
    return source;
}

// The string literal that opens at `at`, and the offset just past it.
Literal literalAt(std::string_view code, std::size_t at) {
    std::size_t end = at + 1;
    while (end < code.size() && code[end] != '"' && code[end] != '\n') end += code[end] == '\\' ? 2 : 1;
    end = std::min(end, code.size());
    return {at, code.substr(at + 1, end - at - 1)};
}

std::vector<Literal> literalsOf(std::string_view code) {
    std::vector<Literal> literals;
    for (std::size_t at = code.find('"'); at != std::string_view::npos;
         at = code.find('"', at + literals.back().words.size() + 2)) {
        literals.push_back(literalAt(code, at));
    }
    return literals;
}

bool holdsForeignWords(std::string_view string) {
    for (const char32_t c : utf8::decode(string)) {
        if (c >= 0x80 && c != kTimes) return true;
    }
    return false;
}

// Whether a string shown as it stands holds a letter. Letters inside `{}` are a format's placeholders.
bool holdsLetters(std::string_view string) {
    int braces = 0;
    for (const char c : string) {
        braces += c == '{' ? 1 : c == '}' ? -1 : 0;
        if (braces == 0 && std::isalpha(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

bool isNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The strings that lie in the given argument of the call whose opening parenthesis is at `open`, outside any call
// within it, but for a format's pattern: those are the words that the call shows as they stand.
std::vector<Literal> shownStrings(std::string_view code, std::size_t open, int argument) {
    std::vector<Literal> shown;
    int depth = 0, index = 0;
    for (std::size_t at = open + 1; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"') {
            const Literal literal = literalAt(code, at);
            const bool pattern = depth == 1 && code.substr(0, at).ends_with("format(");
            if (index == argument && (depth == 0 || pattern)) shown.push_back(literal);
            at += literal.words.size() + 1;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth-- == 0) break;
        } else if (c == ',' && depth == 0 && ++index > argument) {
            break;
        }
    }
    return shown;
}

std::vector<Literal> wordsShownAsTheyStand(std::string_view code) {
    std::vector<Literal> shown;
    for (const WordsCall& call : kWordsCalls) {
        const std::string opening = fmt::format("{}(", call.name);
        for (std::size_t at = code.find(opening); at != std::string_view::npos; at = code.find(opening, at + 1)) {
            if (at > 0 && isNamePart(code[at - 1])) continue;
            for (const Literal& literal : shownStrings(code, at + opening.size() - 1, call.argument)) {
                if (holdsLetters(literal.words)) shown.push_back(literal);
            }
        }
    }
    return shown;
}

int lineOf(std::string_view code, std::size_t at) {
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

bool isWindowSize(std::string_view caption) {
    const std::u32string letters = utf8::decode(caption);
    const auto times = std::ranges::find(letters, kTimes);
    const auto digits = [](auto from, auto to) {
        return from != to && std::all_of(from, to, [](char32_t c) { return c >= '0' && c <= '9'; });
    };
    return times != letters.end() && digits(letters.begin(), times) && digits(times + 1, letters.end());
}

bool isLanguageName(std::string_view caption) {
    for (int language = 0; language < Options::LANGUAGE_COUNT; ++language) {
        if (textTable(language, "names").text("languageName") == caption) return true;
    }
    return false;
}

void checkCaptionsShownAsTheyStand(Run& run) {
    for (const Settings::Control& control : Settings::everyControl()) {
        if (!control.verbatim || isWindowSize(control.label) || isLanguageName(control.label)) continue;
        run.problem(
            fmt::format("src/front_end/settings.cpp: setting \"{}\" shows \"{}\" as it stands, which is neither a "
                        "language's name nor a window's size; its words belong in the text tables",
                        control.key, control.label));
    }
}

}  // namespace

const Step kCodeWords{"check", "code-words", [](Run& run) {
                          // The content folder beside the programs is the one of the source tree, which holds src/.
                          const std::filesystem::path sources =
                              std::filesystem::weakly_canonical(contentFolder()).parent_path() / "src";
                          if (!std::filesystem::is_directory(sources)) {
                              run.problem(fmt::format("there are no sources at {}", sources.string()));
                              return;
                          }
                          for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
                              const std::string extension = file.path().extension().string();
                              if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
                              run.count("source files");
                              std::ifstream in(file.path());
                              std::stringstream source;
                              source << in.rdbuf();
                              const std::string code = withoutComments(source.str());
                              const std::string name = std::filesystem::relative(file.path(), sources).string();
                              const auto report = [&](const Literal& literal, std::string_view why) {
                                  run.problem(fmt::format("src/{}:{}: \"{}\" {}; its words belong in the text tables",
                                                          name, lineOf(code, literal.at), literal.words, why));
                              };
                              for (const Literal& literal : literalsOf(code)) {
                                  if (holdsForeignWords(literal.words)) report(literal, "is written in the code");
                              }
                              for (const Literal& literal : wordsShownAsTheyStand(code)) {
                                  report(literal, "is shown as it stands");
                              }
                          }
                          checkCaptionsShownAsTheyStand(run);
                      }};

}  // namespace vm::dev
