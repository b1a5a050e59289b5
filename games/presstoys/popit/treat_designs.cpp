/*
 * Describes six treats as flat coloured outlines, for the boards to be made from. Each function
 * returns a Design with the parts of its body, the pitch of its pops and, for some, patches or
 * ornaments. treat_designs gathers them in a fixed order and passes each through lengthening or,
 * for the watermelon, stretching.
 */
#include "games/presstoys/popit/designs.hpp"

namespace games::popit {
namespace {

using namespace palette;

constexpr Colour pink = rgb(0xFF8FB8), cream = rgb(0xFFF1D6), wafer = rgb(0xF5B566), cocoa = rgb(0xA5603C),
                 leaf = rgb(0x3CC46A), berry = rgb(0xFF3D5E);

Design ice_cream() {
    // The two lower scoops stand 1.85 either side of the middle with a radius of 2, so they
    // overlap by 0.3 where they meet.
    return {.body = {{soft({{-3, 0}, {0, -5.5f}, {3, 0}}, 1.2f), wafer},
                     {disc({0, 2.4f}, 2.15f), cream},
                     {disc({-1.85f, 0.7f}, 2), pink},
                     {disc({1.85f, 0.7f}, 2), rgb(0x7FE3B8)}},
            .ornaments = {{disc({0, 3.55f}, 0.55f), berry}},
            .pitch = 1.1f};
}

Design cupcake() {
    return {.body = {{soft({{-3.7f, 0}, {-2.8f, -4.5f}, {2.8f, -4.5f}, {3.7f, 0}}, 0.7f), sky},
                     {slab({0, 0.1f}, {8.6f, 2.5f}, 1.25f), pink},
                     {slab({0, 1.9f}, {6.4f, 2.2f}, 1.1f), rgb(0xFFB9D3)},
                     {disc({0, 3.4f}, 1.2f), berry}},
            .pitch = 1.15f};
}

Design watermelon() {
    // A wedge with its tip at (0, 5) and an arc around that tip, even about -90 degrees. The 62
    // degrees in steps of 7.75 give nine points; 7.75 is exact in binary, so the sum lands on -59
    // and the last point is kept. A step that rounds could lose it and make the slice lopsided.
    const auto slice = [](float radius) {
        Outline wedge{{0, 5}};
        for (float angle = -121; angle <= -59; angle += 7.75f)
            wedge.push_back(Vec2{0, 5} + direction_at(angle) * radius);
        return soft(wedge, 1.3f);
    };
    // The patches are discs around the wedge's tip, so their edges run parallel to the rind. Coral
    // follows cream and is 0.4 smaller, which leaves a thin pale ring.
    return {.body = {{slice(9.3f), leaf}},
            .patches = {{disc({0, 5}, 8.2f), cream}, {disc({0, 5}, 7.8f), coral}},
            .pitch = 1.15f};
}

Design strawberry() {
    Design design{
        .body = {{soft({{0, -5.4f}, {5, 1.2f}, {2.6f, 3.4f}, {-2.6f, 3.4f}, {-5, 1.2f}}, 2.4f), berry}},
        .pitch = 1.15f};
    // Three leaves fan out from the middle: the outer two sit 1.6 to the side, 0.3 lower and
    // turned 15 degrees opposite ways.
    for (const float side : {-1.0f, 0.0f, 1.0f})
        design.body.push_back(
            {oval({side * 1.6f, 3.35f - std::abs(side) * 0.3f}, {1.6f, 0.95f}, side * 15), leaf});
    design.body.push_back({slab({0, 3.9f}, {1.3f, 1.4f}, 0.6f), leaf});
    return design;
}

Design pineapple() {
    // Drawn once and mirrored for the other side, so the crown stays symmetrical when the leaf is
    // changed.
    const Outline side_leaf = oval({1.5f, 2.9f}, {1.8f, 0.85f}, 42);
    return {.body = {{side_leaf, leaf},
                     {mirrored(side_leaf), leaf},
                     {oval({0, 3.1f}, {0.95f, 1.5f}), mint},
                     {slab({0, -1.2f}, {6.6f, 6.6f}, 2.6f), sun}},
            .patches = {{slab({0, -3.9f}, {8, 2.4f}, 0.1f), rgb(0xFFB530)}},
            .pitch = 1.15f};
}

Design lolly() {
    // The two pink slabs overlap between heights -0.8 and 1.7 and read as one shape, with a nearly
    // square foot and a round top.
    return {
        .body = {{slab({0, -3.2f}, {1.8f, 2.8f}, 0.85f), wafer},
                 {slab({0, -0.4f}, {6, 4.2f}, 0.7f), pink},
                 {slab({0, 1.9f}, {6, 5.4f}, 2.6f), pink}},
        .patches = {{slab({0, 3.6f}, {7, 2.8f}, 0.1f), cocoa}, {slab({0, 1.05f}, {7, 2.3f}, 0.1f), cream}},
        .pitch = 1.15f};
}

}  // namespace

std::vector<Design> treat_designs() {
    return {lengthening(cupcake(), 3),          lengthening(ice_cream(), 3, -2.2f),
            stretching(watermelon(), 0.25f, 2), lengthening(strawberry(), 4),
            lengthening(pineapple(), 4),        lengthening(lolly(), 4)};
}

}  // namespace games::popit
