#pragma once

// The Mossgrown temple's flower terrace: which of its nine stands hold a flower for each code carved beside it, and
// the chest that each code brings down.

#include <array>

namespace vm::MapData {

struct FlowerCode {
    int chest;
    std::array<bool, 9> flowers;  // stand 0 first
};

constexpr int kFirstFlowerStand = 121;  // the switch of stand 0; the others follow it
constexpr std::array<FlowerCode, 5> kFlowerCodes{{
    {6, {1, 1, 1, 1, 0, 1, 1, 0, 1}},
    {2, {1, 0, 0, 1, 1, 0, 1, 1, 1}},
    {3, {0, 0, 1, 1, 1, 1, 0, 0, 1}},
    {4, {0, 1, 0, 1, 1, 1, 1, 0, 1}},
    {5, {0, 0, 1, 0, 1, 0, 1, 0, 1}},
}};

}  // namespace vm::MapData
