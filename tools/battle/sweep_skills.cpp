// Casts every skill, uses every item, wears every piece and lets every weather act.
#include <fmt/format.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "battle/trial.h"
#include "battle_screen/target_button.h"
#include "clips/clip_script.h"
#include "items/equips.h"
#include "items/items.h"
#include "shell/debug.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "skills/weather.h"

namespace vm::dev {
namespace {

using Skill = Spell*;

// The heroes who can come by a skill.
std::vector<int> castersOf(Spell& skill) {
    // The order must follow the heroes' numbers, since the loop below takes trees[number - 1] for
    // hero number.
    const std::span<const Skill> trees[] = {Spells::ALL_DRAVIK_SPELLS, Spells::ALL_LIRIEN_SPELLS,
                                            Spells::ALL_TOVREK_SPELLS, Spells::ALL_MIRETH_SPELLS,
                                            Spells::ALL_WHISKETT_SPELLS};
    // BONUS_SKILLS is searched for the skill itself, but BASE_BONUS_SKILLS for its base, so that
    // upgraded forms count as bonus skills too.
    const bool bonus = std::ranges::count(Spells::BONUS_SKILLS, &skill) > 0 ||
                       std::ranges::count(Spells::BASE_BONUS_SKILLS, skill.getBase()) > 0;
    std::vector<int> heroes;
    for (int number = 1; number <= 5; ++number) {
        const bool own = std::ranges::count(trees[number - 1], &skill) > 0 ||
                         std::ranges::count(Players::byNumber(number)->skillsLimit, &skill) > 0;
        // For a bonus skill suitsHero alone decides, whatever the trees say. The result may be
        // empty, which the caller has to handle before it picks a leader.
        if (bonus ? skill.suitsHero(number) : own) heroes.push_back(number);
    }
    return heroes;
}

// Casts the skill once through the menu, then checks that it found a target, that a hostile one
// reached some foe, and that the skill's target kind is the same afterwards as before.
void castSkill(BattleSession& battle, const Circumstances& circumstances, Spell& skill, int level, bool otherForm) {
    // Every lower form is raised to its full level first, so the skill is cast in a state that its
    // chain of upgrades allows.
    for (Spell* lower = skill.upgradesFrom; lower; lower = lower->upgradesFrom) lower->level = lower->maxLevel();
    skill.level = level;
    beginSparring(battle, circumstances);
    Battle::currentPlayer->limit = 100;
    // Shared, not a plain local, because the hook below stays in battle.afterFrame after this
    // function has returned.
    const auto struck = std::make_shared<bool>(false);
    // The hook that was there before is kept and called first; replacing it outright would drop
    // whatever it does on each frame.
    battle.afterFrame = [struck, earlier = battle.afterFrame] {
        if (earlier) earlier();
        // Gathered over all frames and never cleared, so a hit still counts if the foe has left
        // the row by the time the turn comes round.
        for (const Foe* foe : Battle::foes) *struck |= foe->lastAttacker != nullptr;
    };
    // Odd levels start with the charge and even ones without it, so the sweep meets both ways of
    // casting this skill: level 1 gives 1, level 2 gives 0.
    if (&skill == &Spells::hyperbeam) Battle::currentPlayer->status[Status::CHARGE] = level % 2;
    const TargetKind kind = skill.target;
    // The alternative button is tried first when asked for. If the skill offers none, the first
    // command fails and the plain one is given instead, so otherForm is a wish and not a demand.
    const bool cast =
        (otherForm && battle.command(skill, [](const TargetButton& button) { return button.alternative; })) ||
        battle.command(skill);
    // Only a skill for fallen allies may find no target, as the circumstances need not include a
    // fallen hero.
    require(cast || kind == TargetKind::DEAD_ALLY, "there is nothing to aim it at");
    battle.awaitTurn();
    const bool hostile = kind == TargetKind::ONE_ENEMY || kind == TargetKind::CENTER_ENEMY ||
                         kind == TargetKind::ALL_ENEMY || kind == TargetKind::RANDOM_ENEMY;
    // A hostile skill may leave the foes untouched if the first hero holds CHARGE afterwards.
    require(!hostile || *struck || Battle::player(0)->has(Status::CHARGE), "it struck nobody");
    require(skill.target == kind, "its target kind was not put back");
}

// Confusion casts a skill without the menu: nobody has chosen its target or its side.
void castConfused(BattleSession& battle, const Circumstances& circumstances, Spell& skill) {
    skill.level = 1;
    beginSparring(battle, circumstances);
    Player& hero = *Battle::currentPlayer;
    // With this as the hero's only main skill, confusion has no other one to pick from that list.
    hero.skillsMain = {&skill};
    hero.status[Status::CONFUSE] = 2;
    // Once is enough: a lone hero who knew nothing but how to hasten himself would never stop.
    battle.afterFrame = [&hero, &skill, earlier = battle.afterFrame] {
        if (earlier) earlier();
        if (Battle::action.skill == &skill) hero.skillsMain = {nullptr};
    };
    const TargetKind kind = skill.target;
    // No command is given here: the round is played out so that the confused hero acts unprompted.
    battle.finishRound();
    require(skill.target == kind, "its target kind was not put back");
}

void sweepSkills(Run& run) {
    // Filled inside a session that closes before the first trial. The trials go on using these
    // Spell pointers, so the skills must outlive the session that listed them.
    std::vector<std::pair<Spell*, std::vector<int>>> learnable;
    {
        const GameSession catalogues;
        for (Spell* skill : Spells::ALL_SPELLS) {
            // Keeps the first entry of a skill that the list holds more than once, so that it is
            // not swept twice.
            const bool listed = std::ranges::count(learnable, skill, [](const auto& entry) { return entry.first; }) > 0;
            if (!listed && run.wants(skill->key)) learnable.emplace_back(skill, castersOf(*skill));
        }
    }
    const std::vector<Circumstances> all = everyCircumstance(run);
    for (const auto& [skill, casters] : learnable) {
        // Besides reporting the skill, this keeps the remainder by casters.size() below from
        // dividing by zero.
        if (casters.empty()) {
            run.say("no hero can learn " + skill->key);
            continue;
        }
        run.count("skills");
        for (std::size_t turn = 0; turn < all.size(); ++turn) {
            Circumstances circumstances = all[turn];
            circumstances.leader = casters[turn % casters.size()];
            // Levels go round with the turns: a skill of three levels is cast at 1, 2, 3 and then
            // 1 again. The maximum with 1 avoids a remainder by zero for a skill without levels,
            // which is cast at 1.
            const int level = 1 + static_cast<int>(turn) % std::max(skill->maxLevel(), 1);
            trial(run, "casts", fmt::format("{} at level {}", skill->key, level), circumstances,
                  [&, skill = skill](BattleSession& battle) {
                      // Turns 2, 5, 8 and so on ask for the other form.
                      castSkill(battle, circumstances, *skill, level, turn % 3 == 2);
                  });
            // Limit skills are never cast in confusion, and the others only on turns 0, 4, 8 and
            // so on.
            if (skill->limit || turn % 4 != 0) continue;
            trial(run, "confused casts", skill->key + " in confusion", circumstances,
                  [&, skill = skill](BattleSession& battle) { castConfused(battle, circumstances, *skill); });
        }
    }
}

void sweepTactics(Run& run) {
    for (Spell* tactic : Spells::ALL_TACTICS) {
        if (!run.wants(tactic->key)) continue;
        // The two standby tactics need heroes beyond the third: at least four for the first and
        // five for the second.
        const int leastParty = tactic == &Spells::standby2 ? 5 : tactic == &Spells::standby1 ? 4 : 1;
        for (int turn = 0; Circumstances circumstances : everyCircumstance(run)) {
            // Smaller parties are passed over before the turn is counted, so the leaders still
            // follow one another without gaps.
            if (circumstances.partySize < leastParty) continue;
            circumstances.leader = turn++ % 5 + 1;
            trial(run, "tactics", tactic->key, circumstances, [&](BattleSession& battle) {
                beginSparring(battle, circumstances);
                require(battle.command(tactic), "there is nothing to aim it at");
            });
        }
    }
}

// Whether a skill's clip calls back into the foe that casts it; those are met where that foe is fought.
bool needsItsOwnCaster(const ClipScript& clip) {
    bool needs = false;
    clip.forEachStep([&](int, const script::StepData& step) {
        needs |= step.names == script::Names::MOVE || step.name == "darkswords" || step.name == "arcadeteeth";
    });
    return needs;
}

void sweepFoeSkills(Run& run) {
    std::vector<Spell*> skills(Spells::FOE_SPELLS.begin(), Spells::FOE_SPELLS.end());
    skills.insert(skills.end(), Spells::UNLISTED.begin(), Spells::UNLISTED.end());
    for (Spell* skill : skills) {
        const ClipScript* const clip = findClipScript(skill->MC);
        // The order matters: the clip is dereferenced only once it is known to exist. A skill
        // without a clip is passed over silently and is not counted.
        if (!run.wants(skill->key) || !clip || needsItsOwnCaster(*clip)) continue;
        run.count("foe skills");
        for (const Circumstances& circumstances : everyCircumstance(run)) {
            trial(run, "casts", skill->key, circumstances, [&](BattleSession& battle) {
                beginSparring(battle, circumstances);
                battle.command(Spells::skip);
                stage().run([&] {
                    Foe& caster = *Battle::foe(0);
                    caster.startTurn();
                    // The cast is set up by hand, as no menu leads to it. No hero may be left as
                    // the one acting, and the skill must be put in Battle::action, because
                    // castSpell is given only the name of a clip.
                    Battle::currentPlayer = nullptr;
                    Battle::action.skill = skill;
                    skill->multiMC ? caster.castMultiSpell(*skill) : caster.castSpell(skill->MC);
                });
            });
        }
    }
}

void sweepItems(Run& run) {
    for (Item* item : Items::FOOD_LIST) {
        if (!run.wants(item->key)) continue;
        run.count("items");
        for (int turn = 0; Circumstances circumstances : everyCircumstance(run)) {
            circumstances.leader = turn++ % 5 + 1;
            trial(run, "uses", item->key, circumstances, [&](BattleSession& battle) {
                beginSparring(battle, circumstances);
                item->quantity = 1;
                // The command must fail exactly when a reviving item has nobody to revive. Being
                // offered then is as wrong as not being offered in any other case, which is why
                // the two values must differ.
                const bool nobodyToRevive = item->target == TargetKind::DEAD_ALLY && !circumstances.fallenHero;
                require(battle.command(item) != nobodyToRevive, "it is offered wrongly");
            });
        }
    }
}

void sweepWeather(Run& run) {
    for (Weather* weather : Weather::WEATHER_LIST) {
        if (!run.wants(weather->key)) continue;
        run.count("weathers");
        for (const Circumstances& circumstances : everyCircumstance(run)) {
            trial(run, "spells of weather", weather->key, circumstances, [&](BattleSession& battle) {
                beginSparring(battle, circumstances);
                Weather::currentWeather = weather;
                // Plays at most three rounds, and stops sooner if finishRound says that the battle
                // cannot go on.
                for (int round = 0; round < 3 && battle.finishRound();) ++round;
            });
        }
    }
}

// Who wears a piece, and where.
std::pair<int, int> wearerOf(const Equip& piece) {
    // Weapon types are numbered from zero in the order of the heroes, so type 0 belongs to hero 1.
    // Weapons go in place 0.
    if (piece.isWeapon()) return {static_cast<int>(piece.type) + 1, 0};
    const bool female = piece.type == Equip::HAT_FEMALE || piece.type == Equip::ARMOR_FEMALE;
    const bool hat = piece.type == Equip::HAT_MALE || piece.type == Equip::HAT_FEMALE;
    // The ID spreads pieces over the heroes who can wear them: female ones over 2 and 4, all
    // others, flairs included, over 1, 3 and 5. With ID 5 a female hat goes to hero 4 (2 + 1 * 2)
    // and a male one to hero 5 (1 + 2 * 2).
    return {female ? 2 + piece.ID % 2 * 2 : 1 + piece.ID % 3 * 2, piece.isFlair() ? 3 : hat ? 2 : 1};
}

// Every special fires at every chance, against foes who strike back.
void wearPiece(BattleSession& battle, const Circumstances& circumstances, Equip& piece) {
    Player& hero = *Players::byNumber(circumstances.leader);
    Debug::moreAutoSkills = Debug::alwaysCounter = true;
    battle.learnEverything();
    piece.level = piece.maxLevel();
    // Only the place is worked out here. The caller must already have made the piece's wearer the
    // leader, or it lands on the wrong hero.
    hero.equipSlot(wearerOf(piece).second) = &piece;
    hero.setEquipGraphics();
    battle.begin(battle.formationOf({{"SlimeBigMud", "DogTanuki"}, {"BearBrown", "BatBlood", "SlimeMud"}}));
    for (Spell* command : {hero.skillsLimit.at(0), &Spells::defend}) {
        // Each command waits for this hero's own turn. If the battle ends first, the rest is
        // skipped without a complaint.
        if (battle.awaitTurnOf(hero) && battle.command(command)) battle.finishRound();
    }
}

void sweepEquipment(Run& run) {
    for (Equip* piece : Equips::ALL_EQUIPS) {
        // Equips::empty is in the list but stands for no piece, so it is not worn.
        if (!run.wants(piece->key) || piece == &Equips::empty) continue;
        run.count("pieces");
        for (const bool otherStats : {false, true}) {
            const Circumstances circumstances{
                .multihits = otherStats, .partySize = otherStats ? 4 : 2, .leader = wearerOf(*piece).first};
            trial(run, "outfits", piece->key + (otherStats ? " with its other stats" : ""), circumstances,
                  [&](BattleSession& battle) {
                      // The option is set before the switch, which takes no argument, and both
                      // come before the piece is put on. The switch is also made for false, so
                      // neither trial relies on the stats that the other left.
                      Options::altEquipStats = otherStats;
                      Equip::switchEquipStats();
                      wearPiece(battle, circumstances, *piece);
                  });
        }
    }
}

const Step kSkills{"sweep", "skills", sweepSkills};
const Step kTactics{"sweep", "tactics", sweepTactics};
const Step kFoeSkills{"sweep", "foe-skills", sweepFoeSkills};
const Step kItems{"sweep", "items", sweepItems};
const Step kWeather{"sweep", "weather", sweepWeather};
const Step kEquipment{"sweep", "equipment", sweepEquipment};

}  // namespace
}  // namespace vm::dev
