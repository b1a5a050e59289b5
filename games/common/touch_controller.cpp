/*
 * Reads the pointer once a frame, keeps its phase and last movement in public fields, and raises
 * events that pass the controller itself, so handlers read those fields. Two or more touches take
 * over the frame: the single-pointer events, eventTouch included, stay silent until the frame
 * after the extra touch has gone. Otherwise the specific events come first and eventTouch closes
 * the frame, even when nothing is touching.
 */
#include "games/common/touch_controller.hpp"

namespace games {

TouchController& TouchController::share() {
    // The reference is tested on each call, so an empty one leads to a new controller.
    if (!_instance) _instance = create_object("EventTouchSingleTon").add<TouchController>();
    return *_instance;
}

void TouchController::on_start() {
    const float width = screen().width(), height = screen().height();
    _screenDiagonalSize = std::sqrt(width * width + height * height);
    _minSwipeDistancePixels = _minSwipeDistance * _screenDiagonalSize;
}

void TouchController::on_frame() {
    const Vec3 pointer{input().pointer(), 0};
    const float now = game_time().now();
    if (input().touches().size() >= 2) {
        _isMultiTouchBegan = true;
        // Raised in each frame that has two or more touches, not just in the first.
        raise(eventTouchMultiTouchBegan);
        return;
    }
    if (_isMultiTouchBegan) {
        raise(eventTouchMultiTouchEnded);
        _currentPos = pointer;
        _currentTime = now;
        // Clearing the movement here and the time below keeps motion from before the second touch
        // from counting as a swipe on release.
        _deltaPos = {};
        _isMultiTouchBegan = _isMoved = false;
        _phase = TouchPhase::Began;
        _deltaTime = 0;
        return;
    }
    if (input().pointer_pressed()) {
        _currentPos = _previousPos = pointer;
        _currentTime = now;
        _phase = TouchPhase::Began;
        _isMoved = false;
        _touchStartPos = Vec2(pointer);
        _deltaPos = {};
        _deltaTime = 0;
        raise(eventTouchBegan);
    } else if (input().pointer_held()) {
        // The comparison uses the position before the latest one, so the first still frame after a
        // move is another Moved with a zero _deltaPos, and Stationary follows a frame later. A
        // finger that rests before lifting therefore makes no swipe.
        if (squared_length(_previousPos - pointer) < 1e-10f) {
            _phase = TouchPhase::Stationary;
            raise(eventTouchStationary);
        } else {
            _deltaTime = now - _currentTime;
            _currentTime = now;
            _deltaPos = pointer - _currentPos;
            _previousPos = _currentPos;
            _currentPos = pointer;
            _isMoved = true;
            _phase = TouchPhase::Moved;
            raise(eventTouchMoved);
        }
    } else if (input().pointer_released()) {
        // The phase must be set before SwipeGesture, which returns on any other. _deltaPos is left
        // as the last Moved frame set it, so the swipe is judged by that frame's pace and not by
        // the whole path.
        _phase = TouchPhase::Ended;
        _previousPos = _currentPos;
        _currentPos = pointer;
        SwipeGesture();
        // A tap is a press and release with no Moved frame between them, however long it was held.
        if (!_isMoved) raise(eventTap);
        raise(eventTouchEnded);
    } else {
        _phase = TouchPhase::Cancelled;
    }
    raise(eventTouch);
}

void TouchController::SwipeGesture() {
    if (_phase != TouchPhase::Ended) return;
    const float dx = _deltaPos.x, dy = _deltaPos.y;
    // A pointer that never moved has no pace to measure.
    if (_deltaTime <= 0) return;
    // The larger axis decides, and a tie counts as vertical. A movement of (3, -1) pixels in 0.02
    // s runs at 150 pixels a second, which passes the default threshold of 50 and swipes right.
    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx / _deltaTime) >= _touchThresHold && dx != 0)
            raise(dx > 0 ? eventSwipeRight : eventSwipeLeft);
    } else if (std::abs(dy / _deltaTime) > _touchThresHold && dy != 0) {
        raise(dy > 0 ? eventSwipeUp : eventSwipeDown);
    }
}

void TouchController::on_destroy() {
    for (EventTouchDelegate* event :
         {&eventTouch, &eventSwipeLeft, &eventSwipeRight, &eventSwipeUp, &eventSwipeDown, &eventTap,
          &eventTouchBegan, &eventTouchStationary, &eventTouchMoved, &eventTouchEnded})
        event->clear();
}

}  // namespace games
