/*
 * Reacts to what balls and cans touch. A ball calls for its successor on hitting a can, on
 * leaving, or when its time is up, and `bring_next` lets just the first of these through. A can
 * that meets the pit or the boundary marks itself fallen and has the controller check the whole
 * level.
 */
#include "games/ballgames/cans/pieces.hpp"

#include "games/ballgames/cans/can_game_controller.hpp"

namespace games::cans {
namespace {

/// A ball may stay on a shelf or the counter, where it meets neither a can nor the pit.
constexpr float missed_after = 0.9f, cleared_away_after = 2.5f;
constexpr float blast_lift = 4;

CanGameController& game() {
    return *CanGameController::instance;
}

}  // namespace

void BallScript::on_start() {
    game().ballSpwanPos = object().position();
}

void BallScript::begin_flight() {
    call_after(missed_after, &BallScript::bring_next);
    call_after(cleared_away_after, &BallScript::leave);
}

void BallScript::on_contact(const Contact& contact) {
    if (contact.other.tag == "can") bring_next();
}

void BallScript::on_trigger_enter(Object& other) {
    if (other.tag == "Resetter") leave();
}

void BallScript::bring_next() {
    if (!std::exchange(has_brought_next_, true)) game().bring_ball();
}

void BallScript::leave() {
    // A ball may reach the pit before its miss timer runs out, so the next one is asked for here
    // too.
    bring_next();
    object().set_active(false);
    destroy(object());
}

void CanScript::on_trigger_enter(Object& other) {
    if (other.tag == "Resetter") {
        fall();
        object().set_active(false);
        game().canDroppingSound->play_once(game().droppingSound);
    } else if (other.tag == "boundaryCollider") {
        fall();
    } else if (other.tag == "ball") {
        game().canHittingSound->play_once(game().hittingSound);
    }
}

void CanScript::fall() {
    // Set before the check, which counts this can too.
    hasFallen = true;
    game().GroupFallenCheck();
}

void CanScript::on_contact(const Contact& contact) {
    // Clearing the flag keeps later contacts with the ball from setting off a second blast.
    if (contact.other.tag == "ball" && std::exchange(isBombCan, false)) blast();
}

void CanScript::blast() {
    const Vec3 centre = object().position();
    // Triggers are left out, and colliders without a `Body`, such as the shelves, are passed over
    // below.
    for (Object* near : physics().overlap_sphere(centre, blastRadius, {.hits_triggers = false})) {
        if (auto* body = near->try_get<Body>())
            body->add_explosion(blastForce, centre, blastRadius, blast_lift);
    }
    instantiate(blastFX, centre, no_rotation, find_object("ManagerHit"));
    game().blastSound->play();
}

}  // namespace games::cans
