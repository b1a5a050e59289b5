#include "games/ballgames/cornpipe/corn_pipe_manager.hpp"

#include "games/ballgames/cornpipe/corn_ring_controller.hpp"
#include "games/ballgames/cornpipe/track.hpp"

namespace games::cornpipe {

namespace {
constexpr float panel_delay = 0.5f, next_round_delay = 1;
constexpr int longest_track = 24;
}  // namespace

void CornPipeManager::on_create() {
    instance = *this;
}

void CornPipeManager::on_start() {
    numbercounter = 0;
    start_round();
}

void CornPipeManager::reset() {
    loading->set_active(false);
    start_round();
}

// Each round counts its own markers, so that each gets its random length, and the ring passes its
// first segments again before it builds on.
void CornPipeManager::start_round() {
    trackFill = false;
    gamestarted = true;
    tryagain->set_active(false);
    wintext->set_active(false);
    pginstance = instantiate(pipegenerator, maingame.get());
    ppinstance = instantiate(pipeprop, maingame.get());
    player->object().set_position({});
    player->object().child(0).get<Animator>().rebind();
    noofpipescounter = 0;
    player->ignorePipes = 2;
    totalnoofpipes = rng().integer(0, longest_track + 1);
    noofgameswin->set_number(numbercounter);
    player->speed = CornRingController::climbing_speed;
    pginstance->get<PipeGenerator>().Startpipe();
}

// Only a running round has a track to ask for its finish.
void CornPipeManager::on_frame() {
    if (!gamestarted) return;
    if (noofpipescounter >= totalnoofpipes || trackFill) {
        trackFill = false;
        pginstance->get<PipeGenerator>().spawnFinish = true;
    }
}

// A round ends once, even when the ring meets the finish and a hurdle in one step.
void CornPipeManager::GameOver() {
    if (!gamestarted) return;
    pginstance->get<PipeGenerator>().destroypipe();
    ppinstance->get<PropPool>().destroyprops();
    gamestarted = false;
    player->isCutting = false;
    player->speed = 0;
    call_after(panel_delay, &CornPipeManager::callloading);
    call_after(panel_delay, &CornPipeManager::callads);
    call_after(next_round_delay, &CornPipeManager::reset);
}

}  // namespace games::cornpipe
