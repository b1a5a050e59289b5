#include "games/tubesort/stage.hpp"

#include "games/tubesort/glass.hpp"

namespace games::tubesort {
namespace {

constexpr float shelf_overhang = 3.9f;
/// The picture's height, and how much of it lies above the line that the tubes stand on.
constexpr float shelf_height = 4.5f, shelf_rise = 0.8f;
/// Room for the lowest shelf, and for a lifted or pouring tube.
constexpr float room_below = 2.8f, room_above = 6;
/// Beyond the outermost tubes' centres.
constexpr float room_aside = 4.4f;
/// The tubes keep above the toasts as well as the buttons: the one that tells of an added tube shows
/// while the player reaches for it.
constexpr float room_bottom = std::max(toolbar_height, Screen::toast_line + Screen::toast_clearance);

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
    width_ = 2 * (layout.rows.front().half_span() + room_aside);
    top_ = layout.rows.front().y + Glass::mouth + room_above;
    bottom_ = layout.rows.back().y + Glass::foot - room_below;
}

void Framing::on_late_frame() {
    auto& camera = object().get<Camera>();
    const Rect room{{0, room_bottom}, screen().size() - Vec2{0, kit::hub_bar_height}};
    const Vec2 fit = room.size() / (Vec2{width_, top_ - bottom_} * screen().height() / (2 * camera.size));
    camera.viewport = Rect::around(room.centre() / screen().size(), Vec2{std::min({1.0f, fit.x, fit.y})});
    object().set_position({0, (top_ + bottom_) / 2, object().position().z});
}

}  // namespace games::tubesort
