/*
 * Plays the one-ball labyrinth: the tilt pushes the ball on each physics step, and triggers decide
 * what follows. Finish and hole both lead to the same delayed restart, but only the finish scores
 * and sets `finishdone`, which blocks further triggers until the restart.
 */
#include "games/ballgames/labyrinth/labyrinth_puzzle.hpp"

#include "games/ballgames/labyrinth/tilt.hpp"
#include "games/common/view.hpp"

namespace games::labyrinth {

namespace {
constexpr Vec3 labyrinth_gravity{0, -20, 0};
constexpr float knock_full_speed = 20;
constexpr float restart_delay = 1;
}  // namespace

void labyrinthPuzzleScript::on_start() {
    device().keep_screen_awake(true);
    physics().gravity = labyrinth_gravity;
    counter = 0;
    counterText->text = std::to_string(counter);
    finishdone = false;
    move_to(object(), *startpos);
    rb = object().get<Body>();
    move_finish();
    finishPrefab->set_active(true);
}

void labyrinthPuzzleScript::on_step() {
    roll_by_tilt(*rb, speed, *ballrolling, true);
}

void labyrinthPuzzleScript::on_trigger_enter(Object& other) {
    if (finishdone) return;
    if (other.tag == "complete") {
        ++counter;
        counterText->text = std::to_string(counter);
        finishdone = true;
        start(restart());
    } else if (other.tag == "fail") {
        start(restart());
    }
}

void labyrinthPuzzleScript::on_contact(const Contact&) {
    // A knock still sounding is left to end, so continued contact does not keep restarting it.
    if (ballhit->is_playing()) return;
    ballhit->play();
    // Louder with speed: 10 units a second gives half volume.
    ballhit->volume = rb->speed() / knock_full_speed;
}

Routine labyrinthPuzzleScript::restart() {
    // The ball stays where it fell until the delay is over.
    co_await seconds(restart_delay);
    finishdone = false;
    counterText->text = std::to_string(counter);
    move_to(object(), *startpos);
    move_finish();
}

void labyrinthPuzzleScript::move_finish() {
    move_to(*finishPrefab, *rng().pick(finishPositions));
}

}  // namespace games::labyrinth
