/*
 * A Ballscript entering the trigger adds to the count, plays the stars and raises `scored`; Score
 * compares that count each frame and rewrites its text only after a change.
 */
#include "games/ballgames/basketball/goal.hpp"

#include "games/ballgames/basketball/basketball_manager.hpp"

namespace games::basketball {

void GoalArea::on_trigger_enter(Object& other) {
    auto* ball = other.try_get<Ballscript>();
    if (!ball) return;
    ++score;
    // Marked before `scored` goes out, so subscribers already find the ball counted as a goal.
    ball->goaldone = true;
    psStar->play();
    scored.raise();
}

void GoalHoop::on_start() {
    constexpr float bead_radius = 0.042f, degrees_apart = 30;
    // Twelve beads, with neighbours about 0.54 apart.
    for (float angle = 0; angle < 360; angle += degrees_apart) {
        object().add<Collider>({.shape = shape::Sphere{bead_radius},
                                .centre = rim_centre + euler(0, angle, 0) * axis::forward * rim_radius,
                                .bounce = bounce});
    }
}

void Score::PushedResetButton() {
    goalArea->Restartit();
    textScore->set_number(tempScore = 0);
}

void Score::on_frame() {
    if (tempScore != goalArea->score) textScore->set_number(tempScore = goalArea->score);
}

}  // namespace games::basketball
