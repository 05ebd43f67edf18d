#pragma once

#include <string>

#include "runtime/text_field.h"

namespace vm {

// A text field that reveals a line one character a frame, or all at once with fast text.
class Typewriter : public TextField {
public:
    Typewriter(const Rect& box, const TextStyle& textStyle);

    int count = 0;      // characters shown so far, in 16-bit units
    bool done = false;  // the whole line is shown

    // Starts a line.
    void typeOut(std::string fullText);

    // Shows the rest of the line now.
    void skip();

    // Empties the field.
    void reset();

private:
    void step();

    bool typing_ = false;
};

// Jolts a dialogue box up and down about its resting height, to say that it is waiting to be read.
void shakeForAttention(Clip& box, double restY);

}  // namespace vm
