/*
 * Holds three fixed tables that turn a place in an old save's list into a name. The index is the
 * meaning: in kFlags, place 0 is "EVIL_MIRETH_DEFEATED" and place 5 is "BOSS_RUSH_1", so
 * inserting, removing or sorting a name would give every later place the wrong one. The array
 * sizes guard one side only, since a name too many does not compile, while a name too few leaves
 * an empty name at the end. The header must be included here, because its extern declarations give
 * these const arrays external linkage.
 */
#include "front_end/save/places_of_old.h"

namespace vm::OldSaves {

// As these lists stood when saves kept them by place. They are the format of those saves, and never change.
// clang-format off
const std::array<std::string_view, 111> kFlags{
    "EVIL_MIRETH_DEFEATED", "EVIL_DRAVIK_DEFEATED", "EVIL_LIRZ_DEFEATED", "EVIL_WHISKETT_DEFEATED",
    "EVIL_TOVREK_DEFEATED", "BOSS_RUSH_1", "BOSS_RUSH_2", "BOSS_RUSH_3", "BOSS_RUSH_4", "GLITCH_1_REACHED",
    "GLITCH_2_REACHED", "GLITCH_3_REACHED", "GLITCH_4_REACHED", "UNDERLEGS_DEFEATED", "RAPTURE_REACHED", "POPCORN_GOT",
    "ICE_HYDRA_DEFEATED", "SUPER_CYCLOPS_DEFEATED", "SUPER_TANK_DEFEATED", "VALENTINES", "EASTER", "CHRISTMAS",
    "HALLOWEEN", "SUPER_NEST_DEFEATED", "SUPER_BOSSES_DEFEATED", "SUPER_GOLEM_DEFEATED", "DUNGEONS_UNLOCKED",
    "LEFT_HOME", "SLIME_GET", "FOUND_HOUSE", "STEAL_SHOVEL", "SMITH_ROBBED", "HAUNTED_WOODS", "STEEL_STOLEN",
    "HOUSE_BUILT", "SCARECROW_UP", "TOWN_3_REACHED", "FISHING", "TREES_GROWN", "HOUSE_BOMBED", "DOG_GET", "TOMB_OPEN",
    "EARTHENWARE", "FORT_ENTERED", "BRIDGE_BUILT", "BANNERS_DOWN", "TOTEM_BUILT", "MONOLITH_MOVED", "CYCLOPS_DEFEATED",
    "TANK_DEFEATED", "NEST_DEFEATED", "GOLEM_DEFEATED", "GOLD_ENTERED", "BARN_OPEN", "LAVA_SWITCH", "BOTH_SWITCH",
    "TURBINES_FIXED", "TEMPLE_REACHED", "PALISADE_BUILT", "CAMP_BUILT", "MEDAL_COUNT", "GLITCHINESS", "GLITCHINESS_2",
    "GLITCHINESS_3", "EVIL_REACHED", "MIN_MEDALS", "MAX_MEDALS", "MAN_MEDALS", "DAO_MEDALS", "GIM_MEDALS", "LEO_MEDALS",
    "LIRZ_KIDNAPPED", "TUNDRA_REACHED", "TOVREK_DEFEATED", "GLITCH_DEFEATED", "ZOMBIE_HYDRA_DEFEATED", "LUNAR",
    "GIGALITH_DEFEATED", "GLOB_DEFEATED", "SNEK_DEFEATED", "ROBO_DEFEATED", "BOSH_DEFEATED", "GUEYE_DEFEATED",
    "TOTOM_DEFEATED", "MAW_DEFEATED", "MERMAID_DEFEATED", "PUMPKUS_DEFEATED", "PHOENIX_DEFEATED", "TRAEGURE_DEFEATED",
    "CHAIR_DEFEATED", "P1_ARENA_DONE", "P2_ARENA_DONE", "P3_ARENA_DONE", "P4_ARENA_DONE", "P5_ARENA_DONE",
    "PAPER_DEFEATED", "P1_ARENA_EPIC", "P2_ARENA_EPIC", "P3_ARENA_EPIC", "P4_ARENA_EPIC", "P5_ARENA_EPIC",
    "ALL_ARENA_DONE", "QTX1A_DONE", "QTX1B_DONE", "QTX2A_DONE", "QTX2B_DONE", "QTX3A_DONE", "QTX3B_DONE", "QTX4A_DONE",
    "QTX4B_DONE", "SUPER_CHEATS",
};

// The names look regular but cannot be computed from a place. The lists of the five heroes come in
// runs of five, in the order dravik, lirz, tovrek, mireth, whiskett, and single lists stand
// between some of the runs. Places 0 to 4 are the "Dies" lists, 5 to 9 "Revives" and 10 to 14
// "Eats"; place 15 is "tips", so the "Hit" lists begin at 16. "miscStatus" at 36 and "miscSkills"
// at 42 shift what follows by one more each.
const std::array<std::string_view, 135> kBanterLists{
    "dravikDies", "lirzDies", "tovrekDies", "mirethDies", "whiskettDies", "dravikRevives", "lirzRevives",
    "tovrekRevives", "mirethRevives", "whiskettRevives", "dravikEats", "lirzEats", "tovrekEats", "mirethEats",
    "whiskettEats", "tips", "dravikHit", "lirzHit", "tovrekHit", "mirethHit", "whiskettHit", "dravikBigHit",
    "lirzBigHit", "tovrekBigHit", "mirethBigHit", "whiskettBigHit", "dravikBackup", "lirzBackup", "tovrekBackup",
    "mirethBackup", "whiskettBackup", "dravikStatus", "lirzStatus", "tovrekStatus", "mirethStatus", "whiskettStatus",
    "miscStatus", "dravikSkills", "lirzSkills", "tovrekSkills", "mirethSkills", "whiskettSkills", "miscSkills",
    "dravikEquips", "lirzEquips", "tovrekEquips", "mirethEquips", "whiskettEquips", "dravikCatching", "lirzCatching",
    "tovrekCatching", "mirethCatching", "whiskettCatching", "dravikSummon", "lirzSummon", "tovrekSummon",
    "mirethSummon", "whiskettSummon", "dravikFlee", "lirzFlee", "tovrekFlee", "mirethFlee", "whiskettFlee",
    "dravikVictory", "lirzVictory", "tovrekVictory", "mirethVictory", "whiskettVictory", "bushes", "idols", "boulders",
    "dogs", "cats", "wraiths", "sprites", "mirrors", "hands", "flybots", "mammoths", "fallen", "dolls", "defenders",
    "chompers", "bears", "creeps", "golems", "worms", "monoliths", "squids", "fish", "dragons", "slimes", "gloops",
    "chibi", "hydra", "cyclops", "sisters", "poseidon", "vulcan", "snowflake", "glitch", "evilDravik", "evilLirz",
    "evilTovrek", "evilMireth", "evilWhiskett", "cocoon", "nest", "whiskett", "lirien", "mireth", "tovrek",
    "gigaFortress", "gigalith", "devourer", "arcade", "chair", "treagure", "bosh", "robo", "glob", "snek", "guoye",
    "totom", "phoenix", "pumpkus", "maw", "mermaid", "library", "arena", "bunker", "qtx1", "qtx2", "qtx3", "qtx4",
};

// Three people stand in it twice.
const std::array<std::string_view, 301> kPeople{
    "wohehivB", "winona", "hania", "haniaB", "makya", "indyB", "watson", "heinz", "helmut", "hans", "heinzB", "helmutB",
    "hansB", "heinzC", "helmutC", "hansC", "runa", "pablo", "randy", "randyB", "june", "rock", "grump", "girlA",
    "girlB", "girlC", "jolly", "izumi", "xavi", "jorma", "thiefB", "jamie", "jamieB", "cultist5", "cultist6", "thief",
    "jonathan", "jenny", "jerry", "abdul", "leo", "hikari", "karen", "karenB", "bella", "tim", "asahi", "yui", "dennis",
    "chad", "jeff", "jeffB", "herald", "lynne", "edward", "rory", "ross", "jake", "jakeB", "pam", "ned", "randalf",
    "tandalf", "bessieB", "bessieC", "jerryC", "drifty", "spike", "angela", "bounce", "bounceB", "krogan", "nasim",
    "gust", "cultist1", "cultist2", "cultist3", "cultist4", "cultist5", "cultist6", "arne", "heraldB", "knut", "shop1",
    "shop2", "shop3", "shop4", "xun", "jam", "yiffy", "donald", "donaldB", "linwood", "byrd", "annie", "pickle",
    "jimbo", "bud", "steve", "sarah", "lenk", "mom", "dad", "monika", "bellaB", "tribe1", "tribe2", "tribe3", "tribe4",
    "helen", "raymond", "princess", "princessB", "dao", "daoB", "gimli", "gimliB", "manlet", "manletB", "leonidas",
    "leonidasB", "guardA", "guardB", "guardAB", "guardBB", "jonathanB", "jennyB", "hikariB", "mioC", "misakiC",
    "chikaC", "pal", "gal", "mio", "misaki", "chika", "mioB", "chikaB", "misakiB", "wally", "wallyB", "garven", "larry",
    "frosty", "fanni", "jack", "bunni", "amy", "sally", "wohehiv", "indy", "erika", "rebel", "jerryB", "molly",
    "bessie", "infernus", "mungus", "mungusB", "fizz", "goth", "roastie", "digger", "blondie", "sunny", "pandora",
    "marina", "sunnyB", "odin", "odinB", "maskerA", "maskerB", "maskerC", "maskerD", "maskerE", "maskerF", "redA",
    "redB", "redC", "student", "studentB", "sparky", "sparkyB", "randalfB", "tandalfB", "hawk", "lulu", "dampe", "kira",
    "teru", "slasher", "slasherB", "ripper", "vegan", "goner", "cutter", "maka", "albrecht", "roku", "rokuB", "rick",
    "anton", "smokey", "ghost", "emo", "vivy", "bubba", "hikariC", "barman", "nemi", "jessica", "helmutD", "hobo",
    "shione", "george", "thiefC", "cultist7", "cultist8", "ossley", "canela", "wakizashi", "peppi", "aniki", "kai",
    "maya", "finn", "kirsan", "hippy", "shaggy", "akira", "weeb", "sam", "samB", "shioneB", "wohehivC", "rebelB",
    "mungusC", "mollyB", "anikiB", "zephyr", "king", "alva", "anon", "gray", "ika", "santa", "necron", "stephanie",
    "jekyl", "infernus", "tina", "gina", "raymondB", "bard", "chadB", "templer", "templerB", "jeffC", "templerC",
    "lunar", "barb", "sage", "sageB", "brutus", "fartus", "reno", "sabrina", "nimrod", "fran", "shartus", "renoB",
    "sabrinaB", "nimrodB", "franB", "shartusB", "quessa", "val", "hal", "felix", "dexter", "linus", "dinesh",
    "gilfoyle", "ada", "alan", "elliot", "moody", "moodyB", "osho", "rami", "kiev", "son", "meg", "robyn", "kat",
    "sageC", "nimrodC", "handy", "navi", "bottles", "walker",
};
// clang-format on

}  // namespace vm::OldSaves
