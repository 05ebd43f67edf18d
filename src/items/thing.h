#pragma once

#include <string_view>
#include <vector>

namespace vm {

struct Card;
struct Equip;
struct Item;
struct Spell;

// Something that a chest holds or a quest asks for or gives, and how many. Exactly one of the records is set.
struct Thing {
    Thing(Item& record, int amount = 1) : item(&record), count(amount) {}
    Thing(Equip& record, int amount = 1) : equip(&record), count(amount) {}
    Thing(Card& record, int amount = 1) : card(&record), count(amount) {}
    Thing(Spell& record, int amount = 1) : skill(&record), count(amount) {}

    // A captured foe, by the key of its summon.
    explicit Thing(std::string_view summonKey) : summon(summonKey) {}

    Item* item = nullptr;
    Equip* equip = nullptr;
    Card* card = nullptr;
    Spell* skill = nullptr;
    std::string_view summon;
    int count = 1;

    // How many the party holds; only quests ask, so only items and summons count.
    int held() const;
};
using Things = std::vector<Thing>;

// A number that decides whether an NPC or a scene appears: the live quantity of a flag or an item, or a fixed value.
class Gate {
public:
    Gate() = default;
    template <class Record>
    requires requires(Record& record) { record.quantity; }
    Gate(Record& record) : live_(&record.quantity), set_(true) {}

    static Gate fixed(int value) {
        Gate gate;
        gate.fixed_ = value;
        gate.set_ = true;
        return gate;
    }

    explicit operator bool() const { return set_; }
    int quantity() const { return live_ ? *live_ : fixed_; }

private:
    const int* live_ = nullptr;
    int fixed_ = 0;
    bool set_ = false;
};

}  // namespace vm
