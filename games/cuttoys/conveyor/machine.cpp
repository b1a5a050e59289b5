/*
 * Builds everything in the conveyor's scene that is not a block. Parts that stay still and share
 * the enamel are merged into one mesh; the belts, wheels, blade and lamp are objects of their own.
 * `add_machine` returns the blade, the lamp and the lower belt for the caller to work with, and a
 * function that runs the upper belt and its wheels by a distance. `add_factory` adds the floor and
 * the props around it. Blocks travel along x towards the blade's plane at x = 0, and the lower
 * belt runs across, along z.
 */
#include "games/cuttoys/conveyor/machine.hpp"

#include "engine/geometry/slice.hpp"
#include "games/common/polish.hpp"
#include "games/common/view.hpp"

namespace games::conveyor {
namespace {

constexpr float floor_height = -0.9f, lower_belt_height = -0.62f;
constexpr float belt_length = 3.6f, belt_width = 1.2f, slat_pitch = 0.37f;
// The lower belt covers x from 0.11 to 1.61, just past the blade's plane, where the slices come
// down.
constexpr float lower_belt_x = 0.86f, lower_belt_width = 1.5f, lower_belt_length = 8;
constexpr float wheel_radius = 0.17f, post_z = 0.98f, hood_x = -2.4f;
constexpr Colour teal = rgb(0x4ED6C0), cream = rgb(0xFFF7EC), pink = rgb(0xFF7FA3), steel = rgb(0xE4ECFA);

MeshData box(Vec3 size, float radius, Vec3 centre, Colour colour) {
    // Small roundings make do with 2 steps instead of 4.
    return solids::rounded_box(size, radius, radius < 0.06f ? 2 : 4).move(centre).paint(colour);
}

/// A round thing on a side that faces -z.
MeshData knob(float radius, float depth, Vec3 centre, Colour colour) {
    return solids::cylinder(radius, depth, 0.025f, 20).turn(Vec3{90, 0, 0}).move(centre).paint(colour);
}

MeshData cabinet() {
    MeshData mesh =
        box({belt_length, 1.1f, 1.3f}, 0.12f, {-belt_length / 2 - 0.06f, -0.4f, 0}, teal).occlude_base(0.5f);
    // The top lies 0.008 below `belt_height`, so that it does not flicker through the belt's
    // surface.
    mesh.append(
        box({belt_length, 0.34f, 1.44f}, 0.1f, {-belt_length / 2 - 0.01f, belt_height - 0.178f, 0}, cream));
    // A panel on the front end, which is at x = -0.06. It stands out by 0.03, and the three balls
    // are sunk into it.
    mesh.append(box({0.06f, 0.36f, 0.9f}, 0.03f, {-0.06f, -0.24f, 0}, teal.deeper(0.25f)));
    for (int i = 0; i < 3; ++i) {
        const auto place = static_cast<float>(i);
        mesh.append(solids::sphere(0.085f, 16)
                        .move({-0.04f, -0.24f, 0.27f * (place - 1)})
                        .paint(palette::rainbow[i]));
        mesh.append(
            box({1.5f, 0.06f, 0.06f}, 0.03f, {-1.15f, -0.42f - 0.12f * place, -0.65f}, teal.deeper(0.3f)));
    }
    return mesh;
}

/// The blocks come out of it. A globe of gumballs stands on top.
MeshData hood() {
    // Drawn as seen along the belt: legs 0.24 wide around an opening of 1.24, enough for the
    // belt's 1.2.
    const Outline arch = round_corners({{-0.86f, 0},
                                        {-0.62f, 0},
                                        {-0.62f, 1.3f},
                                        {0.62f, 1.3f},
                                        {0.62f, 0},
                                        {0.86f, 0},
                                        {0.86f, 1.55f},
                                        {-0.86f, 1.55f}},
                                       0.3f);
    constexpr float depth = 1.2f, stripe = depth / 5, hairline = 0.004f;
    MeshData mesh = solids::extrude(arch, {.depth = depth, .bevel = 0.06f, .bevel_steps = 3});
    // Colours belong to vertices, so each border between stripes gets two edges 0.008 apart, and
    // the colour changes in between. One edge exactly on the border would leave the rounding below
    // to chance.
    for (const float z : {-1.5f * stripe, -0.5f * stripe, 0.5f * stripe, 1.5f * stripe})
        mesh = scored(scored(mesh, {axis::forward, {0, 0, z - hairline}}),
                      {axis::forward, {0, 0, z + hairline}});
    mesh.paint([](const Vertex& vertex) {
        // Five stripes of 0.24: z = 0.124 gives 0.52, rounded to 1, cream; 0.116 gives 0.48,
        // rounded to 0, pink. Both outer stripes round to 2 or more and are pink.
        return round_to_int(std::abs(vertex.position.z) / stripe) == 1 ? cream : pink;
    });
    // The paint goes by z, so it has to come before this turn.
    mesh.turn(Vec3{0, 90, 0}).move({hood_x, 0.1f, 0});
    // Closes the arch inside: at 1.4 wide it overlaps the opening on both sides.
    mesh.append(box({0.1f, 1.3f, 1.4f}, 0.02f, {hood_x - 0.1f, 0.85f, 0}, rgb(0xC85AA0)));
    return mesh.append(solids::cylinder(0.4f, 0.16f, 0.05f).move({hood_x, 1.7f, 0}).paint(palette::sun));
}

MeshData gumballs(Vec3 centre, float radius, int count) {
    constexpr float ball = 0.105f;
    MeshData mesh;
    for (int i = 0; i < count; ++i) {
        // A spiral over the upper half of a sphere.
        const float height = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const Vec2 round = direction_at(137.5f * static_cast<float>(i)) * std::sqrt(1 - height * height);
        mesh.append(solids::sphere(ball, 10)
                        .move(centre + Vec3{round.x, height * 0.8f, round.y} * radius)
                        .paint(palette::rainbow[i % 6]));
    }
    // A dark core, flattened like the spiral, fills the gaps between the balls.
    return mesh.append(
        solids::sphere(radius - ball / 3, 12).scale({1, 0.8f, 1}).move(centre).paint(pink.deeper(0.4f)));
}

MeshData post() {
    // The foot reaches 0.15 below the floor and up to y = 0.45, so it hides the lower end of the
    // pole at 0.2.
    MeshData mesh = box({0.42f, 1.5f, 0.44f}, 0.1f, {-0.16f, floor_height + 0.6f, post_z}, palette::coral);
    mesh.append(solids::cylinder(0.075f, 2, 0, 16).move({-0.12f, 1.2f, post_z}).paint(steel));
    return mesh.append(
        solids::cylinder(0.17f, 0.12f, 0.04f, 20).move({-0.12f, 2.2f, post_z}).paint(palette::coral));
}

MeshData lower_frame() {
    MeshData mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // Rails along both edges of the lower belt. They rise 0.09 above it and sink 0.01 into the
        // floor.
        mesh.append(box({0.16f, 0.38f, lower_belt_length}, 0.07f,
                        {lower_belt_x + side * lower_belt_width / 2, floor_height + 0.18f, 0}, palette::sun)
                        .occlude_base(0.3f));
    }
    return mesh;
}

Object& add_belt(Object& root, const char* name, Vec2 size, Vec3 centre, Colour colour) {
    const MaterialPtr rubber = materials::matte(colour, load_texture("conveyor/slats", {.repeats = true}));
    MeshData sheet = solids::ground(size);
    // One slat to every 0.37: the upper belt, 3.5 long, shows about 9.5, which is why the texture
    // has to repeat.
    for (Vertex& vertex : sheet.vertices) vertex.uv.x *= size.x / slat_pitch;
    Object& belt = add_model(root, name, std::move(sheet), rubber, centre);
    // One unit thick and set half a unit down, so its top is level with the belt and falling
    // pieces do not slip through.
    belt.add<Collider>({.shape = shape::Box{{size.x, 1, size.y}}, .centre = {0, -0.5f, 0}, .friction = 0.1f});
    return belt;
}

std::vector<Ref<Object>> add_wheels(Object& root, const MaterialPtr& enamel) {
    MeshData shape = knob(wheel_radius, 0.08f, {}, palette::coral);
    // Striped like a peppermint.
    const MeshData stripe =
        solids::sphere(1, 8).scale({0.07f, 0.03f, 0.015f}).move({0.085f, 0, -0.04f}).paint(cream);
    for (int i = 0; i < 6; ++i) shape.append(MeshData(stripe).turn(Vec3{0, 0, 60 * i}));
    // The wheels share one mesh, so the stripes must be on it before this.
    const MeshPtr mesh = make_mesh(std::move(shape));
    std::vector<Ref<Object>> wheels;
    // The cabinet's cream top ends at z = -0.72, so the discs sink into it by 0.02.
    for (const float x : {-0.25f, -0.75f, -1.25f, -1.75f})
        wheels.emplace_back(add_model(root, "Wheel", mesh, enamel, {x, belt_height - 0.2f, -0.74f}));
    return wheels;
}

// The blade's origin is on its cutting edge, so its position is where it cuts: y = 0 is the edge,
// and the blade is 0.04 thick around x = 0. The spine is a child because it has another material
// and must move along.
Object& add_blade(Object& root, const MaterialPtr& enamel) {
    const Outline profile = round_corners({{-0.82f, 0.36f}, {-0.66f, 0}, {0.8f, 0}, {0.8f, 0.36f}}, 0.07f);
    MeshData edge =
        solids::extrude(profile, {.depth = 0.04f, .bevel = 0.015f, .bevel_steps = 2}).turn(Vec3{0, -90, 0});
    edge.paint(
        [](const Vertex& vertex) { return blend(palette::white, rgb(0xA9BCE6), vertex.position.y / 0.36f); });
    Object& blade = add_model(root, "Blade", std::move(edge), polished_metal());

    MeshData spine = box({0.1f, 0.12f, 1.8f}, 0.045f, {0, 0.38f, 0.05f}, palette::sky);
    // The carriage around the post. The spine ends at z = 0.95, inside it.
    spine.append(box({0.36f, 0.42f, 0.34f}, 0.09f, {-0.1f, 0.27f, post_z}, palette::sky));
    for (const float z : {-0.55f, 0.0f, 0.55f})
        spine.append(solids::sphere(0.03f, 8).move({0.045f, 0.38f, z}).paint(palette::white));
    add_model(blade, "Spine", std::move(spine), enamel);
    return blade;
}

MeshData sweet_tub(Colour colour) {
    constexpr float radius = 0.46f, height = 0.5f;
    MeshData tub =
        solids::cylinder(radius, height, 0.08f).move({0, height / 2, 0}).paint(colour).occlude_base(0.3f);
    tub.append(solids::torus(radius, 0.05f, 28, 8).move({0, height, 0}).paint(cream));
    // The balls reach 0.34 + 0.105 = 0.445 from the middle, just within the tub's 0.46.
    return tub.append(gumballs({0, height, 0}, radius - 0.12f, 22));
}

MeshData gift_box(float turn, Colour colour) {
    MeshData gift = box({0.8f, 0.5f, 0.8f}, 0.05f, {0, 0.25f, 0}, colour).occlude_base(0.3f);
    gift.append(box({0.86f, 0.16f, 0.86f}, 0.05f, {0, 0.48f, 0}, colour.lighter(0.2f)));
    for (const float angle : {0.0f, 90.0f}) {
        // Each ribbon stands 0.01 out from the sides of the lid and 0.015 above it, so it shows
        // all round. The second pass crosses the first at a right angle and adds the other loop of
        // the bow.
        gift.append(box({0.88f, 0.57f, 0.14f}, 0.04f, {0, 0.29f, 0}, cream).turn(Vec3{0, angle, 0}));
        gift.append(solids::torus(0.1f, 0.04f, 14, 8)
                        .turn(Vec3{90, 0, 0})
                        .move({angle > 0 ? 0.12f : -0.12f, 0.66f, 0})
                        .paint(cream));
    }
    return gift.turn(Vec3{0, turn, 0});
}

}  // namespace

