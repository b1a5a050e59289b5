/*
 * Turns the first touch of each frame into a squeeze or a turn of the ball, and keeps the chosen
 * colour. A live touch goes through press to squeeze, which moves the parts' blend weights and
 * raises squeezed; the end of the touch silences the loops and lets the parts relax. The
 * references must be filled before on_start, which already puts on the first colour.
 */
#include "games/presstoys/squishyball/squishy_manager.hpp"

#include "games/common/view.hpp"

namespace games::squishyball {
namespace {

constexpr float idle_degrees_per_frame = 0.35f, handle_degrees_per_pixel = -0.1f;
constexpr float relax_rate = 10, squeeze_rate = 20;
/// Over a part's distance from the touch, these are its weight.
constexpr float dent_strength = 300, bulge_strength = 1500;
// Reached at a distance of 15 or less, as 1500 / 15 = 100.
constexpr float fullest_bulge = 100;
/// Keeps the weight finite when a touch is at the very centre of a part.
constexpr float least_distance = 1;
constexpr float ray_length = 1000;

// Closes a share of the gap in each frame: at 60 frames a second, a sixth for a rate of 10 and a
// third for 20.
void chase(BlendShapeRenderer& part, float target, float rate) {
    part.set_weight(0, blend(part.weight(0), target, game_time().delta() * rate));
}

}  // namespace

void squeezeRotate::on_frame() {
    object().rotate_by({0, 0, idle_degrees_per_frame});
}

void squishyManager::on_start() {
    instance = this;
    iscolorreward = false;
    locks.are_active() ? afterreward() : norewardedvideos();
    fit_camera_to_width(sr->bounds().size().x);
    firstcolor(0);
}

void squishyManager::on_frame() {
    if (backtonormal) {
        for (const auto& part : squishyParts) chase(*part, 0, relax_rate);
    }
    if (input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    touch.is_over() ? release() : press(touch);
}

// A finger that slides off everything changes nothing, so the dent holds until the touch ends.
void squishyManager::press(const Touch& touch) {
    const auto hit = physics().pick(touch.position, {.max_distance = ray_length});
    if (!hit) return;
    const std::string& tag = hit->object->tag;
    if (tag == "squishy" || tag == "notsquishy") squeeze(*hit);
    if (tag == "rotatecube") squishyBall->rotate_by({0, 0, touch.delta.x * handle_degrees_per_pixel});
}

void squishyManager::squeeze(const RayHit& hit) {
    // One random loop is switched on per frame, so the layers gather during a squeeze.
    rng().pick(squeeshysound)->set_active(true);
    backtonormal = false;
    const Vec3 point{hit.point.x, hit.point.y, 0};
    for (const auto& part : squishyParts) {
        const bool is_pressed = &part->object() == hit.object;
        // At a distance of 30 the pressed part heads for 300 / 30 = 10, and another for 1500 / 30
        // = 50.
        const float distance = std::max(glm::distance(point, part->bounds().centre()), least_distance);
        part->object().tag = is_pressed ? "notsquishy" : "squishy";
        chase(*part,
              is_pressed ? dent_strength / distance : std::min(bulge_strength / distance, fullest_bulge),
              squeeze_rate);
    }
    squeezed.raise(point);
}

void squishyManager::release() {
    // Read before the loops are silenced: a touch that never squeezed the ball must not raise
    // released.
    const bool was_squeezed =
        std::ranges::any_of(squeeshysound, [](auto sound) { return sound->is_active(); });
    for (const auto& sound : squeeshysound) sound->set_active(false);
    for (const auto& part : squishyParts) part->object().tag = "notsquishy";
    backtonormal = true;
    if (was_squeezed) released.raise();
}

void squishyManager::firstcolor(int n) {
    colornumber = n;
    // Throws for a number outside the palette, before a listener can index with it.
    squishyBallMaterial->colour = matcolors.at(n);
    colour_buttons->highlight(n);
    colour_chosen.raise(n);
}

void squishyManager::rotate() {
    auto& turner = squishyBall->get<squeezeRotate>();
    turner.set_enabled(!turner.is_enabled());
}

void squishyManager::picturerewardedbutton(int n) {
    // Kept for givereward, which is not told the colour.
    colornumber = n;
    ask_for_reward(iscolorreward);
}

void squishyManager::givereward() {
    locks.unlock(colornumber);
    afterreward();
    firstcolorwithoutad(colornumber);
}

}  // namespace games::squishyball
