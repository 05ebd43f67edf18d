/*
 * Builds the shared pieces that foe families are assembled from: action picks, moves wrapped round
 * other moves, and steps and conditions for clips. A move builder returns a lambda that does its
 * work later, on the foe it is handed, so draws, statuses and amounts are read at that moment. Aim
 * travels through the shared Battle::action, so a wrapper writes the target or reach there before
 * it runs the inner move or sends the hit.
 */
#include "foes/family.h"

#include "battle/battle_view.h"

namespace vm::family {

Action anyOf(std::initializer_list<Action> actions) {
    // With no entries there is no index to draw, and reading begin() would be undefined.
    if (actions.size() == 0) throw Fault("a foe has no action to choose from");
    return actions.begin()[randomInt(static_cast<int>(actions.size()))];
}

void bolt(Foe& foe) {
    surrender(foe);
    foe.quickFlee();
}

Move onHard(Move move) {
    return [move](Foe& foe) {
        if (foe.isHard) move(foe);
    };
}

Move anyMove(std::vector<Move> choices) {
    return [choices](Foe& foe) { rulesRandom().pick(choices)(foe); };
}

Move aimedAt(Ptr<Player> (*picker)(), Move move) {
    return [picker, move](Foe& foe) {
        Battle::action.target = picker();
        move(foe);
    };
}

Move onNamedSlot(Move move) {
    return [move](Foe& foe, int slot) {
        const Ptr<Player> hero = Battle::player(slot - 1);
        if (!hero || hero->dead) return;
        Battle::action.target = hero;
        move(foe);
    };
}

Move showEffect(std::string_view effect) {
    // The lambda keeps a view and not the text, so the effect name must outlive the move, as a
    // string literal does.
    return [effect](Foe& foe) { foe.graphic->makeMagic(effect); };
}

Move showOnEachHero(std::string_view effect) {
    return [effect](Foe& foe) { foe.graphic->makeMagic(effect, 0, 0, true); };
}

Move castOnEach(Spell& skill) {
    return [&skill](Foe& foe) { foe.castMultiSpell(skill); };
}

void sendToAll(const HitStats& hit) {
    Battle::action.reach = TargetKind::ALL_ENEMY;
    send(hit);
}

Move raise(Stats stat, Amount degree) {
    return [=](Foe& foe) { foe.buff(stat, toInt(degree.of(foe))); };
}

Move raiseWave(Stats stat, Amount degree) {
    return [=](Foe& foe) {
        // The loop walks a copy, so a change to Battle::foes during a buff can't upset it. The
        // amount is worked out from the acting foe, not from the ally.
        for (Foe* ally : std::vector(Battle::foes)) ally->buff(stat, toInt(degree.of(foe)));
    };
}

Move lowerHeroes(Stats stat, Amount degree, int chance, double accuracy) {
    return [=](Foe& foe) {
        sendToAll({.buffEffect = stat, .buffChance = chance, .buffDegree = toInt(degree.of(foe)), .accuracy = accuracy,
                   .statusOnly = true});
    };
}

Move retaliateWithAny(std::vector<Action> actions) {
    return [actions](Foe& foe) {
        if (foe.dead) return;
        FoeAI::targetLastAttackerOf(foe);
        foe.animate(rulesRandom().pick(actions));
    };
}

Move counterWith(Action usual, Action whenSyphoned) {
    return [=](Foe& foe) { retaliate(foe.has(Status::SYPHON) ? whenSyphoned : usual)(foe); };
}

void addQuestDrop(Foe& foe, Item& item) {
    // Stealing takes one of the first four entries, whatever its chance.
    foe.dropList.insert(foe.dropList.end(), 4, Drop(item, 0));
    foe.dropList.emplace_back(item, 100);
}

Step glideHomeOrOff(double beyond, int frames) {
    const Step aimOffStage = [beyond](TargetMC& clip) {
        clip.X = beyond;
        clip.Y = clip.y;
    };
    // Order matters: a summon's destination has to replace the one from resetXY() before move()
    // sets off.
    return all(resetXY(), summonOnly(aimOffStage), move(0, frames, Ease::inOut));
}

Condition dodgedAHero() {
    return [](TargetMC& clip) {
        const bool dodgedCapture = Battle::menu && Battle::menu->selectedSkill == &Spells::capture;
        return clip.self.get() == Battle::action.target.get() && !dodgedCapture;
    };
}

Step remarkOnMiss() {
    return when(dodgedAHero(), say("creeps", 10, 11));
}

Condition upsideDown() {
    return [](TargetMC& clip) { return clip.self && clip.self->graphicScale < 0; };
}

Step greetingOr(Step usual) {
    return either(upsideDown(), say("arcade", 20, 21, 22, 23), usual);
}

Step soundOfSkin(std::initializer_list<std::string_view> sounds) {
    Step chosen = all();
    int skin = 0;
    // Each pass wraps the last. With two sounds, skin 2 gets the second, skin 1 falls through to
    // the first, and skin 3 reaches the empty all() and stays silent.
    for (const std::string_view id : sounds) chosen = either(skinIs(++skin), sound(id), chosen);
    return chosen;
}

}  // namespace vm::family
