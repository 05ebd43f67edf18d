#pragma once

#include <span>
#include <string_view>

namespace vm {

// A face, as names of the drawings in heroes/face.svg.
struct Expression {
    std::string_view name;
    std::string_view eyes, brows, mouth, mark = {};
    double tilt = 0;  // of the head in a portrait, in degrees
};

// The thirty of the portraits, in their order.
std::span<const Expression> portraitExpressions();

// One of those, or one that only poses use; null if there is none of that name.
const Expression* findExpression(std::string_view name);

// The face of a fallen hero, and of one who is being hit. Any number gives one.
Expression fallenExpression(int number);
const Expression& struckExpression(int number);

}  // namespace vm
