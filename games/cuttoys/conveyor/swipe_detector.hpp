#pragma once

#include "games/common/game.hpp"

namespace games::conveyor {

enum class SwipeDirection { Up, Down, Left, Right };

struct SwipeData {
    Vec2 StartPosition;
    Vec2 EndPosition;
    SwipeDirection Direction;
};

/// Lowers the knife for as long as a finger keeps moving down, and raises it when the finger lifts.
class SwipeDetector : public Behaviour {
public:
    static constexpr float raised_height = 1.5f;

    static inline Ref<SwipeDetector> instance;
    static inline Event<const SwipeData&> OnSwipe;

    /// Its value is the knife's height.
    Ref<Slider> slider;
    Ref<Object> knife, knifeIdletransform;
    bool detectSwipeOnlyAfterRelease = false;
    /// In pixels of the display, on either axis.
    float minDistanceForSwipe = 20;
    bool istouched = false;

    void on_start() override { instance = this; }
    void on_step() override;
    void on_frame() override;

private:
    enum Swiped { sideways, down, up };

    void on_create() override;
    void knifeidlepos();
    void DetectSwipe();
    void SendSwipe(SwipeDirection direction);
    void SwipeDetector_OnSwipe(const SwipeData& data);

    bool IsVerticalSwipe() const { return VerticalMovementDistance() > HorizontalMovementDistance(); }
    bool SwipeDistanceCheckMet() const {
        return std::max(VerticalMovementDistance(), HorizontalMovementDistance()) > minDistanceForSwipe;
    }
    float VerticalMovementDistance() const { return std::abs(fingerDownPosition.y - fingerUpPosition.y); }
    float HorizontalMovementDistance() const { return std::abs(fingerDownPosition.x - fingerUpPosition.x); }

    /// In pixels of the display: the latest touch sample, and where the present measurement began.
    Vec2 fingerDownPosition{}, fingerUpPosition{};
    Swiped swipedirectionint = sideways;
};

}  // namespace games::conveyor
