/*
 * Models fifteen toys in code by joining simple solids, and hands them out as a list of named
 * meshes. A part gets its own colour before it is appended, because paint, move and deform act on
 * the whole mesh they are called on. At the end, toys() enlarges every model and returns them in
 * an order that the scene relies on. The scene scales them once more to suit the screen, then
 * takes both the drawn mesh and the collision hull from the same model, so a change of shape here
 * also changes how a toy collides.
 */
#include "games/boardpuzzles/pairpile/toys.hpp"

namespace games::pairpile {
namespace {

using namespace solids;

/// The models are drawn about 1.2 across, and shown larger.
constexpr float toy_scale = 1.55f;
const Colour ink = rgb(0x2B2D52), cream = rgb(0xFFF3DC), white = rgb(0xFFFFFF);

// The position is the midpoint between the eyes, and each eye moves half of the gap along x: a gap
// of 0.26 puts them at -0.13 and 0.13. The single paint after the append colours both.
MeshData eyes(float apart, float radius, Vec3 at) {
    MeshData pair = sphere(radius, 12).move(at + Vec3{-apart / 2, 0, 0});
    return pair.append(sphere(radius, 12).move(at + Vec3{apart / 2, 0, 0})).paint(ink);
}

MeshData duck() {
    MeshData toy = sphere(0.5f).scale({1, 0.75f, 1.25f}).paint(palette::sun);
    toy.append(sphere(0.32f).move({0, 0.48f, -0.3f}).paint(palette::sun));
    toy.append(sphere(0.14f, 16).scale({1.2f, 0.5f, 1.4f}).move({0, 0.44f, -0.62f}).paint(palette::orange));
    // The turn comes after the move, so it swings the tail about the middle of the body as well as
    // tilting it.
    toy.append(sphere(0.2f, 16)
                   .scale({0.5f, 0.7f, 1.2f})
                   .move({0, 0.22f, 0.55f})
                   .turn(Vec3{-25, 0, 0})
                   .paint(palette::sun));
    toy.append(eyes(0.26f, 0.05f, {0, 0.56f, -0.55f}));
    return toy.move({0, 0.1f, 0});
}

MeshData beach_ball() {
    MeshData ball = sphere(0.55f, 40);
    const Colour stripes[] = {palette::coral, white, palette::sky, white, palette::sun, white};
    ball.paint([&](const Vertex& vertex) {
        // The angle becomes a share of a full turn from 0 to 1, and six times that picks the
        // stripe. At exactly 1 the index would be 6, past the end of the array, and the remainder
        // brings it back to 0. Beyond 0.5 of the 0.55 radius the stripes give way to white caps.
        const float around = std::atan2(vertex.position.z, vertex.position.x) / tau + 0.5f;
        return std::abs(vertex.position.y) > 0.5f ? white : stripes[static_cast<int>(around * 6) % 6];
    });
    return ball;
}

MeshData dice() {
    MeshData cube = rounded_box(Vec3{0.95f}, 0.2f).paint(white);
    // Half of the 0.95 edge, so each pip is centred on the surface and half sunk into the cube.
    const float face = 0.475f, inset = 0.24f;
    const auto pip = [&](Vec3 at) { cube.append(sphere(0.09f, 12).scale({1, 1, 0.4f}).move(at).paint(ink)); };
    pip({0, 0, -face});
    // Each pass puts one pip on the +z face and one on the -x face, so the two passes leave a
    // diagonal pair on both.
    for (const float side : {-1.0f, 1.0f}) {
        pip({side * inset, side * inset, face});
        pip({-face, side * inset, -side * inset});
    }
    // These four corners and the centre pip after them make a five.
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}})
        pip({corner.x * inset, face, corner.y * inset});
    pip({0, face, 0});
    return cube;
}

