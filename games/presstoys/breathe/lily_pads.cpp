#include "games/presstoys/breathe/lily_pads.hpp"

namespace games::breathe {
namespace {

/// Kept clear round a pad: its shade spreads a little beyond it, and it bobs.
constexpr float edge_margin = 28, horizon_gap = 36;
constexpr int rim_points = 24, fitting_rounds = 8;

std::optional<Vec3> on_water(const Camera& camera, Vec2 screen_point) {
    return Plane{axis::up, {}}.intersect(camera.ray_through(screen_point));
}

/// The rectangle round the pad's rim on the screen.
Rect seen_rim(const Camera& camera, Vec3 centre, float radius) {
    Rect seen = Rect::nothing();
    for (int i = 0; i < rim_points; ++i) {
        const Vec2 out = direction_at(360.0f * static_cast<float>(i) / rim_points) * radius;
        const Vec2 point(camera.world_to_screen(centre + Vec3{out.x, 0, out.y}));
        seen.min = glm::min(seen.min, point);
        seen.max = glm::max(seen.max, point);
    }
    return seen;
}

}  // namespace

Vec3 pad_place(const Camera& camera, const PadSpot& spot, const PondRoom& room) {
    Vec2 aim = spot.on_screen * Vec2{screen().width(), room.horizon};
    Vec3 place = on_water(camera, aim).value_or(Vec3{});
    // Near the screen a pad is seen larger than far off, so the nudges are found by trying.
    for (int round = 0; round < fitting_rounds; ++round) {
        const Rect seen = seen_rim(camera, place, spot.radius);
        const bool is_over_words = seen.max.x > room.words.min.x && seen.min.x < room.words.max.x;
        const Rect allowed{{edge_margin, is_over_words ? room.words.max.y : edge_margin},
                           {screen().width() - edge_margin, room.horizon - horizon_gap}};
        const Vec2 nudge =
            glm::max(allowed.min - seen.min, Vec2{0}) + glm::min(allowed.max - seen.max, Vec2{0});
        if (nudge == Vec2{0}) break;
        aim += nudge;
        place = on_water(camera, aim).value_or(place);
    }
    return place;
}

void PadLayout::on_start() {
    const Camera& camera = main_camera();
    for (auto& [pad, spot] : pads_) pad->set_position(pad_place(camera, spot, room_));
}

}  // namespace games::breathe
