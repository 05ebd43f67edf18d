// The gate that every line of banter passes: whether it may be said now, and by whom.
#include <algorithm>
#include <optional>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/players.h"
#include "battle/relationships.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "text/text.h"
#include "text/text_table.h"
#include "text/voice.h"

namespace vm::Text {
namespace {

// Tells speech() which of the line's two portraits to show.
enum class Voice { Own, StandIn };

bool among(const std::vector<Player*>& heroes, const Player* hero) {
    return hero && std::ranges::find(heroes, hero) != heroes.end();
}

bool inRow(const Player* hero) {
    return among(Battle::players, hero);
}

// `ignoreDeath` lifts the bans for death, stun and freeze together, but the hero must still be in
// the row.
bool canSpeak(const Player* hero) {
    return inRow(hero) && (ignoreDeath || !(hero->dead || hero->has(Status::STUN) || hero->has(Status::FREEZE)));
}

// Runs first in speech(), so the later steps can use line.text without a null check.
bool silenced(const BanterLine& line) {
    if (Flags::battleEvent == Flags::BOSS_RUSH || Flags::battleEvent == Flags::SUPER_BOSS_RUSH) return true;
    if (!Debug::dialogueEnabled || !line.text || line.text->text.empty()) return true;
    return (Debug::bossDemo && line.user) || (Debug::expoDemo && (line.user || line.players));
}

bool suitsTheMoment(const BanterLine& line) {
    if (!Battle::menu || (Battle::menu->speechOpen() && Battle::menu->isBusy())) return false;
    // `chance` is the share of refusals: 0.25 turns the line down about one time in four, and 0
    // skips the draw.
    if (line.chance != 0 && line.chance > random01()) return false;
    // The option is read through its pointer at this moment, so switching it needs no new setup.
    if (line.filter && !*line.filter) return false;
    if (line.speakingTo && !inRow(Players::byNumber(line.speakingTo))) return false;
    if (line.target && Battle::action.target.get() != Players::byNumber(line.target).get()) return false;
    if (line.user || line.players) {
        if (!Battle::action.caster || !Battle::action.caster->isPlayer || Battle::autoSpellFlag) return false;
        if (line.user && Battle::action.caster->asPlayer()->playerNo != line.user) return false;
    }
    return !line.noAltFoes || Flags::isBunkerBattle();
}

std::optional<Voice> scriptedVoice(const BanterLine& line, const Player* speaker, const Player* standIn) {
    if (Flags::battleEvent == Flags::PAPER_BATTLE && speaker && speaker->dead) return std::nullopt;
    // Relies on the order of the events in Flags: all from QTX1A to QTX4B count as classic.
    const bool classic = Flags::battleEvent >= Flags::QTX1A && Flags::battleEvent <= Flags::QTX4B;
    const bool standsIn = classic && !inRow(speaker) && inRow(standIn);
    if (line.party && !standsIn && !among(Game::party, speaker)) return std::nullopt;
    const Player* voice = standsIn ? standIn : speaker;
    if (line.undead && !Flags::isBunkerBattle() && voice && voice->dead) return std::nullopt;
    return standsIn ? Voice::StandIn : Voice::Own;
}

std::optional<Voice> findVoice(BanterLine& line) {
    line.player = getPlayerNumberFromEmoticon(line.text->portrait);
    // No second portrait must be caught here, as the conversion would turn 0 into hero 1.
    line.altPlayer = line.text->altPortrait ? getPlayerNumberFromEmoticon(line.text->altPortrait) : 0;
    const Player* speaker = Players::byNumber(line.player);
    const Player* standIn = Players::byNumber(line.altPlayer);
    if (line.boss) return scriptedVoice(line, speaker, standIn);
    // A portrait of no hero gives no speaker to check, so the line passes.
    if (!speaker || canSpeak(speaker)) return Voice::Own;
    return canSpeak(standIn) ? std::optional(Voice::StandIn) : std::nullopt;
}

void setTextEffects(const SpeechStyle* voice) {
    std::string font(voice ? voice->font : GUI::NORMAL_FONT);
    std::string effect(voice ? voice->effect : "none");
    if (Options::language != Options::ENGLISH) {
        font = GUI::NORMAL_FONT;
        // Outside English only "shake" survives, as "shake2", and not in Chinese, Japanese or
        // Korean.
        effect = effect == "shake" && !Options::isCJK() ? "shake2" : "none";
    }
    GUI::setTextEffects(font, voice && Options::GUIskin != 4 ? voice->color : 0xFFFFFF, effect);
}

}  // namespace

int getPlayerNumberFromEmoticon(int portrait) {
    // Thirty portraits belong to each hero: 1 to 30 give 1, 31 gives 2, 150 gives 5, and 151
    // upwards gives 0 for nobody.
    return portrait > 150 ? 0 : (std::max(portrait, 1) + 29) / 30;
}

// True means that the line was shown now or had been spoken before; false means it was refused and
// may be tried again. Points and the spoken mark come only after every check, so a refused line
// costs nothing. A forced repeat still has to pass the other checks and scores again.
bool speech(BanterLine& line, Look look, bool force) {
    if (silenced(line)) return false;
    if (line.spoken && !force) return true;
    if (!suitsTheMoment(line)) return false;
    const std::optional<Voice> voice = findVoice(line);
    if (!voice) return false;

    setTextEffects(line.style);
    // A line without a style leaves the current one in place, and showSpeech() is given that one's
    // effect.
    if (line.style) style = line.style;
    const int portrait = voice == Voice::StandIn ? line.text->altPortrait : line.text->portrait;
    Battle::menu->showSpeech(line.text->text, portrait, look.skin, look.skinDamage, style ? style->effect : "");
    if (line.points) *line.points += SaveData::SPEECH_POINTS * SaveData::relationshipWeight();
    line.spoken = true;
    return true;
}

}  // namespace vm::Text
