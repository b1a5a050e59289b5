/*
 * Draws the animal boards as flat outlines in layers. Body pieces together give a board its shape,
 * patches only colour it, and ornaments are raised features that also keep bubbles away. Within
 * each list later entries lie over earlier ones, so ears come before heads and whites before
 * pupils. The head or trunk closes the body list, because the board takes its ground colour from
 * the last piece.
 */
#include "games/presstoys/popit/designs.hpp"

namespace games::popit {
namespace {

using namespace palette;

constexpr Colour pink = rgb(0xFF9DBE), cream = rgb(0xFFF1DC), honey = rgb(0xD9924E);

// Adds the outline and its mirror image, so only the right half of a face is written down.
void add_pair(std::vector<Patch>& patches, const Outline& right_one, Colour colour) {
    patches.insert(patches.end(), {{right_one, colour}, {mirrored(right_one), colour}});
}

// The glint has to follow the dark disc to lie on top of it. For a radius of 0.46 it sits 0.14 to
// the left and 0.16 up, with a radius of 0.15.
void add_eye(Design& design, Vec2 centre, float radius = 0.46f) {
    design.ornaments.insert(
        design.ornaments.end(),
        {{disc(centre, radius), ink}, {disc(centre + Vec2{-0.3f, 0.35f} * radius, radius * 0.32f), white}});
}

void add_eyes(Design& design, Vec2 right_one, float radius = 0.46f) {
    add_eye(design, right_one, radius);
    add_eye(design, {-right_one.x, right_one.y}, radius);
}

// The points are drawn two wide, so half the width is the scale for both directions.
Outline smile(Vec2 centre, float width) {
    return transformed(soft({{-1, 0.35f}, {0, 0.15f}, {1, 0.35f}, {0.6f, -0.45f}, {-0.6f, -0.45f}}, 0.5f),
                       Vec2{width / 2}, centre);
}

Design bear() {
    Design design{.pitch = 1.15f};
    add_pair(design.body, disc({2.9f, 2.8f}, 1.5f), honey.deeper(0.2f));
    design.body.push_back({oval({0, -0.5f}, {4.4f, 3.8f}), honey});
    // A patch adds nothing to the shape, so it may hang over the edge of the body.
    design.patches = {{oval({0, -1.7f}, {2, 1.6f}), cream}};
    design.ornaments = {{oval({0, -1}, {0.6f, 0.42f}), ink}};
    add_eyes(design, {1.7f, 0.2f});
    return design;
}

Design cat() {
    Design design{.pitch = 1.15f};
    // Two corners of each ear, (0.6, 2) and (4.1, 0), are hidden under the head; only the tip at
    // (4.1, 5.1) stands out.
    add_pair(design.body, soft({{0.6f, 2}, {4.1f, 0}, {4.1f, 5.1f}}, 1.2f), coral.lighter(0.25f));
    design.body.push_back({oval({0, -0.8f}, {4.5f, 3.5f}), orange});
    design.patches = {{oval({0, -3.3f}, {3.4f, 2.2f}), cream}};
    design.ornaments = {{soft({{-0.6f, -0.75f}, {0, -1.6f}, {0.6f, -0.75f}}, 0.35f), coral}};
    add_eyes(design, {1.75f, -0.1f});
    return design;
}

Design frog() {
    Design design{.pitch = 1.15f};
    // The bumps for the eyes have the head's colour, so no seam shows where they join.
    add_pair(design.body, disc({2.2f, 2.4f}, 1.55f), mint);
    design.body.push_back({oval({0, -0.7f}, {4.55f, 3.2f}), mint});
    design.patches = {{oval({0, -3.6f}, {4.4f, 2.3f}), rgb(0xC9EE6A)}};
    add_pair(design.ornaments, disc({2.2f, 2.45f}, 0.9f), white);
    // These lie within the whites just added, which lifts the dark discs one layer and their
    // glints two.
    add_eyes(design, {2.15f, 2.4f}, 0.52f);
    design.ornaments.push_back({smile({0, -0.3f}, 2), coral});
    return design;
}

// Seen from the side, so nothing is mirrored and there is a single eye. The tail is made of pieces
// in the trunk's own colour, which hides their overlaps.
Design whale() {
    Design design{.body = {{oval({3.5f, 2.6f}, {1.25f, 0.8f}, 40), sky},
                           {oval({2.2f, 2.9f}, {1.2f, 0.8f}, -40), sky},
                           {oval({2.6f, 0.3f}, {1.3f, 2.7f}, -12), sky},
                           {slab({-0.9f, -0.9f}, {7.3f, 5.8f}, 2.7f), sky}},
                  .patches = {{oval({-1, -4}, {5.2f, 2.3f}), rgb(0xD5F1FF)}},
                  .pitch = 1.1f};
    add_eye(design, {-2.7f, -0.3f});
    return design;
}

Design bunny() {
    // The pitch also sets the size of the bubbles, whose radius is 0.445 of it: 0.49 here against
    // 0.51 for a pitch of 1.15.
    Design design{.pitch = 1.1f};
    add_pair(design.body, oval({1.75f, 2.3f}, {1.2f, 2.35f}, -10), pink);
    design.body.push_back({oval({0, -1.7f}, {3.9f, 2.85f}), rgb(0xD9C6FF)});
    design.ornaments = {{oval({0, -2.1f}, {0.42f, 0.32f}), coral}};
    add_eyes(design, {1.5f, -1.2f}, 0.42f);
    return design;
}

Design owl() {
    Design design{.pitch = 1.15f};
    add_pair(design.body, soft({{1, 3}, {3.7f, 0.5f}, {3.9f, 5.1f}}, 1.1f), violet.deeper(0.15f));
    design.body.push_back({slab({0, -0.5f}, {7.8f, 8}, 3.3f), violet});
    design.patches = {{oval({0, -2.9f}, {2.7f, 2.5f}), rgb(0xFFD9A8)}};
    add_pair(design.ornaments, disc({1.4f, 1.5f}, 1.1f), white);
    // The pupils sit a little nearer the middle than their whites, at 1.3 against 1.4.
    add_eyes(design, {1.3f, 1.45f}, 0.58f);
    design.ornaments.push_back({soft({{-0.55f, 0.7f}, {0, -0.4f}, {0.55f, 0.7f}}, 0.3f), orange});
    return design;
}

Design chick() {
    Design design{.pitch = 1.15f};
    add_pair(design.body, oval({3.5f, -1}, {0.95f, 1.7f}, 25), rgb(0xFFB530));
    // The crest goes in before the body, which covers its lower part.
    design.body.insert(design.body.end(),
                       {{disc({0, 3.7f}, 0.85f), coral}, {oval({0, -0.5f}, {3.7f, 3.95f}), sun}});
    design.ornaments = {{soft({{-0.8f, 0.3f}, {0, -0.35f}, {0.8f, 0.3f}, {0, 0.85f}}, 0.3f), orange}};
    add_eyes(design, {1.45f, 1.1f}, 0.42f);
    return design;
}

}  // namespace

std::vector<Design> animal_designs() {
    // Faces keep their features together: the heads grow below them, or the ears do.
    return {stretching(frog(), 0.35f, 1, -1),    stretching(bear(), 0.2f, 1, 1.2f),
            stretching(cat(), 0.25f, 1, 1.5f),   stretching(whale(), 0.15f, 3, -1),
            stretching(bunny(), 0.15f, 2, 1.8f), lengthening(owl(), 4),
            stretching(chick(), 0.1f, 3)};
}

}  // namespace games::popit
