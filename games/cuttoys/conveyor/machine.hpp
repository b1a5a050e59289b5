#pragma once

#include "games/common/game.hpp"

namespace games::conveyor {

inline constexpr float belt_height = 0.35f;

/// What moves of the cutting machine.
struct Machine {
    /// Its origin is the middle of the edge.
    Object& blade;
    Object& lamp;
    /// Moves the upper belt and its wheels on by a distance.
    std::function<void(float)> run_belt;
    /// The belt that takes the slices away, along -z.
    Object& lower_belt;
};

Machine add_machine(Object& root);
/// The floor of the sweet factory, and what stands about on it.
void add_factory(Object& root);

}  // namespace games::conveyor
