/*
 * Lets a single finger take hold of a body, drag it and let it fly. Each frame reads the touch,
 * casts rays through the camera and keeps the grip in myRigid; each step then eases the held body
 * towards dragPosition.
 */
#include "games/boardpuzzles/jigsaw/drag_puzzle_pieces.hpp"

namespace games::jigsaw {
namespace {

constexpr float ray_length = 100;

}  // namespace

std::optional<RayHit> DragPuzzlePieces::ray(LayerMask layers) const {
    return physics().raycast(shatterPuzzleCamera->ray_through(Vec2(inputPosition)),
                             {.layers = layers, .max_distance = ray_length});
}

void DragPuzzlePieces::on_frame() {
    const auto& touches = input().touches();
    giveInput = touches.size() == 1;
    if (giveInput) {
        downInput = touches.front().phase == TouchPhase::Began;
        upInput = touches.front().phase == TouchPhase::Ended;
        inputPosition = Vec3(touches.front().position, 0);
    }
    if (downInput && !myRigid) {
        const bool cancelled = canCancel && ray(layerMaskCancel);
        const auto hit = ray(layerMask);
        Body* body = hit ? hit->object->find_above<Body>() : nullptr;
        // The body may sit above the object whose collider was hit. Gravity goes off while it is
        // held and comes back in throw_body.
        if (!cancelled && body) {
            myRigid = *body;
            body->uses_gravity = false;
            follow = true;
        }
    }
    if (giveInput && myRigid) {
        // The throw uses the last dragPosition, because this frame's point is not taken over.
        if (canCancel && ray(layerMaskCancel)) return throw_body();
        const Vec2 point = shatterPuzzleCamera->screen_to_plane(Vec2(inputPosition));
        dragPosition = {point.x, point.y, 0};
    }
    if (upInput && myRigid) throw_body();
}

void DragPuzzlePieces::on_step() {
    if (!follow || !myRigid) return;
    Object& held = myRigid->object();
    // At 0.3 a step closes 30% of the gap, so the body always trails the finger a little.
    held.set_position(blend(held.position(), dragPosition, std::clamp(lerpSpeed, 0.0f, 1.0f)));
}

void DragPuzzlePieces::throw_body() {
    const Vec3 away = dragPosition - myRigid->object().position();
    const float length = glm::length(away);
    // That remaining gap sets the speed: 1 unit gives 8, and 2.5 units or more give the limit of
    // 20.
    const float speed = std::clamp(length * throwForce, -maxThrowForce, maxThrowForce);
    // A gap of nearly zero has no direction to divide out, so the body is simply left at rest.
    myRigid->velocity = length > 1e-5f ? speed * away / length : Vec3{};
    myRigid->uses_gravity = true;
    follow = false;
    myRigid = {};
}

}  // namespace games::jigsaw