MeshData rocket() {
    MeshData toy =
        lathe(
            {{0.001f, -0.55f}, {0.26f, -0.5f}, {0.32f, -0.2f}, {0.3f, 0.2f}, {0.18f, 0.45f}, {0.001f, 0.62f}})
            .paint([](const Vertex& v) { return v.position.y > 0.28f ? palette::coral : white; });
    toy.append(cylinder(0.12f, 0.06f).turn(Vec3{90, 0, 0}).move({0, 0.1f, -0.31f}).paint(palette::sky));
    // Each fin is moved out from the axis first and turned about it afterwards, which spaces the
    // three evenly round the body. Turned first, they would all be moved to the same side.
    for (const float turn : {0.0f, 120.0f, 240.0f}) {
        toy.append(extrude({{0, 0}, {0.32f, -0.2f}, {0.3f, 0.18f}, {0, 0.3f}},
                           {.depth = 0.06f, .bevel = 0.02f, .bevel_steps = 2})
                       .move({0.24f, -0.35f, 0})
                       .turn(Vec3{0, turn, 0})
                       .paint(palette::coral));
    }
    return toy.turn(Vec3{0, 0, 70});
}

MeshData car() {
    MeshData toy = rounded_box({1.2f, 0.38f, 0.7f}, 0.15f).move({0, 0.05f, 0}).paint(palette::sky);
    toy.append(
        rounded_box({0.62f, 0.34f, 0.62f}, 0.14f).move({-0.05f, 0.36f, 0}).paint(palette::sky.lighter(0.2f)));
    // The window band is 0.64 wide against the cabin's 0.62, so it stands out by 0.01 all round.
    // It is also lower, from 0.27 to 0.49 within the cabin's 0.19 to 0.53, which leaves the roof
    // and the sill in the body's blue.
    toy.append(rounded_box({0.64f, 0.22f, 0.64f}, 0.08f).move({-0.05f, 0.38f, 0}).paint(rgb(0xCFEFFF)));
    for (const float x : {-0.38f, 0.38f}) {
        for (const float z : {-0.36f, 0.36f})
            toy.append(cylinder(0.17f, 0.14f, 0.04f).turn(Vec3{90, 0, 0}).move({x, -0.14f, z}).paint(ink));
    }
    toy.append(sphere(0.06f, 10).move({0.6f, 0.1f, -0.22f}).paint(palette::sun));
    toy.append(sphere(0.06f, 10).move({0.6f, 0.1f, 0.22f}).paint(palette::sun));
    return toy;
}

MeshData bear() {
    const Colour fur = rgb(0xC8864E);
    MeshData toy = sphere(0.45f).scale({1, 0.92f, 0.9f}).paint(fur);
    for (const float side : {-1.0f, 1.0f})
        toy.append(sphere(0.17f, 16).scale({1, 1, 0.6f}).move({side * 0.33f, 0.34f, 0}).paint(fur));
    // The face is built up in layers along -z: the head reaches 0.405, the muzzle 0.49 and the
    // nose 0.55, so each shows in front of the one behind.
    toy.append(sphere(0.2f, 16).scale({1.1f, 0.8f, 0.8f}).move({0, -0.1f, -0.33f}).paint(rgb(0xF2D2A8)));
    toy.append(sphere(0.07f, 12).scale({1.3f, 0.9f, 1}).move({0, -0.04f, -0.48f}).paint(ink));
    toy.append(eyes(0.3f, 0.055f, {0, 0.1f, -0.38f}));
    return toy;
}

MeshData star() {
    return extrude(star_outline(5, 0.62f, 0.3f), {.depth = 0.3f, .bevel = 0.1f}).paint(palette::sun);
}

MeshData gift() {
    MeshData toy = rounded_box({0.85f, 0.7f, 0.85f}, 0.08f).paint(palette::violet);
    // Both ribbons are slightly larger than the box, 0.88 against 0.85 and 0.72 against 0.7, so
    // they show on its surface instead of being hidden inside it.
    toy.append(rounded_box({0.88f, 0.72f, 0.16f}, 0.05f).paint(palette::sun));
    toy.append(rounded_box({0.16f, 0.72f, 0.88f}, 0.05f).paint(palette::sun));
    for (const float side : {-1.0f, 1.0f})
        toy.append(torus(0.14f, 0.05f, 20, 8)
                       .scale({1, 1, 0.7f})
                       .turn(Vec3{0, 0, side * 35})
                       .move({side * 0.13f, 0.47f, 0})
                       .paint(palette::sun));
    return toy.move({0, -0.05f, 0});
}

