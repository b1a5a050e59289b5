/*
 * Turns a list of points into a band of camera-facing quads, and feeds such a band from the path
 * of a moving object. Each late frame the trail records a mark, drops those that are too old and
 * rewrites the ribbon's points, newest first. The band's start style therefore sits at the object
 * and its end style at the oldest mark.
 */
#include "engine/render/ribbon.hpp"

#include "engine/render/draw_queue.hpp"

namespace engine {

void Ribbon::draw(DrawQueue& queue) {
    // Also keeps `last` above 0, which `edge` divides by.
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const Vec3 view = queue.facing() * axis::forward;
    // A line across the middle of the disc gives both edges their smoothing.
    const auto edge = [&](std::size_t i, float side) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        // The direction runs from the previous point to the next, so adjoining quads share their
        // corners; an end point uses its one neighbour.
        const Vec3 across = unit(glm::cross(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0], view));
        return Corner{points[i] + across * (side - 0.5f) * blend(style.width, style.end_width, t),
                      {0.5f, side},
                      blend(style.colour, style.end_colour, t)};
    };
    queue.begin({profile_.texture, style.additive});
    for (std::size_t i = 0; i < last; ++i)
        queue.add_quad({edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
}

void Trail::clear() {
    marks_.clear();
    if (ribbon_) ribbon_->points.clear();
}

void Trail::on_late_frame() {
    const float now = game_time().now();
    const Vec3 position = object().drawn_position();
    // A resting object adds no marks, so its trail shortens as the old ones expire.
    if (emitting && (marks_.empty() || marks_.front().position != position))
        marks_.push_front({position, now});
    while (!marks_.empty() && now - marks_.back().time > seconds_) marks_.pop_back();

    ribbon_->points.clear();
    for (const Mark& mark : marks_) ribbon_->points.push_back(mark.position);
}

}  // namespace engine
