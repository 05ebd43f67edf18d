#pragma once

#include <array>
#include <string_view>

// Saves made before the story was kept by name hold story flags ("eventData"), spoken banter ("textFlags") and
// people's progress ("npcFlags") as lists by place. These are the names of those places, for reading such saves.
namespace vm::OldSaves {

extern const std::array<std::string_view, 111> kFlags;
extern const std::array<std::string_view, 135> kBanterLists;
extern const std::array<std::string_view, 301> kPeople;

}  // namespace vm::OldSaves
