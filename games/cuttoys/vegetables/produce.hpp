#pragma once

#include "games/common/game.hpp"

namespace games::vegetables {

/// A vegetable lying on y = 0, from its shoulder at x = 0 to its tip.
struct Vegetable {
    const char* tag;
    float length;
    int slices;
    /// Its radius along the way, from 0 to 1, before the ends are rounded off.
    Curve girth;
    /// How far its tip bends aside.
    float bend = 0;
    /// Ridges from end to end, and their height as a fraction of the radius.
    int ribs = 0;
    float rib_height = 0;
    /// The depth of the creases that run round it, likewise.
    float wrinkles = 0;
    /// From the way along it, in 0..1, and the angle round it.
    Colour (*skin)(float along, float angle);
    /// Leaves or a stalk, about the middle of the shoulder.
    MeshData (*top)();
    float roughness;
    Colour juice;
    /// Of its chop.
    float pitch = 1;

    /// Where on x the knife parts slice `index` from the one before it.
    float cut_at(int index) const;
};

/// In the order of their cut faces in `art/faces.svg`.
const std::vector<Vegetable>& produce();

/// From the shoulder to the tip, each with real cut faces.
std::vector<MeshData> cut_into_slices(int kind);
MaterialPtr vegetable_material(int kind);
Sprite cut_face(int kind);

}  // namespace games::vegetables
