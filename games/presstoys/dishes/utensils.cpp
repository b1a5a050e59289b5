/*
 * Runs a dish's life. The controller turns a new touch into a thrown copy of a random template,
 * which tumbles until its trigger meets the ground, counts it and swaps it for its pieces. The
 * trigger reaches the controller through `instance`, so on_start must run before a dish can break.
 */
#include "games/presstoys/dishes/utensils.hpp"

#include "games/common/view.hpp"

namespace games::dishes {
namespace {

/// In front of the camera.
constexpr float throw_depth = 2;

}  // namespace

void utensilsController::on_start() {
    instance = this;
    fit_camera_to_width(sr->bounds().size().x);
}

// A frame may have no physics step or several, so taps are read by the frame.
void utensilsController::on_frame() {
    if (input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    if (touch.phase != TouchPhase::Began || ui().is_pointer_over_element()) return;
    const std::optional<RayHit> hit = physics().pick(touch.position);
    if (!hit) return;

    // Depth comes from the tapped ray and not from what was hit.
    const Vec3 start{hit->point.x, hit->point.y,
                     main_camera().screen_to_world(touch.position, throw_depth).z};
    instantiate(rng().pick(dishes), start, no_rotation, parentobj.get())
        .get<Body>()
        .add_impulse({0, 0, force});
    thrown.raise();
}

void utensilRandomRotation::on_frame() {
    // Applied once a frame, so 6 degrees makes a full turn in 60 frames.
    Vec3 turn{};
    turn[r] = rotationFactor;
    object().rotate_by(turn);
}

void utensilsTrigger::on_contact(const Contact& contact) {
    // The tag is tested first, so touching the wall does not mark the dish as broken.
    if (contact.other.tag != "ground" || std::exchange(is_broken_, true)) return;
    utensilsController& manager = *utensilsController::instance;
    manager.counterText->set_number(++manager.counter);

    Object& dish = object();
    destroy_after(dish, seconds_in_pieces);
    // Its pieces are children and would be turned along with it.
    dish.get<utensilRandomRotation>().set_enabled(false);
    dish.get<MeshRenderer>().set_enabled(false);
    dish.get<AudioSource>().set_enabled(true);
    for (Object* piece : dish.children()) {
        piece->add<Body>();
        piece->set_active(true);
    }
    broke.raise(contact);
}

}  // namespace games::dishes
