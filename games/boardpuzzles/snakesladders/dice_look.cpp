/*
 * Animates the dice from game state that it only reads. Each late frame compares `allow_Dice_Roll`
 * with its value a frame earlier, and a change from true to false starts a tumble. A tumble plays
 * to its end before the dice may bob or rest.
 */
#include "games/boardpuzzles/snakesladders/dice_look.hpp"

#include "games/boardpuzzles/snakesladders/game_manager.hpp"

namespace games::snakesladders {
namespace {

/// A little longer than the shuffle of faces, so that it lands as the last face settles.
constexpr float tumble_seconds = 0.42f, tumble_turns = 2, tumble_height = 90;
constexpr float bob_height = 7, bob_hz = 0.9f, glow_hz = 1.2f;

}  // namespace

bool DiceLook::is_waiting() const {
    return dice_->allow_Dice_Roll && dice_->player_Throw == 1 && !gameManager::instance->game_Over;
}

void DiceLook::on_late_frame() {
    const bool can_throw = dice_->allow_Dice_Roll;
    if (could_throw_ && !can_throw) tumbling_ = 0;
    could_throw_ = can_throw;

    const bool waiting = is_waiting();
    glow_->set_active(waiting);
    call_->set_active(waiting);
    // This asks whether a tumble exists, not how long it has run: a fresh one holds 0 and must
    // still count.
    if (tumbling_) {
        *tumbling_ += game_time().delta();
        tumble(std::min(*tumbling_ / tumble_seconds, 1.0f));
        if (*tumbling_ >= tumble_seconds) tumbling_.reset();
    } else if (waiting) {
        wait_for_finger();
    } else {
        // Progress 1 is the rest pose, on the ground after whole turns, and clears any leftover
        // bob.
        tumble(1);
    }
}

/// Up, round twice and down again; the shadow shrinks as it rises.
void DiceLook::tumble(float progress) {
    // Fast at first, then easing: halfway, at the top of the flight, 0.875 of the spin is done.
    const float spin = 1 - std::pow(1 - progress, 3.0f);
    const float rise = std::sin(pi * progress);
    body_->set_local_position({0, tumble_height * rise, 0});
    body_->set_local_euler({0, 0, -360 * tumble_turns * spin});
    shadow_->set_local_scale(Vec3{1 - 0.4f * rise, 1 - 0.4f * rise, 1});
}

void DiceLook::wait_for_finger() {
    const float now = game_time().now();
    const float bob = 0.5f + 0.5f * std::sin(tau * bob_hz * now);
    body_->set_local_position({0, bob_height * bob, 0});
    body_->set_local_euler({});
    shadow_->set_local_scale(Vec3{1 - 0.06f * bob, 1 - 0.06f * bob, 1});
    const float pulse = 0.5f + 0.5f * std::sin(tau * glow_hz * now);
    glow_->set_local_scale(Vec3{0.92f + 0.12f * pulse, 0.92f + 0.12f * pulse, 1});
    glow_->get<Image>().colour.a = 0.55f + 0.35f * pulse;
}

}  // namespace games::snakesladders
