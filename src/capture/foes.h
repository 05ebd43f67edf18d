#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vm {

class Foe;
class Target;

// The bestiary.
namespace Foes {

// Every foe class in bestiary order, built or not.
extern const std::vector<std::string_view> FOES;
// The scanned classes as a save holds them: "foes::SlimeLava".
inline std::vector<std::string> scannedFoes;

void scan(Foe& foe, bool showNumber = true);
bool isScanned(const Target* fighter);
bool isScanned2(std::string_view foeClass);
bool isCaught(const Target* fighter);
bool isCaught2(std::string_view foeClass);
// The living hydras of the wave, the paper one aside.
int hydraCount();

}  // namespace Foes
}  // namespace vm
