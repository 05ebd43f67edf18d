#include "overworld/npcs/npcs.h"

namespace vm::NPCs {

// Ten to a line. A save stores quest flags by place in this list, so it must never change.
// clang-format off
const std::array<NPC*, 301> ALL_NPCS{
    &wohehivB, &winona, &hania, &haniaB, &makya, &indyB, &watson, &heinz, &helmut, &hans,
    &heinzB, &helmutB, &hansB, &heinzC, &helmutC, &hansC, &runa, &pablo, &randy, &randyB,
    &june, &rock, &grump, &girlA, &girlB, &girlC, &jolly, &izumi, &xavi, &jorma,
    &thiefB, &jamie, &jamieB, &cultist5, &cultist6, &thief, &jonathan, &jenny, &jerry, &abdul,
    &leo, &hikari, &karen, &karenB, &bella, &tim, &asahi, &yui, &dennis, &chad,
    &jeff, &jeffB, &herald, &lynne, &edward, &rory, &ross, &jake, &jakeB, &pam,
    &ned, &randalf, &tandalf, &bessieB, &bessieC, &jerryC, &drifty, &spike, &angela, &bounce,
    &bounceB, &krogan, &nasim, &gust, &cultist1, &cultist2, &cultist3, &cultist4, &cultist5, &cultist6,
    &arne, &heraldB, &knut, &shop1, &shop2, &shop3, &shop4, &xun, &jam, &yiffy,
    &donald, &donaldB, &linwood, &byrd, &annie, &pickle, &jimbo, &bud, &steve, &sarah,
    &lenk, &mom, &dad, &monika, &bellaB, &tribe1, &tribe2, &tribe3, &tribe4, &helen,
    &raymond, &princess, &princessB, &dao, &daoB, &gimli, &gimliB, &manlet, &manletB, &leonidas,
    &leonidasB, &guardA, &guardB, &guardAB, &guardBB, &jonathanB, &jennyB, &hikariB, &mioC, &misakiC,
    &chikaC, &pal, &gal, &mio, &misaki, &chika, &mioB, &chikaB, &misakiB, &wally,
    &wallyB, &garven, &larry, &frosty, &fanni, &jack, &bunni, &amy, &sally, &wohehiv,
    &indy, &erika, &rebel, &jerryB, &molly, &bessie, &infernus, &mungus, &mungusB, &fizz,
    &goth, &roastie, &digger, &blondie, &sunny, &pandora, &marina, &sunnyB, &odin, &odinB,
    &maskerA, &maskerB, &maskerC, &maskerD, &maskerE, &maskerF, &redA, &redB, &redC, &student,
    &studentB, &sparky, &sparkyB, &randalfB, &tandalfB, &hawk, &lulu, &dampe, &kira, &teru,
    &slasher, &slasherB, &ripper, &vegan, &goner, &cutter, &maka, &albrecht, &roku, &rokuB,
    &rick, &anton, &smokey, &ghost, &emo, &vivy, &bubba, &hikariC, &barman, &nemi,
    &jessica, &helmutD, &hobo, &shione, &george, &thiefC, &cultist7, &cultist8, &ossley, &canela,
    &wakizashi, &peppi, &aniki, &kai, &maya, &finn, &kirsan, &hippy, &shaggy, &akira,
    &weeb, &sam, &samB, &shioneB, &wohehivC, &rebelB, &mungusC, &mollyB, &anikiB, &zephyr,
    &king, &alva, &anon, &gray, &ika, &santa, &necron, &stephanie, &jekyl, &infernus,
    &tina, &gina, &raymondB, &bard, &chadB, &templer, &templerB, &jeffC, &templerC, &lunar,
    &barb, &sage, &sageB, &brutus, &fartus, &reno, &sabrina, &nimrod, &fran, &shartus,
    &renoB, &sabrinaB, &nimrodB, &franB, &shartusB, &quessa, &val, &hal, &felix, &dexter,
    &linus, &dinesh, &gilfoyle, &ada, &alan, &elliot, &moody, &moodyB, &osho, &rami,
    &kiev, &son, &meg, &robyn, &kat, &sageC, &nimrodC, &handy, &navi, &bottles,
    &walker,
};
// clang-format on

}  // namespace vm::NPCs
