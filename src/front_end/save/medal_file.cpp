/*
 * Moves medals, aces and the endless score between the live records and a JSON object. Data from
 * outside passes through fromJson, may be joined with the current medals by merged, and reaches
 * the live records in apply. The two lists go by place in Medals::MEDALS, where a place may be
 * null; such a place reads as not earned and is passed over when applying.
 */
#include "front_end/save/medal_file.h"

#include <nlohmann/json.hpp>

#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/numbers.h"
#include "shell/debug.h"

namespace vm {
namespace {

using Marks = decltype(MedalFile::medals);

bool readMarks(const Json& list, Marks& marks) {
    if (!list.is_array()) return false;
    // Entries beyond the last known place are not looked at, and places beyond the end of a short
    // list keep the false they began with.
    for (std::size_t place = 0; place < std::min(list.size(), marks.size()); ++place) {
        const Json& mark = list[place];
        if (!mark.is_null() && !mark.is_boolean() && mark != 0 && mark != 1) return false;
        marks[place] = Medals::MEDALS[place] && (mark == true || mark == 1);
    }
    return true;
}

Json listOf(const Marks& marks) {
    Json list = Json::array();
    for (const bool mark : marks) list.push_back(mark);
    return list;
}

Marks either(const Marks& some, const Marks& others) {
    Marks marks(some.size());
    // The result has the length of the first list, and at() throws if the second is shorter.
    for (std::size_t place = 0; place < marks.size(); ++place) marks[place] = some[place] || others.at(place);
    return marks;
}

}  // namespace

MedalFile MedalFile::current() {
    MedalFile file;
    for (std::size_t place = 0; const Medal* medal : Medals::MEDALS) {
        file.medals[place] = medal && medal->unlocked;
        // The place moves on here, after both lists have been written for the same medal.
        file.aces[place++] = medal && medal->aced;
    }
    file.score = SaveData::endlessBattlesScore;
    return file;
}

std::optional<MedalFile> MedalFile::fromJson(const Json& object) {
    MedalFile file;
    if (!object.is_object() || !readMarks(object.value("medals", Json()), file.medals)) return std::nullopt;
    // Aces and score may be absent or null and then keep their defaults, but a present value that
    // is unsound refuses the whole object.
    if (const Json aces = object.value("aces", Json()); !aces.is_null() && !readMarks(aces, file.aces))
        return std::nullopt;
    if (const Json score = object.value("score", Json()); !score.is_null()) {
        if (!score.is_number() || score.get<double>() < 0) return std::nullopt;
        file.score = toInt(score.get<double>());
    }
    return file;
}

Json MedalFile::toJson() const {
    return {{"medals", listOf(medals)}, {"aces", listOf(aces)}, {"score", score}};
}

MedalFile MedalFile::merged(const MedalFile& other) const {
    return {either(medals, other.medals), either(aces, other.aces), std::max(score, other.score)};
}

// Replaces and does not add: a medal that is false here is taken away, and a lower score
// overwrites a higher one. To keep what has been earned, merge with current() first.
void MedalFile::apply() const {
    for (std::size_t place = 0; place < medals.size(); ++place) {
        if (Medal* medal = Medals::MEDALS[place]) {
            medal->unlocked = medals[place] || Debug::allMedals;
            medal->aced = aces[place];
        }
    }
    SaveData::endlessBattlesScore = score;
}

}  // namespace vm
