/*
 * Sets up what a game is seen through: a camera, a light, a backdrop, a plane that catches
 * shadows, and a soft blot under loose objects. A camera that is given an area to keep in view
 * also gets a KeepInView, which refits it on each late frame and so follows changes of the
 * screen's shape. keep_in_view() later reaches that component through the camera's object. The
 * backdrop and the shadow catcher share a fixed drawing order, so that shadows land on top of the
 * picture.
 */
#include "games/common/view.hpp"

#include "engine/render/draw_queue.hpp"

namespace games {
namespace {

constexpr int backdrop_order = -2000, shadow_catcher_order = -1000;

class KeepInView : public Behaviour {
public:
    explicit KeepInView(const ViewDef& def) : def_(def) {}

    void look_at(Vec3 target, Vec2 keeps_in_view) {
        def_.target = target;
        def_.keeps_in_view = keeps_in_view;
        const Quat aim = euler(def_.pitch, def_.yaw, 0);
        // Steps back from the target along the line of sight. The rotation stays as add_camera()
        // set it, from the same pitch and yaw.
        object().set_position(target - aim * axis::forward * def_.distance);
        on_late_frame();
    }

    void on_late_frame() override {
        auto& camera = object().get<Camera>();
        const Vec2 free = screen().size() - Vec2{0, def_.top_margin + def_.bottom_margin};
        const Vec2 units_per_pixel = def_.keeps_in_view / free;
        // The tighter direction decides, so that both fit. Without margins, an area of 6 x 8 on a
        // screen of 1000 x 2000 needs 0.006 and 0.004 units per pixel; the larger gives a size of
        // 0.006 * 2000 / 2 = 6, half the height seen.
        camera.size = std::max(units_per_pixel.x, units_per_pixel.y) * screen().height() / 2;
        // Gives a perspective camera the same half height at the target's distance: a size of 30
        // at distance 30 makes 90 degrees.
        camera.field_of_view = 2 * to_degrees(std::atan(camera.size / def_.distance));
        // The picture slides, without turning, until the target is midway between the margins.
        const Vec2 shift{0, (def_.bottom_margin - def_.top_margin) / 2 / screen().height()};
        // Both corners move alike, so the scale is kept. A top margin of 200 pixels alone on a
        // height of 2000 shifts the picture by -0.05.
        camera.viewport = {shift, shift + 1.0f};
    }

private:
    void on_create() override { on_late_frame(); }

    ViewDef def_;
};

}  // namespace

Camera& add_camera(Object& root, const ViewDef& def) {
    const Quat aim = euler(def.pitch, def.yaw, 0);
    Object& eye =
        root.add_child("Camera", def.target - aim * axis::forward * def.distance).set_local_rotation(aim);
    auto& camera = eye.add<Camera>({.orthographic = def.orthographic,
                                    .backdrop_top = def.backdrop_top,
                                    .backdrop_bottom = def.backdrop_bottom});
    // KeepInView reads the Camera from its own object, so the Camera has to be there first.
    if (def.keeps_in_view != Vec2{}) eye.add<KeepInView>(def);
    return camera;
}

void keep_in_view(Camera& camera, Vec3 target, Vec2 keeps_in_view) {
    // A camera made without an area has no keeper and is left as it is.
    if (auto* keeper = camera.object().try_get<KeepInView>()) keeper->look_at(target, keeps_in_view);
}

Light& add_light(Object& root, const LightDef& def, Vec3 centre) {
    return root.add_child("Light", centre).add<Light>(def);
}

// Changes just the cameras that already exist below the root, so add the camera first.
Image& add_backdrop(Object& root, const Sprite& picture) {
    // A plain clear is all that is still needed beneath it.
    for (Camera* camera : root.find_below<Camera>()) camera->backdrop_bottom = camera->backdrop_top;
    Object& canvas = add_canvas(root, "Backdrop", {.order = backdrop_order, .overlaid = false});
    return add_image(canvas, "Picture", Layout::fill(), {.sprite = picture, .fit = Fit::Cover});
}

Object& add_shadow_catcher(Object& root, Vec2 size, Vec3 centre, Vec3 normal) {
    Object& catcher =
        add_model(root, "ShadowCatcher", solids::ground(size), materials::shadow_only(), centre);
    catcher.set_local_rotation(rotation_between(axis::up, normal)).get<MeshRenderer>().order =
        shadow_catcher_order;
    return catcher;
}

void ContactShadow::draw(DrawQueue& queue) {
    constexpr float clearance = 0.01f;
    const Vec3 position(queue.model()[3]);
    const float height = floor.distance_to(position);
    // Full strength up to 0.6 radii from the floor and gone at 2.5, on either side of it.
    const Colour shade =
        colour.with_alpha(colour.a * smooth_step(2.5f * radius, 0.6f * radius, std::abs(height)));
    // Drops the centre along the floor's normal to 0.01 above it, so that the blot does not
    // flicker against the floor: from a height of 2 it moves 1.99.
    const Vec3 centre = position - floor.normal * (height - clearance);
    const Quat lying = rotation_between(axis::forward, floor.normal);
    const auto corner = [&](Vec2 at) {
        // The corner runs from 0 to 1 and serves as the texture coordinate too; here it is spread
        // to one radius each way.
        return Corner{centre + lying * Vec3((at - 0.5f) * 2.0f * radius, 0), at, shade};
    };
    queue.begin({blot_.texture});
    queue.add_quad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace games