MeshData donut() {
    MeshData toy = torus(0.36f, 0.2f).paint(rgb(0xE8B070));
    // Squashes the lower half of the icing almost flat, so that it coats only the top of the
    // dough: a point at -0.2 ends up at 0. Without this the slightly larger ring would cover the
    // whole donut.
    MeshData icing = torus(0.36f, 0.205f).deform([](Vec3 p) {
        return p.y < 0 ? Vec3{p.x, p.y * 0.1f + 0.02f, p.z} : p;
    });
    toy.append(icing.scale({1.02f, 1.05f, 1.02f}).paint(palette::coral.lighter(0.35f)));
    const Colour sprinkles[] = {palette::sky, palette::sun, palette::mint, white};
    for (int i = 0; i < 14; ++i) {
        // The radius runs through 0.25, 0.35 and 0.45 as i % 3 goes 0, 1, 2, which scatters the
        // sprinkles on both sides of the ring's centre line at 0.36.
        const float angle = static_cast<float>(i) * 137.5f,
                    radius = 0.25f + 0.2f * static_cast<float>(i % 3) / 2;
        toy.append(capsule(0.025f, 0.1f, 6)
                       .turn(Vec3{90, angle, 0})
                       .move({radius * std::cos(angle), 0.19f, radius * std::sin(angle)})
                       .paint(sprinkles[i % 4]));
    }
    return toy;
}

MeshData cupcake() {
    MeshData toy = lathe({{0.28f, -0.45f}, {0.4f, 0}, {0.42f, 0.02f}});
    // Pleats the paper case by moving each point in or out by up to 6 percent. The 14 has to stay
    // a whole number, or the pleats would not meet where atan2 jumps from pi to -pi. This runs
    // before the icing is appended, so the icing stays smooth.
    toy.deform([](Vec3 p) {
           const float ridges = 1 + 0.06f * std::cos(std::atan2(p.z, p.x) * 14);
           return Vec3{p.x * ridges, p.y, p.z * ridges};
       })
        .paint(palette::sky);
    toy.append(lathe({{0.44f, 0},
                      {0.42f, 0.14f},
                      {0.3f, 0.2f},
                      {0.33f, 0.3f},
                      {0.2f, 0.38f},
                      {0.2f, 0.45f},
                      {0.001f, 0.56f}})
                   .paint(rgb(0xFFD6E8)));
    toy.append(sphere(0.1f, 14).move({0, 0.62f, 0}).paint(palette::coral));
    return toy.move({0, 0.05f, 0});
}

MeshData ice_cream() {
    MeshData toy = lathe({{0.001f, -0.62f}, {0.3f, 0.1f}, {0.32f, 0.14f}}).paint(rgb(0xE8A860));
    // Each ball sinks into what is below it, so no gap shows: the cone's rim is at 0.14 and this
    // scoop starts at 0.02, and it ends at 0.7 where the next starts at 0.44.
    toy.append(sphere(0.34f).move({0, 0.36f, 0}).paint(rgb(0xFFB8D0)));
    toy.append(sphere(0.22f, 16).move({0.02f, 0.66f, 0.02f}).paint(rgb(0xFFF0D0)));
    toy.append(sphere(0.07f, 12).move({0, 0.9f, 0}).paint(palette::coral));
    return toy.move({0, -0.1f, 0}).turn(Vec3{0, 0, 60});
}

MeshData apple() {
    // The profile turns inwards at both ends to make the hollows of an apple. The upper one falls
    // from 0.36 to 0.24 at the axis, and the stalk, from about 0.25 to 0.51, stands in it.
    MeshData toy = lathe({{0.001f, -0.42f},
                          {0.2f, -0.45f},
                          {0.42f, -0.2f},
                          {0.45f, 0.1f},
                          {0.34f, 0.36f},
                          {0.12f, 0.32f},
                          {0.001f, 0.24f}})
                       .paint(rgb(0x8EDB48));
    toy.append(cylinder(0.035f, 0.26f).turn(Vec3{0, 0, 10}).move({0.01f, 0.38f, 0}).paint(rgb(0x7A4A24)));
    toy.append(sphere(0.13f, 14)
                   .scale({1.6f, 0.3f, 0.8f})
                   .turn(Vec3{0, 0, 25})
                   .move({0.15f, 0.42f, 0})
                   .paint(palette::mint));
    return toy;
}

