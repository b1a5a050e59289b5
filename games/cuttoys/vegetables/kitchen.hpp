#pragma once

#include "games/common/game.hpp"

namespace games::vegetables {

/// Its top is at y = 0, and it has two children.
Object& add_board(Object& root);
/// Its origin is on the edge, which runs along z.
Object& add_knife(Object& root);
/// The table, and what lies about on it.
void add_table(Object& root);

/// Finished slices hop into it, and lie there until later ones cover them.
class SaladBowl : public Behaviour {
public:
    Event<> slice_landed;

    /// Takes a likeness of the slice, which stays where it is for `delay` seconds.
    void take(const Object& slice, float delay);

private:
    int taken_ = 0;
};

SaladBowl& add_salad_bowl(Object& root);

}  // namespace games::vegetables
