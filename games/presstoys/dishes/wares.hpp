#pragma once

#include "games/presstoys/dishes/vessel.hpp"

namespace games::dishes {

struct Ware {
    std::string name;
    VesselDef shape;
    /// Of the chips that fly from it.
    Colour colour;
    /// Of its crash.
    float pitch = 1;
    /// A flat thing is thrown, and shown on a shelf, tipped up by this much.
    float tilt = 0;
};

/// In the order of their glazes in `art/glazes.svg`, and of their labels in `art/labels.svg`.
std::vector<Ware> crockery();
std::vector<Ware> bottles();

}  // namespace games::dishes
