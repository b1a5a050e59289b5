/*
 * Assembles the gear toy: a zigzag train of meshing gears, a camera that orbits it, and the light,
 * paper and hint around them. Positions come first, then each gear is turned to mesh with the one
 * before it, and at last every gear gets a drag handler that knows the whole train. While the toy
 * runs, a late-frame step keeps light and paper in place relative to the camera.
 */
#include "games/presstoys/gears/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/gears/gear_train.hpp"
#include "games/presstoys/gears/models.hpp"
#include "games/presstoys/gears/sounds.hpp"

namespace games::gears {
namespace {

constexpr float camera_distance = 30;
/// What stays in view on any shape of screen.
const Vec2 room_needed{8.3f, 16};
/// Degrees from upright of the line between two neighbours.
constexpr float zigzag = 43;

struct GearLook {
    Colour colour;
    /// Cut out `window_count` times round the axle.
    Outline window;
    int window_count;
};

std::vector<GearLook> gear_looks() {
    // Moves a window out from the axle. The round one then spans radii 0.63 to 1.23, between the
    // boss at 0.5 and the ring round the web.
    const auto placed = [](const Outline& window) { return transformed(window, {1, 1}, {0, 0.93f}); };
    const Outline wedge{{-0.16f, -0.33f}, {0.16f, -0.33f}, {0.56f, 0.24f}, {0, 0.37f}, {-0.56f, 0.24f}};
    const Outline drop{{0, -0.42f}, {0.27f, 0.14f}, {0, 0.42f}, {-0.27f, 0.14f}};
    return {{palette::coral, placed(circle_outline(0.3f, 20)), 6},
            {palette::sun, placed(round_corners(wedge, 0.14f, 3)), 5},
            {palette::mint, placed(round_corners(drop, 0.19f, 4)), 8},
            {rgb(0xB47CFF), placed(rounded_outline({0.86f, 0.52f}, 0.25f, 5)), 4}};
}

/// Keeps the light at the player's shoulder, and the paper that takes the shadows just behind the model.
class Studio : public Behaviour {
public:
    Ref<Light> light;
    Ref<Object> paper, train;

