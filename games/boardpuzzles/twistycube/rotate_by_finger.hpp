#pragma once

#include "games/boardpuzzles/twistycube/cube_axes.hpp"

namespace games::twistycube {

/// The last few vectors pushed, oldest first.
class PositionQueue {
public:
    explicit PositionQueue(int capacity) : maxLength(capacity) {}

    int maxLength;
    std::deque<Vec3> list;

    void Push(Vec3 v);
    /// The zero vector when empty.
    Vec3 Average() const;
    void Clear() { list.clear(); }
};

/// Turns its object about its own position while the player drags, and lets it coast afterwards.
/// Also the motor of spins that start by themselves.
class RotateByFinger : public Behaviour {
public:
    static constexpr int SHAKE_SAMEPLE_COUNT = 10;
    static constexpr float DRAG_INDEX = 30;
    static constexpr float fingerDrag = 0.9f;

    /// Where a drag may start.
    enum class TouchArea { InObject = 0, OutObject = 1, Anywhere = 2 };

    /// Degrees per unit of speed.
    float rotateSpeed = 5;
    bool fingerEnable = true;
    TouchArea touchArea = TouchArea::InObject;
    PositionQueue lastMouse{SHAKE_SAMEPLE_COUNT};
    /// What the speed is multiplied by in each physics step of the coasting.
    float drag = fingerDrag;
    bool isDragging = false;
    bool isMoving = false;
    float lastSpeed = 0;
    Vec3 rotateAxis = axis::up;
    /// A finger has begun to turn the object.
    Event<> dragStarted;

    void SetStartSpeed(Vec3 axis, float speed, float startDrag);
    bool IsPointerOverUIObject() const { return ui().is_pointer_over_element(); }
    /// The pointer, as far from the camera as the object is.
    Vec3 GetMousePosition() const;

    void on_frame() override;
    void on_step() override;
    void on_animate() override;

private:
    bool may_start_here() const;
    void turn(float degrees);
};

}  // namespace games::twistycube
