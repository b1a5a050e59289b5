#pragma once

#include "games/common/game.hpp"

namespace games {

/// A pointer-gesture source that any game may ask for: the phases of the primary pointer, taps,
/// swipes in four directions, and the start and end of multi-touch.
class TouchController : public Behaviour {
public:
    using EventTouchDelegate = Event<TouchController&>;

    /// The one controller, made on first use on an object of its own.
    static TouchController& share();

    EventTouchDelegate eventTouch, eventSwipeLeft, eventSwipeRight, eventSwipeUp, eventSwipeDown, eventTap,
        eventTouchBegan, eventTouchStationary, eventTouchMoved, eventTouchEnded, eventTouchMultiTouchBegan,
        eventTouchMultiTouchEnded;

    /// Pixels a second that a swipe must reach.
    float _touchThresHold = 50;
    /// A fraction of the screen's diagonal.
    float _minSwipeDistance = 0.1f;

    Vec3 _previousPos{}, _currentPos{}, _deltaPos{};
    float _deltaTime = 0, _currentTime = 0;
    TouchPhase _phase = TouchPhase::Cancelled;
    float _screenDiagonalSize = 0, _minSwipeDistancePixels = 0;
    bool _isMoved = false;
    Vec2 _touchStartPos{};
    bool _isMultiTouchBegan = false;

    void SwipeGesture();

    void on_start() override;
    void on_frame() override;
    void on_destroy() override;

private:
    void raise(EventTouchDelegate& event) { event.raise(*this); }
    static inline Ref<TouchController> _instance;
};

}  // namespace games
