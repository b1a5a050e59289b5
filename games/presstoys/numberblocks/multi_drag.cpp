/*
 * Gives each finger below maxTouch its own spring, kept at the finger's index. A new touch goes
 * through grab, which picks a body and ties the spring to it; DragObject then moves the spring's
 * end each frame until the finger lifts. Several fingers may hold one body, so its own damping is
 * stored once and put back by the last to let go.
 */
#include "games/presstoys/numberblocks/multi_drag.hpp"

namespace games::numberblocks {

void MultiDragRigidbody2D::on_start() {
    cam = main_camera();
    // Finger 0 uses Dragger1. The springs are counted out here, so maxTouch must not be raised
    // afterwards.
    for (int k = 1; k <= maxTouch; ++k)
        springJoints.emplace_back(object().add_child(fmt::format("Dragger{}", k)).add<Spring2D>());
}

void MultiDragRigidbody2D::on_frame() {
    for (const Touch& touch : input().touches()) {
        if (touch.finger < maxTouch && touch.phase == TouchPhase::Began) grab(touch);
    }
}

void MultiDragRigidbody2D::grab(const Touch& touch) {
    constexpr int layer_count = 32;
    // The bodies lie in the plane z = 0. A ray that misses it gives no point, and so no hit.
    const std::optional<Vec3> point = Plane{axis::forward, {}}.intersect(cam->ray_through(touch.position));
    Object* hit =
        point ? physics2d().overlap_point(Vec2(*point), {.layers = layer_bit(layerMask % layer_count)})
              : nullptr;
    Body2D* body = hit ? hit->try_get<Body2D>() : nullptr;
    if (!body || body->is_kinematic) return;

    Spring2D& joint = *springJoints[touch.finger];
    joint.object().set_position(*point);
    // Must be set before DragObject starts, which reads the body from the joint.
    joint.connected = body;
    joint.connected_anchor = centerOfMass ? Vec2{} : Vec2(hit->to_local(*point));
    start(DragObject(touch.finger, glm::distance(hit->position(), cam->object().position())));
    grabbed.raise(*hit);
}

int MultiDragRigidbody2D::fingers_on(const Body2D& body) const {
    return static_cast<int>(std::ranges::count_if(
        springJoints, [&](const Ref<Spring2D>& joint) { return joint->connected.get() == &body; }));
}

Routine MultiDragRigidbody2D::DragObject(int Id, float length) {
    Spring2D& joint = *springJoints[Id];
    Body2D& body = *joint.connected;
    joint.length = distance;
    joint.damping_ratio = dampingRatio;
    joint.frequency = frequency;
    // A second finger finds the entry there and leaves it alone; otherwise it would store the held
    // damping as the body's own.
    own_damping_.try_emplace(body.handle(), Damping{body.drag, body.angular_drag});
    body.drag = linearDrag;
    body.angular_drag = angularDrag;

    // It lets go in the frame of the lift, since the next frame may give the number to a new finger.
    for (const Touch* touch = input().find_touch(Id); touch && !touch->is_over();
         touch = input().find_touch(Id)) {
        joint.object().set_position(cam->ray_through(touch->position).at(length));
        co_await next_frame();
    }
    // Cleared before the count, so that this finger does not count itself.
    joint.connected = nullptr;
    if (fingers_on(body) > 0) co_return;
    // Taking the entry out lets the next grab store the damping afresh.
    const Damping own = own_damping_.extract(body.handle()).mapped();
    body.drag = own.linear;
    body.angular_drag = own.angular;
}

}  // namespace games::numberblocks
