/*
 * Chooses and builds the picture for a Record. recordArt tries one type after another and hands
 * over to a helper or to an artist declared in the header. LazyArt puts such building off until
 * its first draw and then keeps the result. Since the content settings and the state of the party
 * are read while building, a picture already built does not follow later changes to them.
 */
#include "widgets/record_art.h"

#include "art/pictures.h"
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "capture/summon.h"
#include "items/card.h"
#include "items/equips.h"
#include "items/item.h"
#include "progress/medals.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "widgets/emoticon.h"

namespace vm {
namespace {

// A few pictures follow the content settings, and one shows whether Tovrek's gun is charged.
Ref<Clip> drawing(const std::string& name) {
    Tags tags;
    if (Options::blood) tags.push_back("blood");
    if (Options::mature) tags.push_back("mature");
    if (Players::player3 && Players::player3->has(Status::CHARGE)) tags.push_back("charged");
    const PicturePtr found = findPicture(name, tags);
    return found ? make<Clip>(found) : nullptr;
}

Ref<Clip> skillArt(const Spell& skill) {
    const Ref<Clip> art = drawing("icons/skills#" + skill.key);
    // The two standby skills are told apart by address, not by key. Each gets the face of the
    // party member waiting in its place, if there is one.
    const int place = &skill == &Spells::standby1 ? 0 : &skill == &Spells::standby2 ? 1 : -1;
    if (art && place >= 0 && Battle::standbyPlayers.at(place)) {
        PartyFace& face = art->add<PartyFace>(30);
        face.setPosition(11, 11);
        face.update(Battle::standbyPlayers.at(place)->playerNo);
    }
    return art;
}

Ref<Clip> cardArt(const Card& card) {
    const Ref<Clip> art = drawing("cards#" + card.key);
    // Brings 100 units down to the 48 of an icon's box.
    if (art) art->setScale(0.48);
    return art;
}

}  // namespace

void LazyArt::show(std::function<Ref<Clip>()> build) {
    build_ = std::move(build);
    built_.reset();
}

void LazyArt::draw(DrawList& list, const DrawState& state) const {
    // An unset `built_` means not tried yet; one that holds null means tried, with nothing to
    // show. Only show() makes it unset again.
    if (!built_) {
        built_.emplace();  // a picture that fails is not tried again in every frame
        if (build_) built_ = build_();
    }
    if (*built_) (*built_)->render(list, state);
}

Ref<Clip> recordArt(const Record& record) {
    // This must come before the test for Spell, which a summon would pass too. A summon borrows
    // the picture of its foe; if no foe record is found, the inner call gets a null pointer, fails
    // every test and returns nothing.
    if (const Summon* summon = summonOf(record)) return recordArt(findFoeRecord(summon->fname).get());
    if (const auto* skill = recordAs<Spell>(record)) return skillArt(*skill);
    if (const auto* item = recordAs<Item>(record)) return drawing("icons/items#" + item->key);
    if (const auto* card = recordAs<Card>(record)) return cardArt(*card);
    if (const auto* foe = recordAs<const FoeRecord>(record)) return foeIcon(*foe);
    if (const auto* piece = recordAs<Equip>(record)) {
        return piece == &Equips::empty ? drawing("icons/ui#empty") : gearIcon(*piece);
    }
    if (const auto* medal = recordAs<Medal>(record)) {
        return drawing(medal->unlocked ? "icons/medals#" + medal->SID : "icons/ui#locked");
    }
    // A fighter who is not a foe falls through to the empty result, as do notes and people of the
    // map.
    if (const auto* fighter = recordAs<Target>(record); fighter && fighter->asFoe())
        return foeIcon(fighter->asFoe()->record);
    return {};
}

Ref<Clip> npcFaceArt(const NPC& npc) {
    // The artist starts as null, so asking for a face before it is set throws instead of calling
    // through a null pointer.
    if (!npcFaceArtist) throw Fault("nothing draws the people of the map");
    return npcFaceArtist(npc);
}

}  // namespace vm
