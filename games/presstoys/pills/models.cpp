/*
 * Makes coloured pieces, pills or marbles. Each maker prepares its shared materials once and
 * returns a function that turns a colour into a list of pieces. A piece holds its collision shape,
 * the height of its origin above its lowest point, and a function that puts the look on an object.
 * Pills get the first two from their mesh; marbles are spheres, so the radius serves for both.
 */
#include "games/presstoys/pills/models.hpp"

namespace games::pills {
namespace {

constexpr Colour cream = rgb(0xFFFBF4);

// Light that passes through gathers on the side away from the lamp.
constexpr std::string_view inner_light = R"(
void paint(inout Surface s) {
    float gathered = smoothstep(0.55, 1.0, dot(s.normal, normalize(s.view * 1.5 - u_key)));
    s.emission += (to_linear(s.colour) * 0.8 + 0.16) * gathered;
    s.alpha = mix(s.alpha, 1.0, gathered * 0.4);
    s.colour *= mix(s.colour, vec3(1.0), 0.6);
})";

// The pattern depends on the direction from the centre in the ball's own space, so it rolls with
// the ball and does not change with its size. Sines of the other axes bend what would be level
// stripes, and above a band value of 0.5 the colour blends quickly to near white.
constexpr std::string_view swirled = R"(
void paint(inout Surface s) {
    vec3 p = normalize(v_local);
    float band = sin(p.y * 7.0 + 2.2 * sin(p.x * 3.0 + p.z * 2.0) + 1.4 * sin(p.z * 5.0));
    s.colour = mix(s.colour, s.colour * s.colour, smoothstep(-0.3, -1.0, band) * 0.7);
    s.colour = mix(s.colour, vec3(1.0, 0.98, 0.94), smoothstep(0.5, 0.68, band));
})";

// The second value is how far the mesh reaches below its origin: a tablet whose lowest point is at
// -0.2 gives 0.2. The look captures the finished mesh, so dressing more objects builds no new one.
Piece solid(MeshData data, Shape shape, const MaterialPtr& material) {
    const MeshPtr mesh = make_mesh(std::move(data));
    return {std::move(shape), -mesh->bounds().min.y,
            [=](Object& look) { look.add<MeshRenderer>(mesh, material); }};
}

Piece convex(MeshData data, const MaterialPtr& material) {
    // The hull has to be taken first, because the next line moves the data away. A hull has no
    // hollows, so the notch of the heart counts as filled in collisions.
    const Shape hull = shape::Hull::of(data);
    return solid(std::move(data), hull, material);
}

/// A coloured cap over a slightly thinner white half.
MeshData capsule_mesh(Colour colour) {
    constexpr float radius = 0.3f, straight = 0.36f;
    // Half a capsule as an outline to spin: a small rounded rim, a straight side up to 0.36, then
    // seven points 15 degrees apart from the side to the axis, which close the dome.
    const auto half = [](float width) {
        std::vector<Vec2> profile{{width - 0.03f, 0}, {width, 0.012f}, {width, 0.05f}};
        for (int step = 0; step <= 6; ++step)
            profile.push_back(direction_at(15.0f * static_cast<float>(step)) * width + Vec2{0, straight});
        return solids::lathe(profile, 18);
    };
    // The cap is lowered by 0.03 so that it overlaps the other half, which is 0.018 thinner and
    // fits inside it. The last turn comes after the append and lays both halves on their side
    // together.
    return half(radius)
        .move({0, -0.03f, 0})
        .paint(colour)
        .append(half(radius - 0.018f).turn(Vec3{180, 0, 0}).paint(cream))
        .turn(Vec3{0, 0, 90});
}

/// Domed, with a groove to break it by.
MeshData tablet_mesh(Colour colour) {
    MeshData tablet = solids::lathe({{0, -0.2f},
                                     {0.38f, -0.2f},
                                     {0.47f, -0.14f},
                                     {0.5f, -0.06f},
                                     {0.5f, 0.06f},
                                     {0.47f, 0.14f},
                                     {0.4f, 0.19f},
                                     {0.22f, 0.225f},
                                     {0, 0.235f}},
                                    28);
    // The groove is a dark, flattened sphere and not a cut. Its top is at 0.182 + 0.06 = 0.242,
    // just above the crown at 0.235, so lowering it by 0.01 would bury it there.
    return tablet.paint(colour.lighter(0.18f))
        .append(solids::sphere(1, 12)
                    .scale({0.4f, 0.06f, 0.04f})
                    .move({0, 0.182f, 0})
                    .paint(colour.deeper(0.6f)));
}