Machine add_machine(Object& root) {
    const MaterialPtr enamel = materials::gloss();
    add_model(root, "Machine",
              cabinet()
                  .append(hood())
                  .append(gumballs({hood_x, 1.8f, 0}, 0.3f, 18))
                  .append(post())
                  .append(lower_frame()),
              enamel);
    Object& belt = add_belt(root, "Belt", {belt_length - 0.1f, belt_width},
                            {-belt_length / 2, belt_height, 0}, rgb(0x7F74D8));
    Object& lower_belt = add_belt(root, "LowerBelt", {lower_belt_length, lower_belt_width},
                                  {lower_belt_x, lower_belt_height, 0}, rgb(0x8F86E4));
    // Turned so that its length, and the slats with it, lie along z.
    lower_belt.set_local_euler({0, 90, 0});
    for (const float side : {-1.0f, 1.0f}) {
        // Unseen walls without friction, which keep pieces on the lower belt. Their inner faces
        // are 0.7 from its middle, 0.05 inside its edges. The far one reaches y = 1.38, the near
        // one, on the blade's side, just 0.08.
        root.add_child("Guard", {lower_belt_x + side * (lower_belt_width / 2 + 0.45f), lower_belt_height, 0})
            .add<Collider>({.shape = shape::Box{{1, side > 0 ? 4 : 1.4f, lower_belt_length}}, .friction = 0});
    }
    Object& lamp = add_model(root, "Lamp", solids::sphere(0.13f, 20).paint(palette::sun), enamel,
                             {-0.12f, 2.33f, post_z});

    // Material and wheels are captured by value, so the function still works after `add_machine`
    // has returned. Each belt has a material of its own, so the lower one does not move with it.
    const auto run_belt = [rubber = belt.get<MeshRenderer>().material,
                           wheels = add_wheels(root, enamel)](float distance) {
        // The offset counts in slats: one feed step of 0.18575 moves it by 0.5. Wrapping keeps it
        // small, and so exact, however long the belt runs.
        rubber->texture_offset.x = wrap(rubber->texture_offset.x - distance / slat_pitch, 1);
        for (const Ref<Object>& wheel : wheels)
            wheel->rotate_by({0, 0, -to_degrees(distance / wheel_radius)});
    };
    return {add_blade(root, enamel), lamp, run_belt, lower_belt};
}

void add_factory(Object& root) {
    const MaterialPtr tiles = materials::matte({}, load_texture("conveyor/tiles", {.repeats = true}));
    add_model(root, "Floor", solids::ground({60, 60}).map_box(1.9f), tiles, {0, floor_height, 0});
    const MaterialPtr gloss = materials::gloss();
    // The far ones are out of the light's reach, so each brings its own shade.
    const auto add_prop = [&](MeshData prop, Vec2 place) {
        // The props are modelled standing on y = 0, so placing them at the floor's height is
        // enough. `place` holds x and z.
        add_model(root, "Prop", std::move(prop), gloss, {place.x, floor_height, place.y})
            .add<ContactShadow>(1.0f, Plane{axis::up, {0, floor_height, 0}});
    };
    add_prop(sweet_tub(palette::violet), {-0.55f, -1.4f});
    add_prop(sweet_tub(palette::sky), {-7.3f, 4.7f});
    add_prop(gift_box(20, palette::orange), {-5.2f, 4.2f});
    add_prop(gift_box(55, palette::violet), {-6.6f, 5.8f});
}

}  // namespace games::conveyor