    void on_late_frame() override {
        const Quat view = object().rotation();
        // The light hangs from the root, not from the camera, so its directions are turned into
        // the world by the camera's rotation each frame.
        light->towards = view * unit(Vec3{-0.27f, 0.36f, -0.88f});
        light->up = view * unit(Vec3{0, 1, -0.5f});
        // The sine of the angle between the view and the axles: 0 when looking straight along
        // them, 1 when seeing the gears edge on.
        const float slant = glm::length(Vec2(glm::conjugate(train->rotation()) * object().forward()));
        float depth = 0;
        for (const Object* part : train->children())
            depth = std::max(depth, glm::dot(part->position(), object().forward()));
        // Depth reaches the centre of the farthest part, and the margin covers what lies behind
        // that centre. Edge on, a gear reaches back by its whole radius, so the margin grows from
        // 0.9 to 2.27 + 0.2 = 2.47.
        paper->set_local_position({0, 0, camera_distance + depth + blend(0.9f, tip_radius + 0.2f, slant)});
    }
};

void add_view(Object& root, Object& train) {
    // Whichever side is short of room decides. At 9:16 the height does, giving 16 * 0.5625 = 9
    // across; at 1:2 that would be 8, so the width of 8.3 wins.
    const float width = std::max(room_needed.x, room_needed.y * screen().aspect());
    Object& pivot = root.add_child("Pivot").set_local_euler({0, 5, 10});
    // The pivot tilts about z, so the camera sits on its x axis.
    Object& eye = add_camera(pivot, {.target = {0, 0.45f, 0},
                                     .yaw = -90,
                                     .distance = camera_distance,
                                     .orthographic = true,
                                     .backdrop_bottom = palette::mist})
                      .object();
    // As a child of the camera the backdrop stays still on the screen while the view swings. It
    // lies at twice the camera's distance, behind the model.
    eye.add<CamMover>().rink = add_sprite(
        eye, "Blueprint", {.sprite = load_sprite("gears/blueprint"), .size = {width, 0}, .order = -2000},
        {0, 0, 2 * camera_distance});

    auto& studio = eye.add<Studio>();
    studio.light = add_light(root, {.intensity = 1.25f, .reach = 10, .shadow_softness = 0.025f});
    studio.paper = add_shadow_catcher(eye, {width, 18}, {}, -axis::forward);
    studio.train = train;
}

// Centres the zigzag on the origin, from the top down. With four gears the step is (2.73, 2.93),
// so they stand at x = 1.36, -1.36, 1.36, -1.36 and y = 4.39, 1.46, -1.46, -4.39, each 4 from the
// next.
std::vector<Vec2> axle_places(std::size_t count) {
    const Vec2 step = direction_at(90 - zigzag) * 2.0f * pitch_radius;
    std::vector<Vec2> axles;
    for (std::size_t i = 0; i < count; ++i) {
        const float row = static_cast<float>(count - 1) / 2 - static_cast<float>(i);
        axles.push_back(step * Vec2{i % 2 == 0 ? 0.5f : -0.5f, row});
    }
    return axles;
}

void add_gears(Object& train) {
    const std::vector<GearLook> looks = gear_looks();
    const std::vector<Vec2> axles = axle_places(looks.size());
    const MaterialPtr plastic = make_material({.roughness = 0.17f, .softness = 0.6f}),
                      brass = materials::metal(rgb(0xFFE9B8));
    const MeshPtr hub = make_mesh(hub_mesh());
    add_model(train, "Frame", frame_mesh(axles), plastic);

    const Quat x_along_axle = euler(0, -90, 0);
    std::vector<Ref<Object>> gears;
    // Carried from gear to gear, as each depends on the last. Meshing gears mirror each other's
    // tooth phase at the point of contact, offset by half a tooth. From gear 0 at 0 degrees the
    // next lies at 227, so it gets 2 * 227 + 180 - 0 - 12.86, which is 261.14 after whole circles
    // are dropped.
    float turn = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Where the last gear has a tooth, this one has a gap.
        if (i > 0) turn = 2 * angle_of(axles[i] - axles[i - 1]) + 180 - turn - tooth_angle / 2;
        Object& gear = train.add_child(fmt::format("Gear{}", i), Vec3(axles[i], 0))
                           .set_local_rotation(euler(0, 0, turn) * x_along_axle);
        gear.tag = "gear";
        // A plain disc out to the tips, so a finger between two teeth still hits the gear. It is
        // turned to lie about x, the gear's own axle.
        gear.add<Collider>(
            {.shape = shape::Hull::of(solids::cylinder(tip_radius, gear_depth, 0, 14).turn(Vec3{0, 0, 90}))});
        // The mesh is built about z, so the wheel undoes the rotation that laid the gear's x along
        // the axle. All gears share one hub mesh.
        add_model(gear, "Wheel", gear_mesh(looks[i].window, looks[i].window_count, looks[i].colour), plastic)
            .set_local_rotation(glm::conjugate(x_along_axle))
            .add<MeshRenderer>(hub, brass);
        gears.emplace_back(gear);
    }
    // Each gear follows a finger along its top, and along its outer side.
    for (std::size_t i = 0; i < gears.size(); ++i) {
        // This needs a loop of its own, because each handler copies the list and it must be
        // complete by then.
        auto& drag = gears[i]->add<dragAndRotate>();
        drag.set_enabled(false);
        drag.gears = gears;
        (i % 2 == 0 ? drag.oneaxisp : drag.oneaxisn) = true;
        drag.twoaxisp = true;
    }
}

void glow_briefly(MeshRenderer& wheel) {
    tween(wheel, {.seconds = 0.5f}, [&wheel](float progress) { wheel.glow = 0.35f * (1 - progress); });
}

}  // namespace

void build(Object& root) {
    auto& picker = root.add<activategear>();
    picker.mysource = root.add<AudioSource>();
    picker.myclip = click_sound();
    // The wheel is child 0 because add_gears gives a gear no other child; one added before it
    // would take the glow instead.
    picker.picked.subscribe([grip = grip_sound()](Object& gear) {
        audio().play(grip);
        glow_briefly(gear.child(0).get<MeshRenderer>());
    });

    // Turned a little from where the camera comes to rest, so that the gears show their depth.
    Object& train = root.add_child("Train").set_local_euler({13, -22, 0});
    add_gears(train);
    add_view(root, train);
    add_hint(add_hud(root), {.caption = "Drag a gear, or the paper to look round.",
                             .at = {0.22f, 0.62f},
                             .to = Vec2{0.55f, 0.62f},
                             .caption_height = 100});
}

}  // namespace games::gears
