#include "games/boardpuzzles/jigsaw/show_off.hpp"

namespace games::jigsaw {

void ShowOff::on_start() {
    home_ = object().local_position();
    if (spotlight) spotlight_size_ = spotlight->get<UiRect>().size();
}

void ShowOff::on_late_frame() {
    const float step = game_time().delta() / glide_seconds;
    progress_ = std::clamp(progress_ + (while_shown->is_active() ? step : -step), 0.0f, 1.0f);
    const float t = closeness();

    auto& camera = object().get<Camera>();
    const Vec2 free = screen().size() - Vec2{2 * side_margin, kit::hub_bar_height + band_below};
    // As the camera's fit to the table has it; worked out afresh, so that the order of the two does
    // not matter.
    const Vec2 table_pixels = screen().size() - Vec2{0, kit::hub_bar_height};
    const float rest_units_per_pixel = std::max(table_view.x / table_pixels.x, table_view.y / table_pixels.y);
    const float close_units_per_pixel = std::max(frame_size.x / free.x, frame_size.y / free.y);
    const float units_per_pixel =
        std::lerp(rest_units_per_pixel, std::min(close_units_per_pixel, rest_units_per_pixel), t);
    camera.size = units_per_pixel * screen().height() / 2;
    // The middle of the screen's free part is the frame's, raised by half the band.
    const Vec3 close{frame_centre.x, frame_centre.y - band_below / 2 * units_per_pixel, home_.z};
    object().set_local_position(home_ + (close - home_) * t);

    if (spotlight) {
        const Vec3 seen = camera.world_to_screen(Vec3(frame_centre, 0));
        auto& rect = spotlight->get<UiRect>();
        spotlight->set_local_position(Vec3(Vec2(seen) - screen().size() / 2.0f, 0));
        rect.set_size(spotlight_size_ * (rest_units_per_pixel / units_per_pixel));
    }
}

}  // namespace games::jigsaw
