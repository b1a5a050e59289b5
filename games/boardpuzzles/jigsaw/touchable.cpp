/*
 * Turns one finger's touch into press, keep and release steps, frame by frame. on_frame reads the
 * phase, casts a ray to update the shared touch record, and then runs the step that applies, which
 * completes the record before raising its event. The record must exist by then; on_create makes
 * it.
 */
#include "games/boardpuzzles/jigsaw/touchable.hpp"

namespace games::jigsaw {

Vec2 PicturePuzzleTouchable::finger_point() const {
    const Touch* finger = input().find_touch(indexTouch);
    return finger ? finger->position : Vec2{};
}

void PicturePuzzleTouchable::on_frame() {
    deltaTime = frame_seconds;
    inputPress = inputKeep = inputRelease = false;
    if (const Touch* finger = input().find_touch(indexTouch)) {
        // A cancelled touch ends the hold as a lift does, so that nothing stays held.
        inputPress = finger->phase == TouchPhase::Began;
        inputRelease = finger->is_over();
        inputKeep = !inputPress && !inputRelease;
    }
    if (!inputPress && !inputKeep && !inputRelease) {
        touch->isOnObject = false;
        return;
    }
    const Vec2 point = finger_point();
    // Over a control the ray is skipped, and isOnObject and worldPosition keep their earlier
    // values.
    if (passThroughUI || !ui().is_finger_over_ui(indexTouch)) {
        const auto hit = physics().raycast(main_camera().ray_through(point),
                                           {.layers = layerMask, .max_distance = raycastLength});
        touch->isOnObject = hit && hit->object->is_within(object());
        // A miss leaves the last point hit, so a finger that slides off still releases with a
        // point on the object.
        if (touch->isOnObject) touch->worldPosition = hit->point;
    }
    const Vec2 viewport = glm::clamp(point / screen().size(), Vec2{0}, Vec2{1});
    coordinate = Vec3(viewport, 0);
    // Only the press needs a hit; keep and release also run off the object.
    if (inputPress && touch->isOnObject) press();
    if (inputKeep) keep();
    if (inputRelease) release();
}

void PicturePuzzleTouchable::press() {
    MyTouch& t = *touch;
    t.touchTime = 0;
    t.touchPosition = t.initialPosition = t.oldPosition = coordinate;
    t.initialWorldPosition = t.oldWorldPosition = t.worldPosition;
    t.InitialTouchTime = game_time().real_now();
    t.coveredDistance = t.worldCoveredDistance = 0;
    premuto = true;
    onPress.raise(t);
}

void PicturePuzzleTouchable::keep() {
    MyTouch& t = *touch;
    t.delta = t.touchPosition - t.oldPosition;
    t.coveredDistance += glm::length(t.delta);
    t.oldPosition = t.touchPosition;
    t.deltaWorld = t.worldPosition - t.oldWorldPosition;
    t.worldCoveredDistance += glm::length(t.deltaWorld);
    t.oldWorldPosition = t.worldPosition;
    t.touchPosition = coordinate;
    t.touchTime += deltaTime;
    onKeep.raise(t);
}

void PicturePuzzleTouchable::release() {
    MyTouch& t = *touch;
    inputKeep = false;
    t.finalPosition = coordinate;
    t.finalWorldPosition = t.worldPosition;
    // Covering 0.06 in 0.2 s gives a speed of 0.3 and passes the default thresholds. A lift
    // without any keep has covered 0 and fails before the division by touchTime.
    if (premuto && t.touchTime < swipeTimeThreshold && t.coveredDistance > swipeDistanceThreshold &&
        t.coveredDistance / t.touchTime > swipeSpeedThreshold)
        onSwipe.raise(t.finalWorldPosition - t.initialWorldPosition);
    // Listeners of onRelease find touchTime already zeroed; the two clock stamps still give the
    // time held.
    t.finalTouchTime = game_time().real_now();
    premuto = false;
    t.touchTime = 0;
    t.finalPreviousTouchPosition = t.finalPosition;
    onRelease.raise(t);
}

}  // namespace games::jigsaw
