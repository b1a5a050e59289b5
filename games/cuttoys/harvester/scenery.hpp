#pragma once

#include "games/common/scatter.hpp"

/// The country round the yards: ground, trees, hedges and water. Each stands on y = 0 at the origin
/// unless its points say otherwise.
namespace games::harvester {

MeshData round_tree(Colour leaves);
MeshData fir(Colour needles);
/// A round bush, dotted with flowers.
MeshData bush(Colour leaves, Colour flowers);
/// A clipped hedge along the ground from one point to another.
MeshData hedge(Vec2 from, Vec2 to, float height, Colour leaves);
/// The ridges of a ploughed field of another crop, seen from afar, running along z.
MeshData crop_rows(Rect area, float row_gap, Colour crop);

/// A pond's water, and the pebbles and lily pads round and on it.
MeshData pond_water(Vec2 size);
MeshData pond_edge(Vec2 size);

/// A field of other colour laid into the grass.
struct Patch {
    Rect area;
    Colour colour;
};

/// Grass over the area of x and z, its colour drifting softly from place to place, with the patches laid in.
MeshData meadow(Rect area, Colour grass, const std::vector<Patch>& patches);

}  // namespace games::harvester
