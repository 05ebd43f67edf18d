#include "skills/hits/hit_table.h"
#include "skills/weather.h"

namespace vm::Skills {

namespace {

// One blow of a series on both rows: the standby heroes' share is final only if the row's was.
void strikeBothRows(const Blow& active, const Blow& standby) {
    const bool final = Battle::finalHit;
    Battle::action.reach = TargetKind::ALL_ENEMY;
    active.send();
    Battle::action.reach = TargetKind::ALL_STANDBY;
    if (!final) Battle::finalHit = false;
    standby.send();
}

void hitGigadoomsday() {
    const double power = byHardFoe() ? 100 : 50;
    strikeBothRows(Blow(gigadoomsday).power(power), Blow(gigadoomsday2).power(power));
}

// The pencil belongs to whoever is drawing the boss, so its stabs come from nobody on the field.
void hitPencilstab(int phase) {
    Battle::action.reach = phase == 1 ? TargetKind::CENTER_ENEMY : TargetKind::ONE_ENEMY;
    Weather::weatherFoe->sendHit(Blow(pencilStab).power(50).when(byHardFoe, {.statusChance = 100}).build());
}

// The spear goes on through the row and into a hero on standby.
void hitSketchspear(int phase) {
    if (phase == 2) {
        const auto living = [](const Player* hero) { return hero && !hero->dead; };
        if (std::ranges::none_of(Battle::standbyPlayers, living)) return;
        Battle::action.target = Battle::randomStandby();
    }
    Blow(sketchSpear).power(phase == 2 ? 25 : 100).send();
}

// A clip whose foe caster strikes with a move of its own.
void blowOrMove(const Blow& heroBlow, std::string_view foeMove) {
    if (byHero()) {
        heroBlow.send();
    } else {
        Battle::action.caster->perform(foeMove);
    }
}

}  // namespace

HitTable bossHits() {
    return {
        // The final boss and Whiskett's double.
        Blow(devIce),
        Blow(devWind),
        Blow(devTentacle),
        {"gigadoomsday", hitGigadoomsday},
        {"spiritbomb", [] { strikeBothRows(Blow(spiritbomb).split(15, 5), Blow(spiritbomb2).split(15, 5)); }},

        // The arcade.
        {"arcadeblast", Blow(arcadeBlast)},
        {"arcadevines", Blow(arcadeVines).when(byHardFoe, {.buffDegree = -80})},
        {"arcaderoots", Blow(arcadeRoots).when(byHardFoe, {.statusChance = 100})},
        {"arcadelogs", Blow(arcadeLogs).split(3)},
        {"arcadenettle", Blow(arcadeNettle).split(2).when(byHardFoe, {.statusDegree = 2})},
        {"arcadeflood", Blow(arcadeFlood)
                            .when(byHardFoe, {.statusChance = 200})
                            .when("ArcadeMermaid", {.status = Status::WET, .statusDegree = 5})},
        {"arcadestool", Blow(arcadeStool).when(byHardFoe, {.buffDegree = -40})},
        {"arcadepoison", Blow(arcadePoison).when(byEquipment, {.damage = 100, .buffChance = 0})},
        {"arcadefish", Blow(arcadeFish)},
        {"arcadeteeth", [] { blowOrMove(Blow(arcadeTeeth).split(3), "teeth"); }},
        {"darkswords", [] { blowOrMove(Blow(retroswordsSingle).split(3, 3), "swords"); }},
        {"darksword", [] { sendToOne(retroswordsAll.getStats()); }},

        // Paper and pencil.
        {"papersword", Blow(paperSword)},
        {"paperstars", Blow(paperStars).when(byEquipment, 200)},
        {"bonepillar", Blow(bonePillar).when(byHardFoe, {.statusChance = 100}).when(byEquipment, 180)},
        {"sketchspears", Blow(sketchSpears).split(3)},
        {"sketchbones", Blow(sketchBones).split(3).when(byHardFoe, {.statusChance = 100})},
        {"sketchskull", Blow(sketchSkull).when(byHardFoe, {.statusDegree = 2})},
        {"sketchrock", Blow(sketchRock)},
        {"sketchspear", hitSketchspear},
        {"pencilstab", hitPencilstab},
    };
}

}  // namespace vm::Skills
