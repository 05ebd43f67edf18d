/*
 * Holds, as plain lists of foe class names, the orders and groupings from which Summons::init()
 * builds its lists of records. recordsOf() looks the summons' names up in the catalogue that
 * SummonRows fill, so a name without a row, a misspelt one included, throws std::out_of_range
 * there and not here. The place of a name carries meaning in two lists: in kSaveOrder it becomes
 * the ID that saves store, in Foes::FOES the bestiary number. In the filter lists it is only a
 * starting order, which sorting may replace.
 */
#include "capture/foes.h"
#include "capture/records/summon_row.h"

namespace vm::summoning {

// init() numbers the records from 0 in this order, so BossNestCat has ID 0, BossNestNinja 1 and
// CatNinja 9, and a save refers to owned, equipped and recent summons by these numbers. Moving,
// removing or inserting a name would make existing saves point at other summons; a new one belongs
// after BossDevourer. Each name may stand here only once, because a second mention would overwrite
// the ID from the first. ALL_SUMMONS keeps this order and sortAllSummons() leaves it alone, as the
// ID is also the index into it.
const std::vector<std::string_view> kSaveOrder{
    "BossNestCat", "BossNestNinja", "EvilDravik", "EvilLirien", "EvilTovrek", "EvilMireth", "EvilWhiskett",
    "BoulderSandstone", "BoulderDirt", "CatNinja", "CatSniper", "CatWizard", "CatBomber", "CatWarrior", "DollDravik",
    "DollLirien", "DollTovrek", "DollMireth", "DollWhiskett", "BossCyclopsGlacial", "BossCyclopsInfernal",
    "BossCyclopsDesert", "BossGolemFire", "BossGolemWater", "DragonEarth", "DragonSky", "DragonSea", "DragonOmega",
    "BatBlood", "BatSnow", "BatThunder", "BatBone", "BearBrown", "BearGrolar", "BearPanda", "BitIce", "BitThunder",
    "BitHoly", "BitWind", "BitFire", "BitWater", "BitPoison", "BoulderCoral", "BoulderMarble", "BoulderObsidian",
    "MirrorAngel", "WormScaly", "WormPutrid", "WormFuzzy", "WormCutie", "WraithIce", "WraithFire", "WraithSteel",
    "WraithLeaf", "WraithMaster", "Glitch2", "Glitch1", "GloopStone", "GloopCrystal", "GloopAsh", "GloopWood",
    "HydraZombie", "HydraMagma", "HydraIce", "MirrorWise", "MirrorDemon", "MirrorHaunted", "MammothWooly",
    "MammothCamel", "MammothWar", "SquidPurple", "SquidPink", "SquidLime", "Underlegs", "SlimeBigSand",
    "SlimeBigLava", "SlimeBigMud", "SlimeBigIcecream", "SlimeBigChocolate", "FlybotYellow", "FlybotRed", "FallenLost",
    "FallenCrucified", "FallenDrowned", "FallenBurned", "FallenBeheaded", "PixelSlime", "PixelBat", "PixelBush",
    "PixelIdol", "MonolithViking", "MonolithAncient", "MonolithCosmic", "IdolGem", "IdolStone", "IdolMetal",
    "IdolWood", "Defender1", "Defender2", "DogFriend", "DogTanuki", "DogWolf", "DogZap", "DogMage",
    "ChibiKnightUltra", "BushGreen", "BushRed", "BushMud", "BushSand", "BushDark", "GolemTopaz", "GolemPearl",
    "GolemAmethyst", "FishSteam", "FishJet", "FishGold", "HandSkeleton", "HandMagma", "HandZombie", "FlybotBlue",
    "SlimeChocolate", "SlimeIcecream", "SlimeSand", "SlimeLava", "SlimeWater", "SlimeMouse", "SlimeMud", "SlimeBunny",
    "SpriteFire", "SpriteIce", "SpriteRock", "SpriteWind", "SpriteThunder", "ChomperLeafy", "ChomperSeaweed",
    "ChomperMagma", "ChomperMutant", "CreepThorny", "CreepIcicle", "CreepHermit", "CreepGreen", "CreepRed",
    "CreepBlue", "DogMaxi", "ClassicSlime", "ClassicSlimeKing", "ClassicTree", "ClassicEyeball", "ClassicBeholder",
    "ClassicWaspBlack", "ClassicWaspRed", "ClassicSandworm", "ClassicEaterIce", "ClassicEaterFire", "ClassicClayBlue",
    "ClassicClayRed", "ClassicClayDark", "ClassicClayLight", "ClassicProtector", "ClassicSlingerGun",
    "ClassicSlingerSword", "WraithOrigami", "GloopFab", "WormBook", "HydraOrigami", "Defender3", "CatSkeleton",
    "BearBlack", "GolemBone", "ArcadePhoenix", "ArcadeBosh", "ArcadeChair", "ArcadeMermaid", "ArcadeRobo",
    "ArcadeMaw", "ArcadeSnek", "ArcadeGlob", "ArcadeTreagure", "ArcadePumpkus", "ArcadeTotom", "ArcadeGuoye",
    "SketchPapalotl", "SketchGuncat", "SketchGlaurung", "SketchXolotl", "ClassicPraetorian", "ClassicCrystalRed",
    "ClassicCrystalBlue", "ClassicGigaGolem", "ClassicRafflesia", "ClassicJack", "BossGigalith", "BossDevourer"};

// Becomes ATTACK_SINGLE. The filters are written by hand and not derived from a row's target or
// damage, so changing a row does not move its summon to another filter. They may overlap:
// ArcadeTreagure stands here, in kAttackAll and in kDebuff, and all three then point at the same
// record. A name listed here must also be in kSaveOrder, since IDs, bestiary numbers and sorting
// names are handed out by way of that list; without it the bestiary number would stay at -1.
const std::vector<std::string_view> kAttackSingle{
    "SlimeChocolate", "SlimeIcecream", "SlimeSand", "SlimeLava", "SlimeMouse", "SlimeMud", "SlimeWater", "CreepBlue",
    "CreepGreen", "CreepRed", "CreepIcicle", "CreepThorny", "CreepHermit", "Defender2", "DogWolf", "DogTanuki",
    "ChibiKnightUltra", "GolemTopaz", "FallenLost", "FallenCrucified", "FallenBeheaded", "PixelSlime", "PixelIdol",
    "PixelBush", "PixelBat", "MirrorHaunted", "MammothWooly", "SquidPink", "SlimeBigSand", "SlimeBigLava",
    "WormPutrid", "WormFuzzy", "WraithFire", "WraithIce", "WraithLeaf", "WraithSteel", "WraithMaster", "Glitch2",
    "HydraIce", "BatBlood", "BearBrown", "BitWind", "BitFire", "BoulderCoral", "BoulderSandstone", "CatSniper",
    "CatBomber", "CatWarrior", "BossCyclopsGlacial", "BossCyclopsInfernal", "DollMireth", "ClassicSlime",
    "ClassicBeholder", "ClassicEaterIce", "ClassicEaterFire", "ClassicClayBlue", "ClassicClayRed", "ClassicClayDark",
    "ClassicSlingerGun", "ClassicSlingerSword", "WraithOrigami", "CatSkeleton", "BearBlack", "ArcadeRobo",
    "ArcadeSnek", "ArcadeTreagure", "ArcadePumpkus", "ClassicCrystalRed", "ClassicGigaGolem"};

// Becomes ATTACK_ALL. BossCyclopsGlacial and MammothWooly are in kAttackSingle as well, so the two
// attack lists do not exclude each other. The order written here shows only between equals: the
// sort is stable, so two summons of the same SP stay as written on the first sort after init(),
// and later keep whatever order the previous sort left them in.
const std::vector<std::string_view> kAttackAll{
    "Defender1", "DogMage", "DogZap", "GolemPearl", "GolemAmethyst", "FishGold", "FishJet", "FishSteam",
    "FallenBurned", "MonolithCosmic", "MammothCamel", "MammothWar", "SquidPurple", "SquidLime", "Underlegs",
    "SlimeBigMud", "SlimeBigIcecream", "SlimeBigChocolate", "Glitch1", "HydraZombie", "HydraMagma", "DragonEarth",
    "DragonOmega", "DragonSea", "DragonSky", "BearGrolar", "BearPanda", "BitWater", "BitPoison", "BoulderDirt",
    "BoulderObsidian", "BoulderMarble", "DollTovrek", "BossCyclopsDesert", "BossCyclopsGlacial",
    "BossCyclopsInfernal", "BossGolemWater", "BossGolemFire", "BossNestCat", "BossNestNinja", "MammothWooly",
    "EvilDravik", "EvilLirien", "EvilTovrek", "EvilMireth", "EvilWhiskett", "ClassicEyeball", "ClassicProtector",
    "ClassicSandworm", "Defender3", "HydraOrigami", "GolemBone", "BossGigalith", "BossDevourer", "ArcadeChair",
    "ArcadeMaw", "ArcadeTreagure", "ArcadePumpkus", "SketchPapalotl", "SketchGuncat", "SketchGlaurung",
    "SketchXolotl", "ClassicPraetorian", "ClassicRafflesia"};

// Becomes BUFF. Being listed gives a summon no buff; that comes from its row. FlybotRed is here
// and in kDebuff, MammothCamel here and in kAttackAll, so renaming a foe class means going through
// all the lists: one old name left behind is enough to make init() throw.
const std::vector<std::string_view> kBuff{
    "SlimeBunny", "DogFriend", "HandSkeleton", "HandMagma", "FlybotBlue", "FlybotRed", "FallenDrowned",
    "FallenBeheaded", "MonolithAncient", "MonolithViking", "IdolWood", "MirrorWise", "MammothCamel", "MammothWar",
    "WormCutie", "GloopWood", "GloopAsh", "FallenLost", "BatBlood", "BitIce", "BitThunder", "BitHoly", "CatWizard",
    "DollDravik", "DollLirien", "BossNestCat", "ChibiKnightUltra", "ClassicSlimeKing", "ClassicClayLight", "CatNinja",
    "WormBook", "HydraOrigami", "ArcadePhoenix", "ArcadeMermaid", "ArcadeTotom", "ArcadeGuoye", "ClassicPraetorian",
    "ClassicJack"};

// Becomes DEBUFF. Nothing removes duplicates on the way, so a name written twice would put the
// same record into the filter twice. Like the other lists, this vector is filled during static
// initialisation, whose order between source files is not fixed; the constructors that register
// rows at that time must therefore not read it.
const std::vector<std::string_view> kDebuff{
    "BushGreen", "BushRed", "BushDark", "BushSand", "BushMud", "HandZombie", "FlybotYellow", "FlybotRed",
    "GloopStone", "GloopCrystal", "DollWhiskett", "SquidPurple", "DragonEarth", "DragonOmega", "DragonSky",
    "DragonSea", "SquidLime", "WormPutrid", "SlimeChocolate", "BitFire", "BitWind", "DogWolf", "WraithLeaf",
    "WraithSteel", "WraithMaster", "SquidPink", "WormFuzzy", "PixelBat", "PixelBush", "PixelIdol", "PixelSlime",
    "ClassicTree", "ClassicWaspBlack", "ClassicWaspRed", "ClassicSandworm", "ClassicEaterIce", "ClassicEaterFire",
    "ClassicClayBlue", "ClassicClayRed", "ClassicClayDark", "ArcadeChair", "ArcadeBosh", "ArcadeRobo", "ArcadeMaw",
    "ArcadeSnek", "ArcadeGlob", "ArcadeTreagure", "SketchGlaurung", "SketchXolotl", "ClassicCrystalRed",
    "ClassicCrystalBlue", "MonolithCosmic", "BoulderMarble", "DogMage", "WraithFire", "GolemPearl",
    "SlimeBigChocolate", "BoulderDirt", "SlimeBigIcecream", "SlimeIcecream", "SlimeLava", "SlimeMouse",
    "FallenBurned", "BitWater", "BitPoison", "CatBomber", "HydraZombie", "CatSkeleton"};

// Becomes MISC. WraithFire shows that a summon may be here and in the attack and debuff filters
// too, so this is not simply the rest that fits nowhere else. The extern declaration in
// summon_row.h is what lets other source files see these lists: a const at namespace scope is
// otherwise local to its own file, so the include above has to stay.
const std::vector<std::string_view> kMisc{
    "MirrorAngel", "MirrorDemon", "HandMagma", "IdolGem", "IdolMetal", "IdolStone", "WormScaly", "DogFriend",
    "BatBone", "BatSnow", "SpriteFire", "SpriteThunder", "SpriteRock", "SpriteWind", "SpriteIce", "ChomperLeafy",
    "ChomperMagma", "ChomperMutant", "ChomperSeaweed", "CatNinja", "BatThunder", "WraithFire", "GloopFab"};

}  // namespace vm::summoning

