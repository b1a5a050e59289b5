#pragma once

#include "games/common/game.hpp"

namespace games::jigsaw {

/// What one finger has done over an object: positions in viewport units and on the object.
struct MyTouch {
    MyTouch(int finger, Object& owner) : indexTouch(finger), touchObject(owner) {}

    Vec3 touchPosition{}, delta{}, oldPosition{}, initialPosition{}, finalPosition{};
    /// The last ray through the finger hit the object.
    bool isOnObject = false;
    Vec3 worldPosition{}, deltaWorld{}, oldWorldPosition{}, initialWorldPosition{}, finalWorldPosition{};
    /// Seconds held, unscaled, and the unscaled clock at the press and at the release.
    float touchTime = 0, InitialTouchTime = 0, finalTouchTime = 0;
    float coveredDistance = 0, worldCoveredDistance = 0;
    Vec3 finalPreviousTouchPosition{};
    int indexTouch;
    Ref<Object> touchObject;

    float VelocitaMedia() const { return coveredDistance / touchTime; }
    float VelocitaMediaWorld() const { return worldCoveredDistance / touchTime; }
};

/// Reports the press, hold, release and swipe of one finger over its object.
class PicturePuzzleTouchable : public Behaviour {
public:
    /// Also reacts over interface controls.
    bool passThroughUI = false;
    int indexTouch = 0;
    LayerMask layerMask = all_layers;
    float swipeDistanceThreshold = 0.03f, swipeSpeedThreshold = 0.2f, swipeTimeThreshold = 0.3f;
    float raycastLength = 100;
    std::optional<MyTouch> touch;
    bool inputPress = false, inputKeep = false, inputRelease = false;
    Event<MyTouch&> onPress, onKeep, onRelease;
    Event<Vec3> onSwipe;
    float deltaTime = 0;
    Vec3 coordinate{};
    /// The press began on this object.
    bool premuto = false;

    void on_create() override { touch.emplace(indexTouch, object()); }
    void on_frame() override;

private:
    void press();
    void keep();
    void release();
    Vec2 finger_point() const;
};

}  // namespace games::jigsaw
