// Making a foe from its record.
#include "battle/foe.h"

#include <algorithm>

#include "battle/battle.h"
#include "clips/target_mc.h"
#include "runtime/random.h"
#include "shell/options.h"
#include "text/set_strings.h"

namespace vm {
namespace {

// Overwrites a field only when the record gives a value, so a default or an earlier take stands
// otherwise. A given zero still counts as a value. Integral fields go through toInt; the others
// take the number as it is.
template <class Field>
void take(Field& field, const Given& value) {
    if (!value.given) return;
    if constexpr (std::is_integral_v<Field>) {
        field = toInt(value.value);
    } else {
        field = value.value;
    }
}

// Text carries no given flag, so an empty string means that the default stays.
void take(std::string& field, std::string_view value) {
    if (!value.empty()) field = value;
}

}  // namespace

// The foe keeps a reference to its record, not a copy, so the record must outlive it. Those from
// findFoeRecord do, since their map is never destroyed.
Foe::Foe(const FoeRecord& foeRecord) : record(foeRecord) {
    setStrings();
    graphicType = record.graphicType;
    graphicScale = record.graphicScale;
    const auto [firstSkin, lastSkin] = record.skins;
    // A first skin of 0 leaves the skin alone. Skins 3 to 5 add randomInt(3) to 3; a last skin not
    // above the first, such as 4 and 0, gives the first without a draw.
    if (firstSkin != 0) skin = lastSkin > firstSkin ? firstSkin + randomInt(lastSkin - firstSkin + 1) : firstSkin;
    if (record.icon != 0) icon = record.icon;
    if (record.boxSize != 0) boxSize = record.boxSize;
    take(catchRate, record.catchRate);
    cantFlee = record.cantFlee;
    zombieMode = record.zombieMode;
    xOffset = record.xOffset;
    take(textFont, record.textFont);
    take(textColor, record.textColor);
    take(textAnimation, record.textAnimation);

    take(HP, record.stats.HP);
    take(attack, record.stats.attack);
    take(magicAttack, record.stats.magicAttack);
    take(defence, record.stats.defence);
    take(magicDefence, record.stats.magicDefence);
    take(accuracy, record.stats.accuracy);
    take(evade, record.stats.evade);
    take(hit2HP, record.hit2HP);
    take(hit3HP, record.hit3HP);
    take(hitAnim, record.hitAnim);
    take(hit2Anim, record.hit2Anim);
    take(hit3Anim, record.hit3Anim);
    take(dieAnim, record.dieAnim);

    // The resistances start at 1 because applyResistances skips whatever the record leaves out.
    elementalResistance.set(Element::ELEMENTS, 1);
    statusResistance.set(Status::RESISTANCE, 1);
    statusResistance[Status::ENCHANTED] = statusResistance[Status::INVISIBLE] = 1;
    buffResistance.set(Stats::STATS, 1);
    applyResistances({record.elements, record.statuses, record.buffs});
    // Applied second, so an extra value replaces the ordinary one and does not add to it: 1.3
    // followed by an extra 0.5 leaves 0.5.
    if (Options::extraFoeResistance) applyResistances(record.extraResistance);

    take(EXP, record.rewards.EXP);
    take(AP, record.rewards.AP);
    take(SP, record.rewards.SP);
    take(gold, record.rewards.gold);
    dropList = record.drops;
}

void Foe::applyResistances(const Resistances& given) {
    const ElementResistances& e = given.elements;
    // Paired by index with Element::ELEMENTS, so the two orders must change together.
    const Given byElement[] = {e.fire, e.thunder, e.ice, e.earth, e.wind, e.water, e.bio, e.bomb, e.holy, e.dark};
    for (std::size_t i = 0; i < Element::ELEMENTS.size(); ++i)
        take(elementalResistance[Element::ELEMENTS[i]], byElement[i]);

    const StatusResistances& s = given.statuses;
    // Paired by index with Status::RESISTANCE: it needs one entry for each group there, in the
    // same order.
    const Given byGroup[] = {s.burn, s.freeze,  s.weak,  s.poison, s.wet,    s.weight,
                             s.stun, s.stagger, s.curse, s.syphon, s.dispel, s.death};
    for (std::size_t i = 0; i < Status::RESISTANCE.size(); ++i)
        take(statusResistance[Status::RESISTANCE[i]], byGroup[i]);
    take(statusResistance[Status::ENCHANTED], s.enchanted);
    take(statusResistance[Status::INVISIBLE], s.invisible);

    const BuffResistances& b = given.buffs;
    const Given byStat[] = {b.attack, b.magicAttack, b.defence, b.magicDefence, b.accuracy, b.evade, b.HP};
    // `all` goes first so that a single stat can override it: all 0.5 with attack 2 leaves attack
    // at 2.
    for (Stats stat : Buff::BUFFS_SHORT) take(buffResistance[stat], b.all);
    for (std::size_t i = 0; i < Stats::STATS.size(); ++i) take(buffResistance[Stats::STATS[i]], byStat[i]);
}

std::unique_ptr<Foe> Foe::create(const FoeRecord& record, int level, int x, int y, int scale) {
    auto foe = std::make_unique<Foe>(record);
    foe->setUp(level, x, y, scale);
    return foe;
}

// The record's two callbacks bracket init(), and the scaling runs right after the callback of its
// phase, so it works on what that callback has set. Hooks are installed before afterInit, which
// can therefore still replace them.
void Foe::setUp(int givenLevel, int x, int y, int scale) {
    record.beforeInit(*this);
    keepUpWithThePlayer(BossScaling::BEFORE_INIT);
    init(givenLevel, x, y, scale);
    installHooks();
    record.afterInit(*this);
    keepUpWithThePlayer(BossScaling::AFTER_INIT);
}

// A sample is only looked at, by the menus and the records: whatever its class draws while it is made is given back,
// so that a new foe in the catalogue never shifts the numbers of the game being played.
std::unique_ptr<Foe> Foe::sample(const FoeRecord& record) {
    // This must be a copy, taken before construction: the state is written back once the record's
    // callbacks have run. init() and installHooks() are left out on purpose.
    const Random rules = rulesRandom();
    auto foe = std::make_unique<Foe>(record);
    record.beforeInit(*foe);
    foe->keepUpWithThePlayer(BossScaling::BEFORE_INIT);
    record.afterInit(*foe);
    foe->keepUpWithThePlayer(BossScaling::AFTER_INIT);
    rulesRandom() = rules;
    return foe;
}

// Called in both phases, but acts only in the one the record names; with NEVER it does nothing in
// either. A base level of 0 turns off the level boost alone.
void Foe::keepUpWithThePlayer(BossScaling::When now) {
    const BossScaling& scaling = record.scaling;
    if (scaling.when != now) return;
    BossDevourer::finalBossBuff(*this, scaling.bonus, scaling.fixed);
    if (scaling.levelBoostBase != 0) BossDevourer::levelBoost(*this, scaling.levelBoostBase);
}

// The lambdas hold this foe's address, so it must not be copied or moved to another place
// afterwards. The counter option is read here once; changing it later does not affect a foe
// already made.
void Foe::installHooks() {
    const bool counters = record.counterChance.given && Options::counterAttacks;
    if (record.onHit || counters) {
        onHit = [this, counters] {
            record.onHit(*this);
            if (counters) readyCounterAttack(record.counterChance.value);
        };
    }
    if (record.onHeal) onHeal = [this] { record.onHeal(*this); };
    if (record.onDeath) onDeath = [this] { record.onDeath(*this); };
}

void Foe::setStrings() {
    name = fname = SetStrings::getFoesFile().name(textKey(record.name));
    description = SetStrings::getFoesFile().description(textKey(record.name));
}

std::string Foe::textKey(std::string_view foeClass) {
    std::string key(foeClass);
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(key, key.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return key;
}

// The record's moves are searched first, so a class can replace even "defend". Returns false for a
// move that neither the record nor the fallback knows.
bool Foe::perform(std::string_view move, int argument) {
    if (const Move* found = record.findMove(move)) {
        (*found)(*this, argument);
        return true;
    }
    // The qualified call bypasses virtual dispatch; a plain defend() would come back here through
    // Foe::defend and never end.
    if (move == "defend") Target::defend();
    return move == "defend";
}

void Foe::setPointers() {
    // Skipped without a clip, so the record's callback can count on having one.
    if (clip()) record.setPointers(*this);
}

void Foe::defend() {
    perform("defend");
}

double Foe::getResistance(Element element) const {
    return elementalResistance[element];
}

// These fixed answers come before the table and cannot be changed by a record. Other statuses are
// looked up by group, so those in one group share a value.
double Foe::getResistance(Status key) const {
    if (key == Status::GOOD_LUCK || key == Status::REGEN || key == Status::SHROUD || key == Status::LOVED) return 25;
    if (key == Status::HUNGRY || key == Status::STUFFED) return 0;
    return statusResistance[key.group()];
}

double Foe::getResistance(Stats stat) const {
    return buffResistance[stat];
}

void Foe::recalculateElementalResistance() {
    if (!Options::superEffective) return;
    for (Element element : Element::ELEMENTS) {
        double& value = elementalResistance[element];
        // One chained choice, so a value climbs a single step per call: 1.3 becomes 1.5, not 2. A
        // second call would raise it again. The comparisons are exact, so 1.4 stays as it is.
        value = value == 1.3 ? 1.5 : value == 1.5 ? 2 : value == 1.8 ? 2.5 : value == 4 ? 5 : value;
    }
}

// Each landing takes 0.1 off the whole group, so three landings bring 1 down to about 0.7. Groups
// outside Status::RESISTANCE are left alone.
void Foe::statusAntibody(Status landed) {
    if (landed == Status::CONFUSE || landed == Status::DISABLE || landed == Status::DEATH) return;
    if (std::ranges::count(Status::RESISTANCE, landed.group()) > 0) statusResistance[landed.group()] -= 0.1;
}

}  // namespace vm
