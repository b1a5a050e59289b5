#pragma once

#include "games/common/game.hpp"

namespace games::popit {

struct Patch {
    Outline outline;
    Colour colour;
};

/// A board as it is drawn, within 9 by 9 units about the origin.
struct Design {
    /// These melt together into the board; later ones cover earlier ones.
    std::vector<Patch> body;
    /// When given, the rows of bubbles take these colours from the top, in place of the body's.
    std::vector<Colour> stripes;
    /// Painted on.
    std::vector<Patch> patches;
    /// Raised and glossy, such as eyes; no bubble goes there.
    std::vector<Patch> ornaments;
    /// From one bubble to the next.
    float pitch = 1.3f;
    /// On a tall screen the board grows longer by repeating the row nearest this height,
    /// by at most this many rows: none where that would spoil its picture.
    float waist = 0;
    int most_added_rows = 4;
    /// What the rows leave of a tall screen, a board may take by standing taller, by at most this
    /// share of its height: for shapes that keep their picture only when they grow as a whole.
    float most_stretch = 0;
    /// Or it grows pieces below itself to fill that length, such as a flower's stem; they lie beneath
    /// the body and reach from its foot, at y = -4, to `length` below the canvas.
    std::function<std::vector<Patch>(float length)> stem;
};

std::vector<Design> classic_designs();
std::vector<Design> treat_designs();
std::vector<Design> animal_designs();

/// The design, lengthened on a tall screen by at most `rows`, at `waist`.
inline Design lengthening(Design design, int rows, float waist = 0) {
    design.most_added_rows = rows;
    design.waist = waist;
    return design;
}

/// The design, standing up to `share` taller on a tall screen once its `rows` are added.
inline Design stretching(Design design, float share, int rows = 0, float waist = 0) {
    design.most_stretch = share;
    return lengthening(std::move(design), rows, waist);
}

inline Outline oval(Vec2 centre, Vec2 radii, float degrees = 0) {
    return transformed(circle_outline(1, 36), radii, centre, degrees);
}
inline Outline disc(Vec2 centre, float radius) {
    return oval(centre, Vec2{radius});
}
inline Outline slab(Vec2 centre, Vec2 size, float radius, float degrees = 0) {
    return transformed(rounded_outline(size, radius, 6), {1, 1}, centre, degrees);
}
inline Outline soft(const Outline& corners, float radius = 1) {
    return round_corners(corners, radius);
}
inline Outline mirrored(const Outline& outline) {
    return anticlockwise(transformed(outline, {-1, 1}));
}

}  // namespace games::popit