MeshData mushroom() {
    MeshData toy = lathe({{0.14f, -0.45f}, {0.18f, -0.4f}, {0.16f, 0.05f}, {0.12f, 0.1f}}).paint(cream);
    toy.append(
        lathe(
            {{0.001f, 0.02f}, {0.5f, 0.06f}, {0.52f, 0.12f}, {0.44f, 0.32f}, {0.22f, 0.46f}, {0.001f, 0.5f}})
            .paint(palette::coral));
    // The first spot has radius 0 and so sits on the crown whatever its angle. The other six go
    // round the axis from 0.9 to 5.4 radians, short of the full turn of 6.28, so none lands on
    // another.
    for (int i = 0; i < 7; ++i) {
        const float angle = static_cast<float>(i) * 0.9f, lift = i == 0 ? 0.5f : 0.3f;
        const float radius = i == 0 ? 0 : 0.33f;
        toy.append(sphere(0.07f, 10)
                       .scale({1, 0.45f, 1})
                       .move({radius * std::cos(angle), lift, radius * std::sin(angle)})
                       .paint(white));
    }
    return toy;
}

MeshData carrot() {
    MeshData toy = lathe({{0.001f, -0.62f}, {0.1f, -0.4f}, {0.2f, 0.1f}, {0.22f, 0.3f}, {0.001f, 0.36f}})
                       .paint(palette::orange);
    // As the turn follows the move, the leaves fan out from the middle of the carrot instead of
    // tilting in place.
    for (const float turn : {-25.0f, 0.0f, 25.0f})
        toy.append(capsule(0.06f, 0.42f, 10).move({0, 0.5f, 0}).turn(Vec3{0, 0, turn}).paint(palette::mint));
    return toy.turn(Vec3{0, 0, 75});
}

MeshData heart() {
    // The left side is drawn from the tip up to the notch and the right side back down, with
    // mirrored numbers. Because of that symmetry the half turn below only swaps top and bottom.
    const Outline outline = svg_outline(
        "M0 -0.55 C-0.2 -0.38 -0.62 -0.12 -0.6 0.18 C-0.58 0.45 -0.22 0.55 0 0.3 C0.22 0.55 0.58 0.45 0.6 "
        "0.18 C0.62 -0.12 0.2 -0.38 0 -0.55Z");
    return extrude(outline, {.depth = 0.36f, .bevel = 0.13f}).turn(Vec3{0, 0, 180}).paint(palette::coral);
}

}  // namespace

// The scene's piles name toys by their index in this list, from 0 for the duck to 14 for the
// heart, so a new toy belongs at the end; inserting or reordering changes what the piles hold. The
// names become the tags of the pieces, and both copies of a kind share one.
std::vector<Toy> toys() {
    std::vector<Toy> all;
    // The first entry spells out std::pair so that the type of the others, which are bare braces,
    // can be deduced. The loop variable is a copy, since the list's elements are const, and that
    // copy is scaled and moved into the result.
    for (auto [kind, model] : {std::pair{"Duck", duck()},
                               {"Ball", beach_ball()},
                               {"Dice", dice()},
                               {"Rocket", rocket()},
                               {"Car", car()},
                               {"Bear", bear()},
                               {"Star", star()},
                               {"Gift", gift()},
                               {"Donut", donut()},
                               {"Cupcake", cupcake()},
                               {"IceCream", ice_cream()},
                               {"Apple", apple()},
                               {"Mushroom", mushroom()},
                               {"Carrot", carrot()},
                               {"Heart", heart()}})
        all.push_back({kind, std::move(model.scale(toy_scale))});
    return all;
}

}  // namespace games::pairpile
