#include "games/tubesort/stage.hpp"

#include "games/tubesort/glass.hpp"

namespace games::tubesort {
namespace {

constexpr float shelf_overhang = 3.9f;
/// The picture's height, and how much of it lies above the line that the tubes stand on.
constexpr float shelf_height = 4.5f, shelf_rise = 0.8f;
/// Room for the lowest shelf, and for a lifted or pouring tube.
constexpr float room_below = 2.8f, room_above = 6;

}  // namespace

void Shelves::draw(DrawQueue& queue) {
    for (const Row& row : rows) {
        const float half_width = rows.front().half_span() + shelf_overhang,
                    top = row.y + Glass::foot + shelf_rise;
        queue.add_sprite(plank_, {{-half_width, top - shelf_height}, {half_width, top}},
                         {.border_scale = shelf_height / plank_.pixel_size().y});
    }
}

void Framing::frame(const TubeLayout& layout) {
    top_ = layout.rows.front().y + Glass::mouth + room_above;
    bottom_ = layout.rows.back().y + Glass::foot - room_below;
}

void Framing::on_late_frame() {
    // The picture keeps its whole size, so that the camera shows the scene's width exactly; it only
    // moves up or down. A toast may cover the foot of the lower tubes while it shows.
    const Rect room{{0, toolbar_height}, screen().size() - Vec2{0, kit::hub_bar_height}};
    object().get<Camera>().viewport = Rect::around(room.centre() / screen().size(), Vec2{1});
    object().set_position({0, (top_ + bottom_) / 2, object().position().z});
}

}  // namespace games::tubesort
