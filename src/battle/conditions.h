#pragma once

#include "battle/keys.h"

namespace vm {

// A status that strengthens or weakens an element against whoever has it.
struct ElementalCondition {
    Status status;
    Element element;
    double factor;
};

// Of several that meet one hit the last counts, except that chill's strengthening comes on top.
inline constexpr ElementalCondition kElementalConditions[] = {
    {Status::WET, Element::ICE, 1.5},     {Status::WET, Element::THUNDER, 1.5}, {Status::DRY, Element::FIRE, 1.5},
    {Status::DRY, Element::BOMB, 1.5},    {Status::CHILL, Element::ICE, 1.5},   {Status::CHILL, Element::WATER, 1.5},
    {Status::LIGHT, Element::WIND, 1.5},  {Status::HEAVY, Element::EARTH, 1.5}, {Status::TIRED, Element::BIO, 1.5},
    {Status::WEAKEN, Element::DARK, 1.5}, {Status::CURSE, Element::HOLY, 1.5},  {Status::WET, Element::FIRE, 0.5},
    {Status::DRY, Element::THUNDER, 0.5}, {Status::DRY, Element::ICE, 0.5},     {Status::CHILL, Element::BIO, 0.5},
    {Status::LIGHT, Element::EARTH, 0.5}, {Status::HEAVY, Element::WIND, 0.5},
};

}  // namespace vm
