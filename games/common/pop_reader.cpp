/*
 * Turns a screen position into a pop by picking a tagged object there and handing it to the
 * receiver.
 */
#include "games/common/pop_reader.hpp"

namespace games {

void PopReader::Castray(Vec2 pos) {
    // This pick ignores tags, so the line can be logged without a pop.
    if (physics().pick(pos)) log_info("we are in");
    pop_at(pos);
}

void PopReader::pop_at(Vec2 screen_point) {
    Object* bubble = pick_tagged(screen_point, "pop");
    auto* receiver = object().find_above<PopReceiver>();
    if (bubble && receiver) receiver->changesprite(*bubble);
}

void PopReader::log_phase(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) log_info("touch is moving");
    if (touch.phase == TouchPhase::Ended) log_info("touch ended");
}

}  // namespace games
