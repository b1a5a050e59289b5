/*
 * Reads touches and turns them into the height of the knife. Travel is measured from a moving
 * start point; once it is long enough it is sent as a swipe, and the subscription made in
 * on_create() keeps its direction. While that direction is down, moving touches lower the slider.
 * With no touch, each step eases the knife back to its rest.
 */
#include "games/cuttoys/conveyor/swipe_detector.hpp"

#include "games/cuttoys/conveyor/game_manager_cut.hpp"

namespace games::conveyor {
namespace {

constexpr float return_rate = 3;

/// The display's own pixels, which the swipe's length counts: the logical screen is 1080 wide on every
/// display.
Vec2 on_display(const Touch& touch) {
    return touch.position * screen().pixels_per_unit();
}

}  // namespace

void SwipeDetector::on_create() {
    OnSwipe.subscribe(*this, [this](const SwipeData& data) { SwipeDetector_OnSwipe(data); });
}

void SwipeDetector::on_step() {
    if (!istouched) knifeidlepos();
}

void SwipeDetector::knifeidlepos() {
    knife->set_position(
        blend(knife->position(), knifeIdletransform->position(), return_rate * game_time().delta()));
    // Puts the slider back at the top at once, though the knife itself is still easing up, so the
    // next stroke counts from full height.
    slider->set_value(raised_height);
}

void SwipeDetector::on_frame() {
    for (const Touch& touch : input().touches()) {
        if (touch.phase == TouchPhase::Began) {
            // Both points start together, so travel from an earlier touch cannot count.
            fingerUpPosition = fingerDownPosition = on_display(touch);
            istouched = true;
        } else if (touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease) {
            fingerDownPosition = on_display(touch);
            DetectSwipe();
            // The last direction holds between swipes. The knife sinks one unit a second whatever
            // the finger's speed, so 1.5 to 0.35 takes 1.15 s of movement.
            if (swipedirectionint == down && GameManagercut::instance->touch)
                slider->set_value(slider->value() - game_time().delta());
            istouched = true;
        } else if (touch.is_over()) {
            fingerDownPosition = on_display(touch);
            DetectSwipe();
            istouched = false;
        }
    }
}

void SwipeDetector::DetectSwipe() {
    if (!SwipeDistanceCheckMet()) return;
    const Vec2 travel = fingerDownPosition - fingerUpPosition;
    if (IsVerticalSwipe()) {
        SendSwipe(travel.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    } else {
        SendSwipe(travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    }
    // Measuring starts afresh here, so a finger that turns back is noticed after one more minimum
    // distance. It must follow SendSwipe, which reports both points.
    fingerUpPosition = fingerDownPosition;
}

void SwipeDetector::SendSwipe(SwipeDirection direction) {
    // StartPosition receives the latest point and EndPosition the one where measuring began.
    OnSwipe.raise({fingerDownPosition, fingerUpPosition, direction});
}

void SwipeDetector::SwipeDetector_OnSwipe(const SwipeData& data) {
    swipedirectionint = data.Direction == SwipeDirection::Down ? down
                        : data.Direction == SwipeDirection::Up ? up
                                                               : sideways;
}

}  // namespace games::conveyor
