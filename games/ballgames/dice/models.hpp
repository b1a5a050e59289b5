#pragma once

#include "games/common/game.hpp"

namespace games::dice {

/// A kind of die, centred on the origin.
struct DieModel {
    struct Face {
        int value;
        Vec3 normal;
    };

    std::vector<Face> faces;
    /// The cosine of half the angle between neighbouring faces: only one can point up more than this.
    float uppermost_cosine;
    Shape shape;
    /// Of its centre above the floor, lying on a face.
    float resting_height;
    /// Adds what is seen of the die with this number among its fellows.
    std::function<void(Object& die, int index)> dress;
};

DieModel six_sided_die();
DieModel eight_sided_gem();

}  // namespace games::dice
