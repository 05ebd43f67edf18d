#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/keys.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace vm {

class Target;

// An amount or a word that floats over a fighter for a moment. Within one step of the battle, further amounts on the
// same fighter add into its number.
class DamageNumber : public Clip {
public:
    // The styles. Statuses take those of their records (battle/status.h), buffs 58 to 71.
    static constexpr int DAMAGE = 1, HEAL = 2, MISS = 4, HEAL_MP = 5, LOSE_MP = 6, SUPER_EFFECTIVE = 7,
                         NOT_EFFECTIVE = 8, DEATH = 9, LIMIT = 10, CRITICAL = 51, SP = 72, SCAN = 73, CAUGHT = 74,
                         STEAL = 75;

    // Also awards the damage medals and keeps the record of the hardest hit.
    static void displayDamage(int style, int amount, Target& target);
    static void displayStatus(Status status, Target& target);
    static void displayBuff(Stats stat, Target& target, bool raised);

    // Moves what floats over the stage off the status rows and the turn arrow, which have the place. Call it when one
    // of them comes up or moves; a status row that has just gathered the boxes of every row's icons passes them.
    static void makeWay();
    static void makeWay(std::vector<Rect> statusIcons);

    DamageNumber(int style, int amount, std::string prefix);
    ~DamageNumber() override;

    int style;
    int number;
    std::string number2;  // a standby hero's name, shown above

    // What it reads.
    std::string text() const;
    // Whether it waits for room by its fighter before it shows.
    bool waiting() const { return waiting_; }

protected:
    void runFrame(int frame) override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    static bool joinBuffRow(int style, const Target& target);

    void replay();
    int age() const;
    int ticksLeft() const;
    void makeRoom(const Target& target);
    bool findRoom();
    void giveWay(const std::vector<Rect>& inTheWay);
    void standAt(Point place);
    void standAsideFromStandby();
    double leftmost() const;
    std::optional<Point> freePlace(const std::vector<Rect>& inTheWay, const std::vector<Rect>& othersInk) const;
    static bool crowds(const Rect& ink, const std::vector<Rect>& othersInk);
    std::vector<Rect> othersInk() const;
    Rect inkBox(Point at) const;
    Rect extentOfInk() const;
    Rect standingInkBox() const;
    static std::vector<Rect> obstacles();
    static std::vector<Rect> obstacles(std::vector<Rect> statusIcons);
    static std::vector<Rect> overhead();
    bool isBlocked(const Rect& resting, const std::vector<Rect>& obstacles) const;
    Rect restingBox(Point at) const;
    Rect extentOfLetters() const;
    void letterAnew();
    Ref<Clip> letter() const;
    const Clip& letters() const;
    void drawSparks(DrawList& list, const DrawState& state) const;

    // A place it may try by its fighter, and what it would take there.
    struct Place {
        Point at;
        Rect ink;      // see `inkBox`
        Rect resting;  // see `restingBox`
    };
    const Place& placeToTry(std::size_t index) const;

    // All that decides whether a word finds room by its fighter.
    struct Surroundings {
        std::vector<Rect> inTheWay;
        std::vector<Rect> othersInk;
        Point home;
        Point reach;  // the leftmost and the rightmost it may stand at
        Point scale;
        bool operator==(const Surroundings&) const = default;
    };

    const Target* target_ = nullptr;  // only compared
    int caughtWord_ = 1;
    std::vector<int> buffRow_;  // the styles of the buffs that it shows as a row of icons, in place of words
    double line_ = 0;           // the height it floats from, once it has found room
    Point home_;                // where its fighter's words start, about which it looks for room
    bool waiting_ = false;      // for room, unseen
    int waited_ = 0;            // ticks
    std::optional<Surroundings> noRoomAmong_;      // where it last looked in vain
    mutable std::vector<Place> places_;            // as far as it has tried them
    mutable std::pair<Point, Point> placesAbout_;  // the home and the scale that they are for
    mutable Ref<Clip> lettering_;
    mutable std::optional<Rect> letteringBox_;  // of `lettering_`
    mutable std::optional<Rect> inkExtent_;     // what `inkBox` places, before it is placed
    mutable std::optional<std::pair<std::array<double, 4>, Rect>> standingInk_;  // by where and how large it stands
};

}  // namespace vm
