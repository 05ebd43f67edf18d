// `draft translation FILE --language N` (or a whole TABLE): the file of a translation as the translator is to write it,
// drawn from the English one: its comments, its keys and every row numbered, with the English words and who says them
// above each row. What the language already holds stays; the rest is left empty, to be written.
#include <fstream>
#include <map>
#include <span>

#include <fmt/format.h>

#include "registry.h"
#include "runtime/content.h"
#include "shell/options.h"
#include "text/text_table.h"

namespace vm::dev {
namespace {

// Who says a row, for the translator.
std::string speakerOf(int portrait, int standIn, std::string_view kind) {
    static constexpr std::string_view kHeroes[] = {"Dravik", "Lirien", "Tovrek", "Mireth", "Whiskett"};
    const auto named = [&](int face) -> std::string {
        // Each hero owns 30 portraits in a row: 1 to 30 give index 0, 31 to 60 give 1, and 150
        // gives 149 / 30 = 4. Adding a hero means raising the limit along with the list of names.
        if (face >= 1 && face <= 150) return std::string(kHeroes[(face - 1) / 30]);
        if (face == 333) return "the narrator";
        if (face <= 0) return kind == "npcs" ? "the person talked to" : "no one: a sign";
        return fmt::format("face {}", face);
    };
    if (standIn) return fmt::format("{}, or {} in their place", named(portrait), named(standIn));
    return named(portrait);
}

// Writes words so that they read back as they are.
std::string escaped(std::string_view words) {
    std::string text;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const char c = words[at];
        if (c == '\n') {
            text += "\\n";
        } else if (c == '|' || c == '\\' || (c == '#' && text.empty()) || (c == '[' && text.empty())) {
            text += '\\';
            text += c;
        } else if (c == ' ' && (at == 0 || at + 1 == words.size())) {
            text += "\\s";
        } else {
            text += c;
        }
    }
    return text;
}

// An empty result means that nothing is written yet; draft counts such rows as left to do.
std::string cells(const TextRow& row) {
    if (row.text.empty() && row.description.empty()) return {};
    return row.description.empty() ? escaped(row.text)
                                   : fmt::format("{} | {}", escaped(row.text), escaped(row.description));
}

// Drafts the file `name` ("dialogue/ice_cave") of the language.
void draft(Run& run, const std::string& name) {
    // A name without a slash is a table in a single file, and then the whole name is the kind.
    const std::string kind = name.substr(0, name.find('/'));
    const std::string englishFile = fmt::format("text/english/{}.txt", name);
    if (!contentExists(englishFile)) {
        run.problem(fmt::format("there is no {}", englishFile));
        return;
    }
    {
        // Where each entry and row of the English file stands.
        TextTable english;
        // The spots below keep pointers into this table, so it must outlive them and not be parsed
        // into again.
        english.parse(readContent(englishFile), englishFile);
        struct Spot {
            std::string key;
            const TextEntry* entry;
            int row;  // -1 for the line of the key
        };
        // Keyed by line number, counted from 1, so that the walk over the source can ask what
        // stands on each line. A list has a spot for its key and one for each present row; a
        // single entry has only the spot of its key.
        std::map<int, Spot> spots;
        for (const auto& [key, entry] : english.entries()) {
            spots[std::stoi(entry.place.substr(entry.place.rfind(':') + 1))] = {key, &entry, -1};
            for (int index = 0; index < std::ssize(entry.rows); ++index) {
                if (entry.rows[index].present && entry.list) spots[entry.rows[index].line] = {key, &entry, index};
            }
        }
        // This is the language's whole table, not just the file of the same name, so words that
        // stand in another of its files are kept too.
        const TextTable own = readTextTable(run.args.language, kind);

        std::string draft;
        int number = 0, left = 0;
        const std::string source = readContent(englishFile);
        for (std::size_t start = 0; start < source.size();) {
            // A last line without a line break ends at the end of the text.
            const std::size_t end = std::min(source.find('\n', start), source.size());
            const std::string_view line = std::string_view(source).substr(start, end - start);
            start = end + 1;
            const auto spot = spots.find(++number);
            // Comments, blank lines and whatever else starts no entry or row are copied as they
            // are.
            if (spot == spots.end()) {
                draft += fmt::format("{}\n", line);
                continue;
            }
            const auto& [key, entry, index] = spot->second;
            if (index < 0 && entry->list) {
                draft += fmt::format("{}:\n", key);
                continue;
            }
            // A single entry has index -1 and its words in row 0.
            const TextRow& model = entry->rows[std::max(index, 0)];
            const TextRow& words = own.row(key, std::max(index, 0));
            // If the translation has a list where English has a single text, or the other way
            // round, their rows do not match, so the row is left empty to be written anew.
            const bool sameForm = own.has(key) && own.entries().find(key)->second.list == entry->list;
            const std::string translated = sameForm ? cells(words) : std::string();
            left += translated.empty();
            if (!entry->list) {
                draft += fmt::format("# {}\n{} = {}\n", cells(model), key, translated);
                continue;
            }
            // The English stands in a comment above its row, as in "# Dravik: Hello" over "0: "
            // and the translation, if there is one.
            draft += fmt::format("  # {}: {}\n  {}: {}\n", speakerOf(model.portrait, model.altPortrait, kind),
                                 cells(model), index, translated);
        }
        const std::filesystem::path out =
            run.args.out / std::string(std::span(kLanguageFolders)[run.args.language]) / (name + ".txt");
        std::filesystem::create_directories(out.parent_path());
        // The stream is a temporary, so the file is written out and closed by the end of this
        // statement. A draft already at that path is replaced.
        std::ofstream(out) << draft;
        run.count("rows to write", left);
        run.say(out.string());
    }
}

const Step kDraft{"draft", "translation", [](Run& run) {
                      if (run.args.words.size() != 1 || run.args.language == Options::ENGLISH) {
                          run.problem(
                              "name an English file of a table, as 'dialogue/ice_cave', or a table, as "
                              "'dialogue', and a --language other than 0");
                          return;
                      }
                      const std::string& name = run.args.words[0];
                      if (name.find('/') != std::string::npos) return draft(run, name);
                      const std::string folder = "text/english/" + name;
                      for (const std::string& file : contentFiles(folder, ".txt")) {
                          // For "dialogue" the folder is 21 characters long and the name 8, so the
                          // first 13, "text/english/", are dropped. Taking off the four of ".txt"
                          // then leaves "dialogue/ice_cave", the form that draft expects.
                          const std::string_view inTable = std::string_view(file).substr(folder.size() - name.size());
                          draft(run, std::string(inTable.substr(0, inTable.size() - 4)));
                      }
                      // A table may have a file of its own beside its folder, or instead of it.
                      if (contentExists(folder + ".txt")) draft(run, name);
                  }};

}  // namespace
}  // namespace vm::dev
