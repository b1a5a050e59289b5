/*
 * Places a token's art and shadow on each late frame, reading the walker's position but never
 * changing it. While a path given to ride remains, both follow that path; otherwise they stay with
 * the walker, and hop lifts and stretches the art.
 */
#include "games/boardpuzzles/snakesladders/token_look.hpp"

namespace games::snakesladders {
namespace {

constexpr float ride_speed = 6;

/// The point at a distance along the polyline, and whether that is its end.
std::pair<Vec3, bool> along(const std::vector<Vec3>& path, float distance) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::length(path[i] - path[i - 1]);
        if (distance <= length) return {path[i - 1] + (path[i] - path[i - 1]) * (distance / length), false};
        // With legs of 3 and 4, a distance of 5 leaves 2 for the second leg, which gives its
        // midpoint.
        distance -= length;
    }
    return {path.back(), true};
}

}  // namespace

void TokenLook::ride(std::vector<Vec3> path) {
    path_ = std::move(path);
    travelled_ = 0;
}

float TokenLook::hop() const {
    const Follow_The_Path& walker = *walker_;
    const int next = walker.waypoint_Index;
    if (!walker.move_Permit_Granted || next < 1 || next >= std::ssize(walker.way_Points)) return 0;
    const Vec3 from = walker.way_Points[next - 1]->position(), to = walker.way_Points[next]->position();
    const float span = glm::length(to - from);
    if (span <= 0) return 0;
    // With 0.5 left of a span of 2, done is 0.75 and the height sin(0.75 pi), about 0.71 of the
    // full hop. The clamp keeps the sine from going negative.
    const float done = std::clamp(1 - glm::length(to - walker.object().position()) / span, 0.0f, 1.0f);
    return hop_height_ * std::sin(pi * done);
}

void TokenLook::on_late_frame() {
    const Vec3 home = walker_->object().position();
    if (!path_.empty()) {
        travelled_ += ride_speed * game_time().delta();
        const auto [seen, ended] = along(path_, travelled_);
        // The point seen is a copy, so the path's end is still shown on this frame; the next one
        // returns to the walker.
        if (ended) path_.clear();
        art_->set_position(seen + Vec3{0, 0.12f, 0});
        shadow_->set_position(seen);
        return;
    }
    art_->set_position(home + Vec3{0, hop(), 0});
    shadow_->set_position(home);
    art_->set_local_scale(Vec3{1 - 0.6f * hop(), 1 + 0.5f * hop(), 1});
}

}  // namespace games::snakesladders
