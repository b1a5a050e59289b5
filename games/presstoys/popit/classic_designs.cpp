/*
 * Describes the fourteen boards of the first game as data: outlines that overlap and melt into one
 * body, their colours, and how far each may grow on a tall screen. Helpers build the shapes that
 * need more than an outline and stripes, and one list gathers them all. Nothing is laid out here,
 * since a Board works out bubbles and picture from the finished Design.
 */
#include "games/presstoys/popit/designs.hpp"

namespace games::popit {
namespace {

using namespace palette;

constexpr Colour leaf_green = rgb(0x2FA860), pink = rgb(0xFF8FC0), teal = rgb(0x2FD0C8), lime = rgb(0xA6E04A),
                 blue = rgb(0x5B8CFA), cream = rgb(0xFFF3DC);
// The flower counts on there being six: it turns 60 degrees for each colour, so fewer would leave
// a gap and more would lay one petal on another.
const std::vector<Colour> spectrum{coral, orange, sun, mint, sky, violet};

// The pieces get no colour of their own, because the stripes take the place of the body's.
Design striped(std::vector<Outline> pieces, std::vector<Colour> stripes, float pitch = 1.3f) {
    Design design{.stripes = std::move(stripes), .pitch = pitch};
    for (Outline& piece : pieces) design.body.push_back({std::move(piece)});
    return design;
}

Design flower() {
    Design design{.pitch = 1.2f};
    // The angle steps before it is used, so the petals sit at 60, 120 and on to 360. Neighbouring
    // centres are 2.75 apart, less than two radii of 1.72, so the petals overlap.
    for (float angle = 0; const Colour colour : spectrum)
        design.body.push_back({disc(direction_at(angle += 60) * 2.75f, 1.72f), colour});
    // Comes last to cover the inner ends of the petals, which reach within 1.03 of the middle.
    design.body.push_back({disc({}, 2.05f), cream});
    // On a tall screen it stands on a stem, with a leaf either side.
    design.stem = [](float length) {
        // The top is tucked under the petals, so that no gap shows at the joint. For a length of 5
        // the foot is at -9.6, and the slab is 6.6 tall about y = -6.3.
        const float top = -3, foot = -4.6f - length;
        const Outline leaf = oval({1.9f, -5.2f - length * 0.4f}, {2.2f, 1.15f}, 30);
        std::vector<Patch> stem{{slab({0, (top + foot) / 2}, {1.9f, top - foot}, 0.95f), leaf_green}};
        // At a length of 3.8 the leaves end near y = -8.2, just above the foot at -8.4; on a much
        // shorter stem they would hang below it.
        if (length > 3.8f) stem.insert(stem.end(), {{leaf, leaf_green}, {mirrored(leaf), leaf_green}});
        return stem;
    };
    return design;
}

Design star() {
    Design design = striped({soft(transformed(star_outline(5, 5.3f, 3.05f), {1, 1}, {0, -0.4f}), 1.2f)},
                            {sun, rgb(0xFFC030), rgb(0xFFAB30), orange, rgb(0xFF7648), coral}, 1.15f);
    design.most_added_rows = 0;
    // On a tall screen it becomes a wand.
    design.stem = [](float length) {
        const float top = -2.5f, foot = -4.6f - length;
        // The knob is 2.4 across on a handle of 1.85, and reaches 0.25 below the foot.
        return std::vector<Patch>{{slab({0, (top + foot) / 2}, {1.85f, top - foot}, 0.92f), violet},
                                  {disc({0, foot + 0.95f}, 1.2f), pink}};
    };
    return design;
}

Design butterfly() {
    const Outline upper = oval({2.3f, 1.7f}, {2.6f, 1.95f}, 52), lower = oval({1.95f, -2}, {2.2f, 1.7f}, -52);
    // The lower wings come first so that the upper ones cover them, and the slab last to cover the
    // inner edges of all four.
    return {.body = {{lower, sky},
                     {mirrored(lower), sky},
                     {upper, violet},
                     {mirrored(upper), violet},
                     {slab({}, {1.3f, 6}, 0.65f), pink}},
            .pitch = 1.15f};
}

Design rocket() {
    const Outline fin = soft({{1, 0}, {1, -3.2f}, {4.2f, -4.7f}, {3.9f, -1.4f}}, 0.9f);
    // Listed after the fins, the hull covers their inner edges at x = 1. The upper patch is wider
    // than the hull, to colour its whole width; the lower one reaches only 2.4 either side and so
    // stays off the fins.
    const Outline hull = soft({{0, 5.2f}, {-2.7f, 2}, {-2.5f, -4}, {2.5f, -4}, {2.7f, 2}}, 1.5f);
    return {.body = {{fin, coral}, {mirrored(fin), coral}, {hull, sky}},
            .patches = {{slab({0, 3.7f}, {6, 3}, 0.1f), coral}, {slab({0, -3.35f}, {4.8f, 1.6f}, 0.1f), sun}},
            .ornaments = {{disc({0, 1}, 0.8f), white}, {disc({0, 1}, 0.56f), blue}},
            .pitch = 1.15f};
}

}  // namespace

// A shape's number is its place here, and settings such as poop13 go by that number, so a new
// shape put anywhere but at the end renumbers those after it. Designs without a wrapper keep the
// default of up to four added rows at the middle.
std::vector<Design> classic_designs() {
    return {
        striped({slab({}, {8.8f, 8.8f}, 1)}, spectrum),
        striped({disc({}, 4.5f)}, {violet, blue, sky, teal, mint, lime}),
        stretching(striped({soft({{0, -4.9f}, {4.1f, 0.3f}, {0, 2}, {-4.1f, 0.3f}}), disc({-2, 1.7f}, 2.5f),
                            disc({2, 1.7f}, 2.5f)},
                           {rgb(0xFF3D66), coral, rgb(0xFF6F96), pink, rgb(0xFFB3D1), rgb(0xFFD0E0)}, 1.2f),
                   0.25f, 1),
        star(),
        striped({soft(polygon_outline(6, 4.75f))}, {sun, lime, mint, teal, sky, blue}, 1.2f),
        lengthening(flower(), 0),
        stretching(butterfly(), 0.3f, 1),
        stretching(
            striped({slab({0, -1.4f}, {9, 3.8f}, 1.9f), disc({-1.4f, 1.2f}, 2.3f), disc({1.8f, 0.6f}, 2)},
                    {white, rgb(0xD3EEFF), rgb(0x9FDAFF), sky, blue}, 1.15f),
            0.15f, 2, -1.4f),
        stretching(striped({soft({{0, 5.3f}, {-5.3f, -4}, {5.3f, -4}}, 1.7f)},
                           {violet, pink, coral, orange, sun, lime}, 1.2f),
                   0.4f),
        lengthening(
            striped({soft({{-2.7f, 3.9f}, {-4.8f, 1.2f}, {0, -4.9f}, {4.8f, 1.2f}, {2.7f, 3.9f}}, 0.8f)},
                    {rgb(0xB5F1F4), rgb(0x6FE0E6), teal, sky, blue, violet}, 1.2f),
            2, 2.5f),
        lengthening(
            striped({disc({0, -1}, 3.5f), soft({{0, 5.2f}, {-3.2f, 0.3f}, {0, -2}, {3.2f, 0.3f}}, 0.9f)},
                    {rgb(0xB9EBFF), rgb(0x7AD3FF), sky, rgb(0x3A98F5), blue, violet}, 1.2f),
            3, -1),
        rocket(),
        striped({slab({-0.7f, -0.7f}, {7, 7}, 0.8f), disc({-0.7f, 3.3f}, 1.25f), disc({3.3f, -0.7f}, 1.25f)},
                {mint, sun, orange, coral, violet, sky}, 1.2f),
        striped({soft({{-4.6f, 3.4f},
                       {-3.7f, -3.7f},
                       {3.7f, -3.7f},
                       {4.6f, 3.4f},
                       {2, 0.9f},
                       {0, 4.9f},
                       {-2, 0.9f}},
                      1),
                 disc({0, 3.4f}, 1.05f), disc({-3.5f, 2.4f}, 1.05f), disc({3.5f, 2.4f}, 1.05f)},
                {sun, sun, rgb(0xFFC030), orange, coral, violet}, 1.15f),
    };
}

}  // namespace games::popit