// setBestiaryNumbers() takes a summon's number from its place here, counted from 0: SlimeChocolate
// is 0 and CatNinja 17, though CatNinja's ID is 9. Foes without a summon, such as ChibiKnight and
// BossTankHover, take up numbers too, so the summons' numbers have gaps. Saves store the ID and
// not this number, so reordering changes the bestiary sort but not which summons a save names. The
// definition stands outside vm::summoning because a static member can only be defined in a
// namespace that encloses its class.
const std::vector<std::string_view> vm::Foes::FOES{
    "SlimeChocolate", "SlimeSand", "SlimeIcecream", "SlimeLava", "SlimeMud", "SlimeWater", "SlimeBunny", "SlimeMouse",
    "SlimeBigChocolate", "SlimeBigSand", "SlimeBigIcecream", "SlimeBigLava", "SlimeBigMud", "CatWarrior", "CatWizard",
    "CatSniper", "CatBomber", "CatNinja", "CatSkeleton", "BushGreen", "BushRed", "BushMud", "BushSand", "BushDark",
    "WormPutrid", "WormFuzzy", "WormScaly", "WormCutie", "WormBook", "BatBlood", "BatSnow", "BatBone", "BatThunder",
    "DogFriend", "DogTanuki", "DogWolf", "DogZap", "DogMage", "BearBrown", "BearBlack", "BearGrolar", "BearPanda",
    "MammothCamel", "MammothWooly", "MammothWar", "IdolWood", "IdolGem", "IdolMetal", "IdolStone", "GloopWood",
    "GloopAsh", "GloopFab", "GloopCrystal", "GloopStone", "SpriteFire", "SpriteIce", "SpriteRock", "SpriteThunder",
    "SpriteWind", "ChomperLeafy", "ChomperMagma", "ChomperSeaweed", "ChomperMutant", "SquidPink", "SquidPurple",
    "SquidLime", "CreepThorny", "CreepIcicle", "CreepHermit", "CreepGreen", "CreepRed", "CreepBlue", "FishSteam",
    "FishJet", "FishGold", "FlybotRed", "FlybotYellow", "FlybotBlue", "Defender1", "Defender2", "Defender3",
    "WraithFire", "WraithIce", "WraithLeaf", "WraithSteel", "WraithOrigami", "WraithMaster", "MirrorHaunted",
    "MirrorWise", "MirrorDemon", "MirrorAngel", "HandZombie", "HandMagma", "HandSkeleton", "FallenBurned",
    "FallenLost", "FallenCrucified", "FallenDrowned", "FallenBeheaded", "DollDravik", "DollLirien", "DollTovrek",
    "DollMireth", "DollWhiskett", "BitIce", "BitWater", "BitPoison", "BitHoly", "BitWind", "BitThunder", "BitFire",
    "BoulderSandstone", "BoulderDirt", "BoulderCoral", "BoulderMarble", "BoulderObsidian", "GolemBone", "GolemPearl",
    "GolemAmethyst", "GolemTopaz", "MonolithAncient", "MonolithViking", "MonolithCosmic", "DragonEarth", "DragonSky",
    "DragonSea", "DragonOmega", "HydraOrigami", "HydraMagma", "HydraZombie", "HydraIce", "NormalWhiskett",
    "NormalLirien", "NormalMireth", "NormalTovrek", "ChibiKnight", "ChibiKnightSuper", "ChibiKnightUltra",
    "BossCyclopsDesert", "BossCyclopsGlacial", "BossCyclopsInfernal", "BossTankHover", "TurretHarpoon",
    "TurretCannon", "TurretLaser", "BombNuke", "BossTankGiga", "TurretHarpoon2", "BombAcid", "BombEarthquake",
    "BombShockwave", "BossNestCat", "BossNestNinja", "BossGolemWater", "BossGolemFire", "EvilDravik", "EvilLirien",
    "EvilTovrek", "EvilMireth", "EvilWhiskett", "BossGigalith", "BossDevourer", "BossDevourerEyeball",
    "BossDevourerTentacle", "BossDevourerClub", "ClassicSlime", "ClassicSlimeKing", "ClassicTree", "ClassicEyeball",
    "ClassicBeholder", "ClassicEaterFire", "ClassicEaterIce", "ClassicGigaGolem", "ClassicWaspRed",
    "ClassicWaspBlack", "ClassicSandworm", "ClassicSandwormTail", "ClassicSlingerGun", "ClassicSlingerSword",
    "ClassicJack", "ClassicClayRed", "ClassicClayBlue", "ClassicClayDark", "ClassicClayLight", "ClassicProtector",
    "ClassicFlowerRed", "ClassicFlowerBlue", "ClassicFlowerYellow", "ClassicFlowerWhite", "ClassicRafflesia",
    "ClassicCrystalBlue", "ClassicCrystalRed", "ClassicPraetorian", "SketchGuncat", "SketchPapalotl", "SketchXolotl",
    "SketchGlaurung", "PixelSlime", "PixelBat", "PixelBush", "PixelIdol", "Underlegs", "ArcadeBosh", "ArcadeRobo",
    "ArcadeGlob", "ArcadeSnek", "ArcadePumpkus", "ArcadeChair", "ArcadePhoenix", "ArcadeTreagure", "ArcadeTotom",
    "ArcadeGuoye", "ArcadeMermaid", "ArcadeMaw", "Glitch2", "Glitch1"};
