#pragma once

#include <span>

#include <array>
#include <string_view>
#include <vector>

#include "overworld/npcs/npc.h"
#include "runtime/catalogue.h"

// Everyone who lives in the world. A key that ends in B, C or D is the same person later in the story.
namespace vm::NPCs {

extern NPC abdul, ada, akira, alan, albrecht, alva, amy, angela, aniki, anikiB, annie, anon, anton, arne, asahi, barb,
    bard, barman, bella, bellaB, bessie, bessieB, bessieC, blondie, bottles, bounce, bounceB, brutus, bubba, bud, bunni,
    byrd, canela, chad, chadB, chika, chikaB, chikaC, cultist1, cultist2, cultist3, cultist4, cultist5, cultist6,
    cultist7, cultist8, cutter, dad, dampe, dao, daoB, dennis, dexter, digger, dinesh, donald, donaldB, drifty, edward,
    elliot, emo, erika, fanni, fartus, felix, finn, fizz, fran, franB, frosty, gal, garven, george, ghost, gilfoyle,
    gimli, gimliB, gina, girlA, girlB, girlC, goner, goth, gray, grump, guardA, guardAB, guardB, guardBB, gust, hal,
    handy, hania, haniaB, hans, hansB, hansC, hawk, heinz, heinzB, heinzC, helen, helmut, helmutB, helmutC, helmutD,
    herald, heraldB, hikari, hikariB, hikariC, hippy, hobo, ika, indy, indyB, infernus, izumi, jack, jake, jakeB, jam,
    jamie, jamieB, jeff, jeffB, jeffC, jekyl, jenny, jennyB, jerry, jerryB, jerryC, jessica, jimbo, jolly, jonathan,
    jonathanB, jorma, june, kai, karen, karenB, kat, kiev, king, kira, kirsan, knut, krogan, larry, lenk, leo, leonidas,
    leonidasB, linus, linwood, lulu, lunar, lynne, maka, makya, manlet, manletB, marina, maskerA, maskerB, maskerC,
    maskerD, maskerE, maskerF, maya, meg, mio, mioB, mioC, misaki, misakiB, misakiC, molly, mollyB, mom, monika, moody,
    moodyB, mungus, mungusB, mungusC, nasim, navi, necron, ned, nemi, nimrod, nimrodB, nimrodC, odin, odinB, osho,
    ossley, pablo, pal, pam, pandora, peppi, pickle, princess, princessB, quessa, rami, randalf, randalfB, randy,
    randyB, raymond, raymondB, rebel, rebelB, redA, redB, redC, reno, renoB, rick, ripper, roastie, robyn, rock, roku,
    rokuB, rory, ross, runa, sabrina, sabrinaB, sage, sageB, sageC, sally, sam, samB, santa, sarah, shaggy, shartus,
    shartusB, shione, shioneB, shop1, shop2, shop3, shop4, slasher, slasherB, smokey, son, sparky, sparkyB, spike,
    stephanie, steve, student, studentB, sunny, sunnyB, tandalf, tandalfB, templer, templerB, templerC, teru, thief,
    thiefB, thiefC, tim, tina, tribe1, tribe2, tribe3, tribe4, val, vegan, vivy, wakizashi, walker, wally, wallyB,
    watson, weeb, winona, wohehiv, wohehivB, wohehivC, xavi, xun, yiffy, yui, zephyr;

// Everyone above, each known by their key.
const std::vector<NPC*>& all();

// Everyone who wants something for a reward, in the order of the minimap's stars and in that of the quests page.
extern const Catalogue<NPC> questList, questListForDisplay;

// Null if there is no record of that name.
NPC* find(std::string_view key);

// Forgets every quest.
void init();

// Renews the gates that follow from finished quests; runs on every map change and after loading.
void init2();

// Counts the finished quests (or the accepted ones) and awards their medals.
int countQuests(bool finished = true);

// Plays a voice, or the animal that the silly option puts in its place.
void playSound(std::string_view voice);

}  // namespace vm::NPCs
