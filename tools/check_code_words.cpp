// `check code-words`: no word that a player reads is written in the code. Every word is in a text table, in all twelve
// languages; the code holds keys. What gives a word away in a string of the code is a letter outside plain ASCII, or a
// currency sign: the words of the other languages, and the one sign that the victory screen once wrote itself.
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "registry.h"
#include "runtime/content.h"
#include "runtime/utf8.h"

namespace vm::dev {
namespace {

// The one sign beyond ASCII that the code may write: the × of a window's size.
constexpr char32_t kTimes = 0xD7;

// The strings of one line of code, outside comments. `inComment` carries a block comment over to the next line.
std::vector<std::string_view> stringsOf(std::string_view line, bool& inComment) {
    std::vector<std::string_view> strings;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (inComment) {
            const auto end = line.find("*/", at);
            if (end == std::string_view::npos) return strings;
            inComment = false;
            at = end + 1;
        } else if (line.substr(at, 2) == "//") {
            return strings;
        } else if (line.substr(at, 2) == "/*") {
            inComment = true;
            ++at;
        } else if (line[at] == '\'') {
            at = line.find('\'', at + (line.substr(at + 1, 1) == "\\" ? 3 : 2));
            if (at == std::string_view::npos) return strings;
        } else if (line[at] == '"') {
            std::size_t end = at + 1;
            while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
            strings.push_back(line.substr(at + 1, std::min(end, line.size()) - at - 1));
            at = end;
        }
    }
    return strings;
}

bool holdsWords(std::string_view string) {
    for (const char32_t c : utf8::decode(string)) {
        if (c >= 0x80 && c != kTimes) return true;
    }
    return false;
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
                              bool inComment = false;
                              int number = 0;
                              for (std::string line; std::getline(in, line);) {
                                  ++number;
                                  for (const std::string_view string : stringsOf(line, inComment)) {
                                      if (!holdsWords(string)) continue;
                                      run.problem(fmt::format(
                                          "src/{}:{}: \"{}\" is written in the code; its words belong in the text "
                                          "tables",
                                          std::filesystem::relative(file.path(), sources).string(), number, string));
                                  }
                              }
                          }
                      }};

}  // namespace vm::dev
