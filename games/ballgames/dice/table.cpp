/*
 * Connects the dice table to physics, the phone's attitude and the camera. A face trigger resting
 * in the zone writes its number to the die it belongs to and has the score updated at once, so the
 * game manager must exist by then.
 */
#include "games/ballgames/dice/table.hpp"

#include "games/ballgames/dice/game_manager.hpp"

namespace games::dice {
namespace {

constexpr int highest_face = 10;
/// Of the rotation's x component.
constexpr float steepest_tip = 0.1f;

}  // namespace

int CheckZone::GetDiceScore(const Object& col) {
    for (int face = 1; face <= highest_face; ++face) {
        if (col.name == fmt::format("T{}", face)) return face;
    }
    return 0;
}

void CheckZone::on_trigger_stay(Object& other) {
    if (other.tag != "DiceTrigger") return;
    other.top().get<DiceControl>().number = GetDiceScore(other);
    GameManager::instance->UpdateScore();
}

void CupController::on_create() {
    input().gyroscope_enabled = true;
    start(follow_phone());
}

Routine CupController::follow_phone() {
    co_await next_frame();
    // The attitude after one frame becomes the rest pose: with the phone unmoved the target below
    // reduces to no rotation.
    const Quat Rotation_Origin = input().attitude() * euler(0, 0, 180);
    const Quat correction = euler(180, 180, 0);
    while (true) {
        const Quat present = object().rotation();
        Quat target = glm::inverse(Rotation_Origin) * input().attitude() * correction;
        // A quaternion and its negative are the same rotation; matching signs makes the lerp take
        // the short way.
        if (glm::dot(present, target) < 0) target = -target;
        const Quat eased =
            glm::normalize(glm::lerp(present, target, clamp01(maxSpeed * game_time().delta())));
        object().set_rotation({eased.w, std::clamp(eased.x, -steepest_tip, steepest_tip), 0, 0});
        co_await next_frame();
    }
}

void Ground::SetGroundSize() {
    const Camera& camera = *GameManager::instance->mainCamera;
    const float dist = object().position().y - camera.object().position().y;
    const Vec3 pos = camera.screen_to_world({0, 0}, dist);
    object().set_local_scale({pos.z, object().local_scale().y, 2 * pos.z});
}

}  // namespace games::dice
