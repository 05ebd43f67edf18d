// Lirien's close-up: she is dressed after her equipment, and her pendant swings when it is poked.
#include <algorithm>
#include <cmath>

#include "art/effect_sprites.h"
#include "battle/players.h"
#include "clips/heroes/outfit.h"
#include "clips/skills/spell_look.h"
#include "clips/spell_mc.h"
#include "items/equips.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kModestRobe = 23, kRareRobe = 25;
constexpr int kPokesForMedal = 10, kSwingFrames = 23;
// The first frame is included and the last is not, so the pendant shows on frames 30 to 129.
constexpr int kFirstStillFrame = 30, kLastStillFrame = 130;
constexpr Point kPendantPlace{500, 372};

// The modest robe overrides everything else. The random draw is made only once the nest is
// defeated, and then one time in a hundred replaces the robe she actually wears.
int robeLook() {
    if (!Options::titties) return kModestRobe;
    if (Flags::NEST_DEFEATED.quantity != 0 && looksRandom().real() < 0.01) return kRareRobe;
    return Players::P2equips[kArmorLook];
}

// The close-up has five hairdos, and picks the one most like her hat.
int hatLook() {
    using namespace Equips;
    // The order of the groups matters, as a group's position becomes the hairdo number.
    const std::vector<const Equip*> groups[] = {
        {&cowhorns, &ninjachopsticks},
        {&orangebauble, &darkbauble, &robotears},
        {&nursehat, &flowerbobble, &iceshards, &rubberduck},
        {&popehat, &leafclip, &drillbits, &royalcrown, &spiderbobble, &hollyhairpin},
    };
    const auto worn = std::ranges::find_if(
        groups, [](const auto& hats) { return std::ranges::count(hats, Players::player2->hat.get()) > 0; });
    // A leafclip is in the group at index 3 and gives 4. A hat in no group, or no hat at all,
    // leaves the search at the end and gives 5.
    return 1 + static_cast<int>(worn - std::begin(groups));
}

// Takes its timing from the parent's current frame, so it has to be a child of the close-up clip.
class Pendant : public Clip {
public:
    Pendant() : Clip(findSprite("pendant")) {
        name = "pendant";
        setPosition(kPendantPlace.x, kPendantPlace.y);
        visible = false;
        onEnterFrame([this] {
            const int frame = parent()->currentFrame();
            visible = frame >= kFirstStillFrame && frame < kLastStillFrame;
        });
        if (Options::titties) on(Event::Click, [this] { poke(); });
    }

private:
    // Each poke counts at once, but the medal is checked only when a swing runs to its end. The
    // old swing is cancelled first, or two animations would both write the rotation.
    void poke() {
        Global::playSound("boing3");
        ++Global::bounce;
        swing.cancel();
        swing = animate(kSwingFrames, [this](double share) {
            // The swing fades out over about two and a half oscillations: the factor is 40 at the
            // start, 20 halfway and 0 at the end, so the pendant comes to rest upright.
            rotation = 40 * (1 - share) * std::sin(16 * share);
            if (share >= 1 && Global::bounce >= kPokesForMedal) Medals::unlock(Medals::pervert);
        });
    }

    Task swing;
};

class KyunLook : public SpellLook {
public:
    explicit KyunLook(SpellMC& spell) : SpellLook(spell) {
        // Looked up once and reused, because a second call could draw a different robe and leave
        // armor and outfit at odds.
        const std::string robe = std::to_string(robeLook());
        view.scene.variables["armor"] = robe;
        view.scene.variables["outfit"] = "skin" + robe;
        view.scene.variables["hat"] = std::to_string(hatLook());
        clip.add<Pendant>();
    }
};

const ClipDresser kKyunDresser{"Kyun", [](TargetMC& clip) -> std::unique_ptr<ClipLook> {
                                   return std::make_unique<KyunLook>(clipAs<SpellMC>(clip));
                               }};

}  // namespace
}  // namespace vm
