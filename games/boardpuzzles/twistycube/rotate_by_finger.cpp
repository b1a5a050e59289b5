/*
 * Turns an object with the pointer and lets it coast after the release. While dragging, on_frame
 * compares the pointer with the average of its last positions, which gives both the speed and the
 * axis. The release hands these over to the coasting, in which on_step lowers the speed and
 * on_animate makes the turn. SetStartSpeed enters the same coasting without a finger.
 */
#include "games/boardpuzzles/twistycube/rotate_by_finger.hpp"

namespace games::twistycube {
namespace {

constexpr float ray_length = 1000;
constexpr float stopped = 0.001f;

}  // namespace

void PositionQueue::Push(Vec3 v) {
    // At a capacity of 10 the eleventh push drops the first vector. The check for an empty list
    // keeps a capacity of zero from popping nothing.
    if (std::ssize(list) >= maxLength && !list.empty()) list.pop_front();
    list.push_back(v);
}

Vec3 PositionQueue::Average() const {
    Vec3 sum{};
    for (const Vec3 v : list) sum += v;
    return list.empty() ? Vec3{} : sum / static_cast<float>(list.size());
}

// Ends a drag in progress, so that the pointer does not overwrite the given speed and axis in the
// next frame.
void RotateByFinger::SetStartSpeed(Vec3 axis, float speed, float startDrag) {
    lastSpeed = speed;
    rotateAxis = axis;
    drag = startDrag;
    isDragging = false;
    isMoving = true;
}

// Both depths being equal, a pointer movement is measured at the object's distance.
Vec3 RotateByFinger::GetMousePosition() const {
    const Camera& camera = main_camera();
    return camera.screen_to_world(input().pointer(),
                                  glm::distance(object().position(), camera.object().position()));
}

bool RotateByFinger::may_start_here() const {
    if (touchArea == TouchArea::Anywhere) return true;
    const auto hit =
        physics().raycast(main_camera().ray_through(input().pointer()), {.max_distance = ray_length});
    // Hitting nothing counts as off the object, and so does hitting something that is not part of
    // it.
    const bool on_object = hit && Utils::HasChild(object(), hit->object);
    return touchArea == TouchArea::InObject ? on_object : !on_object;
}

void RotateByFinger::turn(float degrees) {
    object().rotate_around(object().position(), rotateAxis, degrees);
}

void RotateByFinger::on_frame() {
    // The press that starts a drag only records its position; turning begins with the next frame.
    if (fingerEnable && input().pointer_pressed() && !IsPointerOverUIObject()) {
        if (!may_start_here()) return;
        isDragging = true;
        drag = fingerDrag;
        lastMouse.Clear();
        lastMouse.Push(GetMousePosition());
        dragStarted.raise();
    } else if (isDragging) {
        const Vec3 p = GetMousePosition(), m = lastMouse.Average();
        // The square root evens out slow and fast drags: a distance of 0.04 gives a speed of -0.2,
        // which at a rotateSpeed of 5 is a turn of -1 degree in this frame.
        lastSpeed = -std::sqrt(glm::distance(p, m));
        const Vec3 a = p - m, b = main_camera().object().position() - object().position();
        // The cross product of the drag and the direction to the camera, so the axis is at right
        // angles to both.
        rotateAxis = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        turn(lastSpeed * rotateSpeed);
        // Pushed after the average is taken, so that the pointer is compared with earlier
        // positions only.
        lastMouse.Push(p);
        if (input().pointer_released()) {
            isDragging = false;
            isMoving = true;
        }
    }
}

void RotateByFinger::on_step() {
    if (!isMoving) return;
    // From a speed of 1 a drag of 0.9 stops after 66 steps; a drag of 1 keeps the spin going for
    // good.
    lastSpeed *= drag;
    if (std::abs(lastSpeed) < stopped) isMoving = false;
}

void RotateByFinger::on_animate() {
    // The speed falls step by step, but the turn it makes is spread over the frames, which come more
    // often than steps: turning only in steps would make the coasting stutter.
    if (isMoving) turn(lastSpeed * rotateSpeed * DRAG_INDEX * game_time().delta());
}

}  // namespace games::twistycube
