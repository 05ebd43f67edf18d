#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/fault.h"

// Reading the files under content/. Names are relative to that folder, as in "maps/wild_tropics/026.map".
namespace vm {

// A content file is missing or malformed. Reads "file:line: what"; line 0 stands for the whole file.
class ContentError : public Fault {
public:
    ContentError(std::string_view file, int line, std::string_view what);
};

// The folder that was installed with the program, or else the one in the source tree; VELLMOOR_CONTENT overrides it.
const std::filesystem::path& contentFolder();

// Where the build put what it made from content: MIDI files in music/, WAV files in sounds/.
const std::filesystem::path& builtContentFolder();

bool contentExists(std::string_view name);
std::string readContent(std::string_view name);

// The names of all files with this extension (".map") in a folder and below it, sorted; none if it does not exist.
std::vector<std::string> contentFiles(std::string_view folder, std::string_view extension);

// One line of a content file, which knows where it stands so that it can complain.
struct ContentLine {
    std::string file;
    int number = 0;
    int indent = 0;    // leading blanks
    std::string text;  // without blanks at either end

    // The parts of the text between blanks.
    std::vector<std::string> words() const;

    [[noreturn]] void fail(std::string_view what) const { throw ContentError(file, number, what); }

    // The word as a number; fails if it is none.
    double real(std::string_view word) const;
    int integer(std::string_view word) const;
};

// The lines of a file, without empty ones and comments (lines that are "#" or begin with "# ").
std::vector<ContentLine> readContentLines(std::string_view name);

// The same for a text that is not in a file, such as a test's fixture.
std::vector<ContentLine> splitContentLines(std::string_view name, std::string_view text);

std::string_view trimmed(std::string_view text);

// The parts between separators, empty ones too.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace vm