MeshData heart_mesh(Colour colour) {
    // The path is fitted to 1.04 units, so its own coordinates set the form and not the size.
    const Outline heart = fitted(
        svg_outline(
            "M0 -5 C3 -11 11 -9 11 -2 C11 3 5 7 2 9.4 Q0 11 -2 9.4 C-5 7 -11 3 -11 -2 C-11 -9 -3 -11 0 -5 Z",
            7),
        Vec2{1.04f});
    // Extruding gives an upright heart, and the quarter turn about x lays it flat so that its
    // thickness points up.
    return solids::extrude(heart, {.depth = 0.4f, .bevel = 0.12f, .bevel_steps = 3})
        .turn(Vec3{90, 0, 0})
        .paint(colour);
}

/// The twisted vanes inside a marble of radius 1.
MeshData cats_eye_mesh(Colour colour) {
    const Colour paints[] = {colour, cream, colour.deeper(0.7f)};
    MeshData eye;
    for (int vane = 0; vane < 3; ++vane) {
        std::vector<Vec3> path;
        // The path runs along x from -0.88 to 0.88 and turns by 260 degrees on the way. Its
        // distance from the axis is zero at both ends and 0.4 in the middle, where the tube is
        // 0.32 thick, so a vane reaches at most about 0.72 and stays within the glass.
        for (int step = 0; step <= 10; ++step) {
            const float along = static_cast<float>(step) / 10;
            const Vec2 round =
                direction_at(120.0f * static_cast<float>(vane) + 260 * along) * 0.4f * std::sin(pi * along);
            path.emplace_back(1.76f * (along - 0.5f), round.x, round.y);
        }
        eye.append(solids::tube(
                       path, [](float along) { return 0.02f + 0.3f * std::sin(pi * along); }, 6)
                       .paint(paints[vane]));
    }
    return eye;
}

}  // namespace

PieceMaker pill_maker() {
    const MaterialPtr gloss = make_material({.roughness = 0.13f, .softness = 0.6f});
    const MaterialPtr gel = make_material({.roughness = 0.1f, .softness = 1, .surface_code = inner_light});
    return [=](Colour colour) {
        // These meshes and hulls are built anew for each call, as the colour is painted into them,
        // so a caller does well to keep the result.
        return std::vector{convex(capsule_mesh(colour), gloss), convex(tablet_mesh(colour), gloss),
                           convex(solids::sphere(1, 24).scale({0.6f, 0.32f, 0.38f}).paint(colour), gel),
                           convex(heart_mesh(colour), gloss)};
    };
}

PieceMaker marble_maker() {
    // One ball of radius 1 serves every marble; the scale of the object gives the size and the
    // renderer gives the colour.
    const MeshPtr ball = make_mesh(solids::sphere(1, 26));
    const MaterialPtr china = make_material({.roughness = 0.1f, .softness = 0.6f, .surface_code = swirled});
    const MaterialPtr vanes = make_material({.softness = 1, .takes_shadow = false});
    const MaterialPtr glass = materials::glass(palette::white.with_alpha(0.2f));
    glass->surface_code = inner_light;
    return [=](Colour colour) {
        // The eye is built once for each colour, in the capture, and shared by the two sizes made
        // below.
        const auto cats_eye = [=, eye = make_mesh(cats_eye_mesh(colour))](float radius) {
            return Piece{shape::Sphere{radius}, radius, [=](Object& look) {
                             Object& marble = add_model(look, "Eye", eye, vanes).set_local_scale(radius);
                             // The glass goes on the same object as the vanes, so one scale fits
                             // both and the eye keeps its place inside.
                             marble.add<MeshRenderer>(ball, glass, colour.lighter(0.15f));
                         }};
        };
        constexpr float china_radius = 0.47f;
        const Piece swirl{
            shape::Sphere{china_radius}, china_radius, [=](Object& look) {
                // The scale must equal the radius of the collision sphere, or the ball would seem
                // to float or sink; both use china_radius.
                look.add_child("Swirl").set_local_scale(china_radius).add<MeshRenderer>(ball, china, colour);
            }};
        return std::vector{cats_eye(0.54f), swirl, cats_eye(0.43f)};
    };
}

}  // namespace games::pills
