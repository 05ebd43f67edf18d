#pragma once

#include <string_view>

namespace vm {

// Maps the share of a movement's time (0 to 1) to the share of its way.
using Easing = double (*)(double);

namespace Ease {

double linear(double t);
double in(double t);  // quadratic, like the next two
double out(double t);
double inOut(double t);
double strongIn(double t);  // quintic, like the next two
double strongOut(double t);
double strongInOut(double t);
double sine(double t);
double backIn(double t);   // draws back before it starts
double backOut(double t);  // overshoots and settles
double bounce(double t);
double elastic(double t);
double hold(double t);  // stays, then jumps at the end

// The easing with this name, for content files; null if there is none.
Easing named(std::string_view name);

}  // namespace Ease
}  // namespace vm
