/*
 * Climbs with the ring, turns presses into cutting and decides by each trigger's tag what happens.
 * on_frame sets isCutting and on_trigger_enter reads it, so the blades count only at the moment of
 * entry: closing them once inside a kernel ring or a collar does nothing. Both endings go through
 * the manager's GameOver, which also sets the speed to 0 so that the ring stands still until the
 * next round.
 */
#include "games/ballgames/cornpipe/corn_ring_controller.hpp"

#include "games/ballgames/cornpipe/corn_pipe_manager.hpp"
#include "games/ballgames/cornpipe/track.hpp"

namespace games::cornpipe {

namespace {
constexpr int settled_size = 3;
}  // namespace

bool CornRingController::IsPointerOverUIObject() {
    return ui().is_pointer_over_element();
}

void CornRingController::on_create() {
    instance = *this;
    myRB = object().get<Body>();
}

void CornRingController::on_frame() {
    CornPipeManager& game = *CornPipeManager::instance;
    if (game.gamestarted) {
        if (input().pointer_pressed() && !IsPointerOverUIObject()) {
            cutterAnim->set_bool("Cut", true);
            isCutting = true;
        }
        // Unlike a press, a lift counts over the interface too; otherwise the blades could stay
        // closed.
        if (input().pointer_released()) {
            cutterAnim->set_bool("Cut", false);
            isCutting = false;
        }
    }
    object().set_position(object().position() + axis::up * speed * game_time().delta());
}

void CornRingController::on_trigger_enter(Object& other) {
    CornPipeManager& game = *CornPipeManager::instance;
    if (other.tag == "numberofpipes") {
        ++game.noofpipescounter;
    } else if (other.tag == "Pipe") {
        pass_segment(other);
    } else if (other.tag == "Finish") {
        ++game.numbercounter;
        game.noofgameswin->set_number(game.numbercounter);
        game.winsource->play();
        game.wintext->set_active(true);
        game.GameOver();
    } else if (other.tag == "Props" && isCutting) {
        other.get<PropLine>().Cut();
        cutParticles->play();
        game.collectsource->play_once(game.collectclip);
    } else if (other.tag == "hurdle" && isCutting) {
        speed = 0;
        isCutting = false;
        game.losesource->play();
        game.tryagain->set_active(true);
        game.GameOver();
    }
}

void CornRingController::pass_segment(Object& trigger) {
    if (ignorePipes > 0) {
        --ignorePipes;
    } else {
        PipeGenerator::instance->GenerateBlock();
    }
    // mySize starts at 0 and becomes 3 at the first segment passed while not cutting. Until then,
    // a pass while cutting leaves the trigger enabled.
    if (mySize <= 2 && isCutting) return;
    cutterAnim->set_int("SizeID", settled_size);
    mySize = settled_size;
    trigger.get<Collider>().set_enabled(false);
}

}  // namespace games::cornpipe
