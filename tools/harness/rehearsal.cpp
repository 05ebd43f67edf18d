/*
 * Sets up a battle on a hero's turn and plays single spell clips in it. The constructor builds the
 * fight, puts an understudy in the place of the foe at index 1 and multiplies the fighters' HP.
 * castersOf tells who can play a clip, cast starts it with a fitting caster, target and skill, and
 * finish waits until the stage is quiet. cast writes to shared battle state such as
 * Battle::action, which stays as it was left when cast returns.
 */
#include "harness/rehearsal.h"

#include <algorithm>
#include <map>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/heroes/hero_number.h"
#include "shell/bgm.h"
#include "shell/debug.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "skills/weather.h"

namespace vm::dev {
namespace {

// Looks a skill up by the clip that it plays, not by its own name. The first match wins, and null
// means that no skill in the list plays the clip.
template <class Skills>
Spell* skillOf(const Skills& skills, std::string_view clipName) {
    const auto found = std::ranges::find(skills, clipName, &Spell::MC);
    return found == skills.end() ? nullptr : *found;
}

// Repeated and empty names are kept, so a caller that minds them has to sift them, as summonOf
// does with the empty ones.
std::vector<std::string_view> namesIn(const ClipScript& clip, script::Names kind) {
    std::vector<std::string_view> names;
    clip.forEachStep([&](int, const script::StepData& step) {
        if (step.names == kind) names.push_back(step.name);
    });
    return names;
}

// A summon that plays the clip; null if none does.
Summon* summonOf(const ClipScript& clip) {
    // These say neither which summon they serve, nor are they any summon's chain.
    static const std::map<std::string_view, std::string_view> kUnspoken = {
        {"BoulderBomb", "BossCyclopsDesert"}, {"EffectStar", "DollLirien"},  {"GemThrow", "ArcadeTreagure"},
        {"PiercingShot", "DollMireth"},       {"RazorLeaf3", "BossNestCat"}, {"Ritual", "BossNestNinja"},
        {"SpiritBomb", "EvilWhiskett"},       {"Talisman", "DogMage"},       {"Temper", "DollDravik"},
    };
    // Three sources are asked in turn: the table, the first effect step that names a summon, and
    // the summons' own SpMC. PiercingShot is in the table, so its script is never looked at.
    if (const auto listed = kUnspoken.find(clip.name); listed != kUnspoken.end()) return Summons::find(listed->second);
    for (const std::string_view name : namesIn(clip, script::Names::SUMMON_EFFECT))
        if (!name.empty()) return Summons::find(name);
    const auto chained = std::ranges::find(Summons::ALL_SUMMONS, clip.name, &Summon::SpMC);
    return chained == Summons::ALL_SUMMONS.end() ? nullptr : *chained;
}

// A foe who answers every move that a spell clip may ask of its caster with a plain blow.
const FoeRecord& understudyRecord() {
    // Built once, on first use, and kept, so references to it stay good. The moves copied from
    // DogTanuki stay in front, and a move is added once for each time that a clip names it.
    static const FoeRecord record = [] {
        FoeRecord all = *findFoeRecord("DogTanuki");
        for (const ClipScript* clip : allClipScripts()) {
            if (clip->kind != ClipKind::SPELL) continue;
            for (const std::string_view move : namesIn(*clip, script::Names::MOVE))
                all.moves.push_back({move, [](Foe&) { Skills::basicFoeAttack(); }});
        }
        return all;
    }();
    return record;
}

// The spells of the heroes' doubles, by hero. The doubles' own turns are still to come, so they are listed here.
const std::array<std::vector<std::string_view>, 5> kDoublesSpells{{
    {"Cataclysm", "Flood", "Geyser", "Tremor", "Quake", "Torrent", "Nettle", "Nettle2", "Ragnarok", "Protect",
     "BoulderDirt1", "BoulderBomb"},
    {"Dispel", "Dispel2", "Eruption", "FireBlast", "Genesis", "HolySword", "Judgement", "Supernova", "SmallFireball",
     "SmallHolyball"},
    {"BigBullet", "BulletHell", "Snipe", "Snipe2", "PlasmaCross", "PoisonGas", "TeraDrill", "Ion", "Nuke2",
     "DeathExplosion"},
    {"Annihilate", "ArrowRain", "BlackHole", "BlackSpikes", "ComboShot", "Hurricane", "PiercingShot", "Ritual",
     "Screamer", "Syphon2", "Tempest", "Tentacles", "Whirlwind"},
    {"StarShower", "StarBlast", "SpiritBomb", "EffectStar", "EffectStar2"},
}};

// The understudy as a hero's double: the hero's figure, mirrored, answering as the double's class.
const FoeRecord& doubleRecord(int hero) {
    // Each record begins as a copy of the understudy's, so a double answers the same moves, and
    // then gets its own name and figure. Heroes count from 1 and the array from 0: hero 3 has
    // records[2], which is EvilTovrek.
    static const std::array<FoeRecord, 5> records = [] {
        static constexpr std::string_view kClasses[] = {"EvilDravik", "EvilLirien", "EvilTovrek", "EvilMireth",
                                                        "EvilWhiskett"};
        std::array<FoeRecord, 5> made;
        for (const int each : Hero::ALL) {
            FoeRecord& record = made.at(each - 1) = understudyRecord();
            record.name = kClasses[each - 1];
            record.graphicType = Hero::prefix(each);
            record.graphicScale = 68;
            record.skins = 1;
            record.zombieMode = true;
            record.hit2Anim = "hit1";
            record.dieAnim = "die2";
        }
        return made;
    }();
    return records.at(hero - 1);
}

void toughen(Target& fighter) {
    fighter.HP *= 10'000;
    fighter.setHP();
    fighter.elementalResistance.set(Element::ELEMENTS, 1);
    fighter.statusResistance[Status::DEATH] = 0;
}

}  // namespace

Rehearsal::Rehearsal(const Setup& setup, bool withLooks, int leadingHero, int doubleOf)
    : BattleSession(setup, withLooks) {
    Debug::dialogueEnabled = false;
    std::vector<int> party;
    // The five heroes in turn from the leading one: with leadingHero 4 the party is 4, 5, 1, 2, 3.
    for (int place = 0; place < 5; ++place) party.push_back((leadingHero - 1 + place) % 5 + 1);
    setParty(party, 20);
    learnEverything();
    begin({"BushGreen", "DogTanuki", "SlimeMud"});
    stage().run([this, doubleOf] {
        Foe& replaced = *Battle::foe(1);
        const FoeRecord& record = doubleOf == 0 ? understudyRecord() : doubleRecord(doubleOf);
        // The battle gets only a bare pointer to the understudy, and understudy_ owns it. Its
        // place on the stage is read from the old foe's graphic, so this has to come before
        // removeGraphic.
        understudy_ = Foe::create(record, 0, toInt(replaced.graphic->X), toInt(replaced.graphic->Y));
        understudy_->position = replaced.position;
        replaced.removeGraphic();
        Battle::foes[1] = understudy_.get();
    });
    BGM::play(BGM::JUMP_INTO_BATTLE, true, true);
    step(2);
    finish();
    // This waits until the understudy is in Battle::foes, so that it is toughened along with the
    // others.
    for (Player* hero : Battle::allPlayers()) toughen(*hero);
    for (Foe* foe : Battle::foes) toughen(*foe);
}

// The battle must be gone before the understudy is.
Rehearsal::~Rehearsal() {
    // A destructor's body runs before the members are destroyed, so understudy_ is still alive
    // while leave() takes the battle down. Without a stage there is nothing to leave.
    if (Battle::stage) leave();
}

Ref<SpellMC> Rehearsal::cast(std::string_view clipName, Caster caster) {
    Target* const hero = Battle::currentPlayer;
    Target* const foe = Battle::foe(1);
    Spell* const heroSkill = skillOf(Spells::ALL_SPELLS, clipName);
    Spell* const foeSkill = skillOf(Spells::FOE_SPELLS, clipName);
    const bool byFoe = caster == Caster::Foe || caster == Caster::Double;
    // This leans on doubleRecord, where every double's name begins with "Evil".
    if (caster == Caster::Double && !foe->className().starts_with("Evil"))
        reportFault("no double stands in this rehearsal");
    // A clip may belong to a hero's skill, a foe's, both or neither. If both have it, the side
    // that casts decides; if only one has it, that one serves either side. With neither, skill is
    // null and a plain attack stands in below.
    Spell* const skill = foeSkill && (byFoe || !heroSkill) ? foeSkill : heroSkill;

    Ref<SpellMC> clip;
    stage().run([&] {
        Battle::action.caster = byFoe ? foe : hero;
        Battle::currentFoe = byFoe ? Battle::foe(1) : nullptr;
        const bool friendly = skill && (skill->target == TargetKind::ONE_ALLY || skill->target == TargetKind::ALL_ALLY);
        // A foe's attack and a hero's help both go to the hero at index 1; a hero's attack and a
        // foe's help both go to the foe at index 1.
        Battle::action.target = byFoe != friendly ? Battle::player(1) : foe;
        Battle::action.skill = skill ? SelectedSkill(skill) : SelectedSkill::plain(TargetKind::ONE_ENEMY);
        Battle::action.reach = TargetKind::ONE_ENEMY;
        Battle::multiSpell = -1;
        clip = SpellMC::create(clipName);
        // The summon is found through the clip's script, so this comes after create, and it
        // replaces the caster and skill set above before start reads them. It needs a clip for
        // which summonOf finds a summon, as the result is dereferenced.
        if (caster == Caster::Summon) {
            Summons::currentSummon = summonOf(clip->script());
            Battle::action.skill = static_cast<Spell&>(*Summons::currentSummon);
            Battle::action.caster = Weather::weatherPlayer;
            clip->isSummon = true;
        }
        clip->start();
    });
    return clip;
}

bool Rehearsal::finish() {
    // over() is asked first, so that Battle::stage is read only while the battle still goes on.
    return await([] { return over() || (Battle::stage->spellMCs.empty() && Battle::stage->checkBusy() == 0); });
}

std::vector<Rehearsal::Caster> Rehearsal::castersOf(const ClipScript& clip) const {
    using enum Caster;
    if (clip.name == "AirStrike4") return {Summon};
    std::vector<Caster> casters{Hero, Foe};
    // A clip that asks its caster for a move is left to the foe, since the understudy's record
    // holds those moves. Other clips can be played by both sides, and a foe's spell puts the foe
    // first.
    if (!namesIn(clip, script::Names::MOVE).empty() || clip.name == "FishMissile") {
        casters = {Foe};
    } else if (skillOf(Spells::FOE_SPELLS, clip.name)) {
        casters = {Foe, Hero};
    }
    if (doubleWhoCasts(clip) != 0) casters.push_back(Double);
    if (summonOf(clip)) casters.push_back(Summon);
    return casters;
}

const std::vector<std::string_view>& Rehearsal::spellsOfDouble(int hero) {
    return kDoublesSpells.at(hero - 1);
}

// The first hero in order wins. Heroes count from 1, which leaves 0 free to mean none: EffectStar
// gives 5.
int Rehearsal::doubleWhoCasts(const ClipScript& clip) {
    for (const int hero : Hero::ALL)
        if (std::ranges::count(spellsOfDouble(hero), clip.name) > 0) return hero;
    return 0;
}

}  // namespace vm::dev
